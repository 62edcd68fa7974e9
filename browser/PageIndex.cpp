// Loading the page counts, the scrambled page-index files and the letter starts.
#include "browser/PageIndex.h"

#include <algorithm>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <iostream>
#include <string_view>

#include <sys/stat.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "datafiles/DataFile.h"
#include "datafiles/SafeWrite.h"
#include "platform/Processors.h"
#include "tamiltext/Codec.h"

namespace {

// The blanks of the C library's formatted input in its "C" locale: the data's own bytes above 127 are
// glyphs, whatever locale the program runs in.
constexpr bool IsFormatSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Sixteen bytes, and the lanes of a comparison of them (all bits set where it holds).
using Bytes = unsigned char __attribute__((vector_size(16)));
using Lanes = signed char __attribute__((vector_size(16)));

// Bit k set when lane k holds.
unsigned LaneBits(Lanes lanes)
{
#if defined(__SSE2__)
    __m128i v;
    std::memcpy(&v, &lanes, sizeof v);
    return static_cast<unsigned>(_mm_movemask_epi8(v));
#else
    unsigned bits = 0;
    for (int k = 0; k < 16; ++k)
        bits |= lanes[k] ? 1u << k : 0u;
    return bits;
#endif
}

// The places a letter key token could start: a blank before, a first byte within [low, high], and a
// second byte among seconds (eight, the unused ones repeating the first).
struct KeyTokenFilter {
    unsigned char low = 0;
    unsigned char high = 0;
    std::array<unsigned char, 8> seconds{};
};

#if defined(__x86_64__)
// The same filter over 64 bytes (AVX-512) or 32 (AVX2) a step: bit k is place p + k. The bytes from
// p - 1 to the end of the step and one more are read.
__attribute__((target("avx512f,avx512bw"))) std::uint64_t KeyTokenPlaces64(const char* p, const KeyTokenFilter& f)
{
    const __m512i before = _mm512_loadu_si512(p - 1), here = _mm512_loadu_si512(p), after = _mm512_loadu_si512(p + 1);
    std::uint64_t pass = _mm512_cmpeq_epi8_mask(before, _mm512_set1_epi8(' '));
    pass &= _mm512_cmple_epu8_mask(_mm512_sub_epi8(here, _mm512_set1_epi8(static_cast<char>(f.low))),
                                   _mm512_set1_epi8(static_cast<char>(f.high - f.low)));
    std::uint64_t second = 0;
    for (const unsigned char c : f.seconds)
        second |= _mm512_cmpeq_epi8_mask(after, _mm512_set1_epi8(static_cast<char>(c)));
    return pass & second;
}

__attribute__((target("avx2"))) std::uint64_t KeyTokenPlaces32(const char* p, const KeyTokenFilter& f)
{
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p - 1));
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
    const __m256i low = _mm256_set1_epi8(static_cast<char>(f.low)), high = _mm256_set1_epi8(static_cast<char>(f.high));
    __m256i pass = _mm256_cmpeq_epi8(before, _mm256_set1_epi8(' '));
    pass = _mm256_and_si256(pass, _mm256_cmpeq_epi8(_mm256_max_epu8(here, low), here));
    pass = _mm256_and_si256(pass, _mm256_cmpeq_epi8(_mm256_min_epu8(here, high), here));
    __m256i second = _mm256_setzero_si256();
    for (const unsigned char c : f.seconds)
        second = _mm256_or_si256(second, _mm256_cmpeq_epi8(after, _mm256_set1_epi8(static_cast<char>(c))));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(pass, second)));
}
#endif

// The widest filter the scan may use, in bytes a step (see UseLetterKeyFilterWidth).
std::atomic<unsigned> g_letterKeyFilterLimit{64};

// Bytes filtered a step by the widest filter this processor has (0: none beyond sixteen at a time).
unsigned SupportedKeyTokenStep()
{
#if defined(__x86_64__)
    static const unsigned step = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw"))
            return 64u;
        if (__builtin_cpu_supports("avx2"))
            return 32u;
        return 0u;
    }();
    return step;
#else
    return 0;
#endif
}

// The widest that both the processor and the limit allow.
unsigned KeyTokenStep()
{
    const unsigned limit = g_letterKeyFilterLimit.load(std::memory_order_relaxed);
    unsigned step = SupportedKeyTokenStep();
    while (step > limit)
        step = step == 64 ? 32 : 0;
    return step;
}

} // namespace

unsigned UseLetterKeyFilterWidth(unsigned widest)
{
    g_letterKeyFilterLimit.store(widest, std::memory_order_relaxed);
    const unsigned step = KeyTokenStep();
    return step ? step : 16;
}

namespace {

// A cursor over text that reads the way the C library's formatted input does.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    void SkipSpace()
    {
        while (m_pos < m_text.size() && IsFormatSpace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool Int(int& value)
    {
        SkipSpace();
        std::size_t p = m_pos;
        bool negative = false;
        if (p < m_text.size() && (m_text[p] == '-' || m_text[p] == '+'))
            negative = m_text[p++] == '-';
        const std::size_t digits = p;
        // A figure beyond the int range stands at its nearest end, as the C library's conversion does:
        // past 2^40 more digits cannot bring it back.
        long long v = 0;
        for (; p < m_text.size() && IsDigit(static_cast<unsigned char>(m_text[p])); ++p)
            if (v < (1LL << 40))
                v = v * 10 + (m_text[p] - '0');
        if (p == digits)
            return false;
        value = static_cast<int>(std::clamp<long long>(negative ? -v : v, INT_MIN, INT_MAX));
        m_pos = p;
        return true;
    }
    // At least one character up to (not including) stop.
    bool Until(char stop, std::string& out)
    {
        std::size_t p = m_text.find(stop, m_pos);
        if (p == std::string_view::npos)
            p = m_text.size();
        if (p == m_pos)
            return false;
        out.assign(m_text.substr(m_pos, p - m_pos));
        m_pos = p;
        return true;
    }
    bool Literal(char c)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool ReadRecord(Scanner& in, PageRecord& r)
{
    if (!in.Int(r.nPage))
        return false;
    in.SkipSpace();
    if (!in.Until('#', r.strFirstWord) || !in.Literal('#'))
        return false;
    if (!in.Int(r.nFirstLine) || !in.Int(r.nStart))
        return false;
    in.SkipSpace();
    if (!in.Until('@', r.strLastWord) || !in.Literal('@'))
        return false;
    if (!in.Int(r.nLastLine) || !in.Int(r.nEnd))
        return false;
    in.SkipSpace();
    return true;
}

} // namespace

std::string PageIndexFileName(int row) { return "File" + std::to_string(PageIndexFileOfRow(row)) + ".txt"; }

std::string FormatPageRecord(const PageRecord& r)
{
    return std::to_string(r.nPage) + "  " + r.strFirstWord + "#  " + std::to_string(r.nFirstLine) + "  " +
           std::to_string(r.nStart) + "  " + r.strLastWord + "@  " + std::to_string(r.nLastLine) + "  " +
           std::to_string(r.nEnd) + "\n";
}

std::vector<PageRecord> ParsePageRecords(std::string_view plain, std::size_t limit)
{
    std::vector<PageRecord> records;
    // Room for the records asked for (the loader asks for the pages a letter has, and its spare record),
    // as far as the text can hold them: no record is shorter than eleven bytes ("1a#0 0b@0 0").
    records.reserve(std::min(limit, plain.size() / 11 + 1));
    Scanner in(plain);
    while (records.size() < limit && !in.AtEnd()) {
        PageRecord r;
        // A line that does not match completely ends the read; the records before it stay.
        if (!ReadRecord(in, r))
            break;
        records.push_back(std::move(r));
    }
    return records;
}

void PageIndex::LoadPageCounts()
{
    std::string text;
    if (!ReadTextModeFile(MakeStartFolderPath(m_strDataFolder, kPageCountFileName), text))
        return;
    Scanner in(text);
    // A value that is not a number ends the read (it would never be passed over).
    for (int row = 0; row < kLetterRowCount; ++row) {
        int value = 0;
        if (!in.Int(value))
            break;
        m_anPageCount[row] = value;
    }
}

// Plain text of a page-index file: every byte descrambled, a CR or LF a line end. False when the file
// cannot be read.
bool ReadPlainIndex(const std::string& path, std::string& plain)
{
    // The descramble table with a CR read as an LF: one pass over the bytes for both.
    static const std::array<unsigned char, 256> kPlainByte = [] {
        std::array<unsigned char, 256> table = DescrambleTable();
        for (unsigned char& c : table)
            if (c == '\r')
                c = '\n';
        return table;
    }();
    if (!ReadTextModeFile(path, plain))
        return false;
    for (char& c : plain)
        c = static_cast<char>(kPlainByte[static_cast<unsigned char>(c)]);
    return true;
}

namespace {

// The temporary plain index is never written through a symbolic link: a planted link must not empty
// the file it points at.
bool WritePlainIndexFile(const std::string& path, std::string_view bytes)
{
    return ReplaceFileContent(path, bytes, LinkHandling::kRefuse);
}

// Whether the file stands as an empty regular file (not a link).
bool IsEmptyRegularFile(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

// An offset of a record made absolute, kept within what an int holds.
int OffsetFromLetterStart(int offset, int letterStart)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(offset) + letterStart, INT_MIN, INT_MAX));
}

} // namespace

void PageIndex::UnscrambleIndexFile(const char* name)
{
    const std::string output = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::string plain;
    if (!ReadPlainIndex(MakeStartFolderPath(m_strDataFolder, name), plain)) {
        std::cout << "File not Found" << std::flush;
        plain.clear();
    }
    WritePlainIndexFile(output, plain);
}

void PageIndex::LoadLetterRecords(int row, std::string_view plain, bool absolute)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    // A row cannot have more pages than its page index holds records; a negative count is none.
    const int count = std::max(0, m_anPageCount[row]);
    std::vector<PageRecord>& records = m_apPages[row];
    records = ParsePageRecords(plain, static_cast<std::size_t>(count) + 1);
    const int n = std::min(count, static_cast<int>(records.size()));
    m_anPageCount[row] = n;
    // count + 1 records when the index held them all, else the ones read and one spare.
    records.resize(static_cast<std::size_t>(n) + 1);
    if (absolute)
        AddLetterStart(row);
}

void PageIndex::AddLetterStart(int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    std::vector<PageRecord>& records = m_apPages[row];
    const int n = std::min(m_anPageCount[row], static_cast<int>(records.size()));
    for (int k = 0; k < n; ++k) {
        records[k].nStart = OffsetFromLetterStart(records[k].nStart, m_anLetterStart[row]);
        records[k].nEnd = OffsetFromLetterStart(records[k].nEnd, m_anLetterStart[row]);
    }
}

void PageIndex::LoadLetterIndex(const char*, int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    const std::string path = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::string plain;
    const bool read = ReadTextModeFile(path, plain);
    LoadLetterRecords(row, read ? plain : std::string(), true);
    if (read)
        EmptyPlainIndexFile();
}

void PageIndex::EmptyPlainIndexFile() const
{
    const std::string path = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    if (!IsEmptyRegularFile(path))
        WritePlainIndexFile(path, {});
}

unsigned PageIndex::ReaderThreads() { return std::min(4u, platform::UsableProcessors()); }

void PageIndex::BuildPageIndex()
{
    ReadPageFiles(ReaderThreads());
    FinishPageIndex();
}

void PageIndex::PreparePageFileRows(PageFileRows& rows) const
{
    // The largest letters first, so that the last rows taken are short ones.
    for (int row = 0; row < kLetterRowCount; ++row)
        rows.order[row] = row;
    std::stable_sort(rows.order.begin(), rows.order.end(),
                     [this](int a, int b) { return m_anPageCount[a] > m_anPageCount[b]; });
    rows.next = 0;
}

void PageIndex::ReadPageFileRows(PageFileRows& rows)
{
    // Each letter's index is descrambled and read in memory: what is shown never depends on whether the
    // temporary file can be written. The rows are independent: each reader takes the next one.
    try {
        std::string plain;
        for (int k = rows.next++; k < kLetterRowCount; k = rows.next++) {
            const int row = rows.order[k];
            const std::string name = "File" + std::to_string(row + 51) + ".txt";
            const bool read = ReadPlainIndex(MakeStartFolderPath(m_strDataFolder, name), plain);
            m_abPageFileMissing[row] = read ? 0 : 1;
            LoadLetterRecords(row, read ? std::string_view(plain) : std::string_view(), false);
        }
    } catch (...) {
        rows.next = kLetterRowCount;
        throw;
    }
}

void PageIndex::ReadPageFiles(unsigned threadCount)
{
    PageFileRows rows;
    PreparePageFileRows(rows);
    auto work = [&]() -> std::exception_ptr {
        try {
            ReadPageFileRows(rows);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    };
    const unsigned helpers = std::max(1u, threadCount) - 1;
    std::vector<std::exception_ptr> failures(helpers + 1);
    std::vector<std::thread> threads;
    try {
        for (unsigned t = 0; t < helpers; ++t)
            threads.emplace_back([&, t] { failures[t] = work(); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones made and this one share the rows.
    }
    failures[helpers] = work();
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void PageIndex::FinishPageIndex()
{
    for (int row = 0; row < kLetterRowCount; ++row) {
        if (m_abPageFileMissing[row])
            std::cout << "File not Found" << std::flush;
        AddLetterStart(row);
    }
    // Only the empty temporary that the start-up leaves is written.
    EmptyPlainIndexFile();
}

void PageIndex::ParseLetterOffsets() { ParseLetterOffsets(m_strHeadwordIndex); }

void PageIndex::ParseLetterOffsets(std::string_view index)
{
    // The scan of a long index is split over a few threads (it runs after the decode, when the cores are
    // free); a short one is not worth a thread.
    ParseLetterOffsets(index, index.size() >= (std::size_t{4} << 20) ? ReaderThreads() : 1);
}

void PageIndex::ParseLetterOffsets(std::string_view index, unsigned pieces)
{
    // Every row's key is looked for as " key " (blank, key, blank). A key without blanks of its own is a
    // whole blank-separated token of the index, so one pass over the tokens finds every row's first
    // occurrence; any other key is searched for as it stands. The pass looks at a token only when its
    // first byte and length can be a key's: most tokens are figures or longer words.
    std::array<std::string, kLetterRowCount> keys;
    std::array<bool, kLetterRowCount> byToken{};
    std::array<std::uint64_t, 256> rowsByFirstByte{};   // bit r: row r's key starts with the byte
    for (int r = 0; r < kLetterRowCount; ++r) {
        std::string padded(1, ' ');
        padded.append(LetterRowKeyTam(r));
        padded.push_back(' ');
        keys[r] = CodesToTabFontText(FontTextToCodes(padded));
        const std::string& k = keys[r];
        if (k.size() >= 3 && k.front() == ' ' && k.back() == ' ' && k.find(' ', 1) == k.size() - 1) {
            byToken[r] = true;
            rowsByFirstByte[static_cast<unsigned char>(k[1])] |= std::uint64_t{1} << r;
        }
    }
    const int keyTokens = static_cast<int>(std::count(byToken.begin(), byToken.end(), true));
    const char* const data = index.data();
    const std::size_t size = index.size();
    // Most of the index is passed 64, 32 or 16 bytes at a time, on a filter that lets through every place a
    // key token could start: a blank before it, a first byte within the keys' range, and a second byte
    // that is some key's second byte (or the blank after a one-byte key). Few places pass it.
    unsigned char lowFirst = 255, highFirst = 0;
    std::string seconds;
    for (int r = 0; r < kLetterRowCount; ++r) {
        if (!byToken[r])
            continue;
        const unsigned char first = static_cast<unsigned char>(keys[r][1]);
        lowFirst = std::min(lowFirst, first);
        highFirst = std::max(highFirst, first);
        if (seconds.find(keys[r][2]) == std::string::npos)
            seconds.push_back(keys[r][2]);
    }
    auto load = [](const char* p) {
        Bytes v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    auto splat = [](unsigned char c) {
        Bytes v;
        for (int k = 0; k < 16; ++k)
            v[k] = c;
        return v;
    };
    const Bytes blankV = splat(' '), lowV = splat(lowFirst), highV = splat(highFirst);
    const bool filtered = seconds.size() <= 8;
    // Unused places repeat the first byte, so that every pass makes the same eight comparisons.
    std::array<Bytes, 8> secondV{};
    KeyTokenFilter wideFilter;
    wideFilter.low = lowFirst;
    wideFilter.high = highFirst;
    for (std::size_t k = 0; filtered && k < secondV.size(); ++k) {
        wideFilter.seconds[k] = static_cast<unsigned char>(seconds[k < seconds.size() ? k : 0]);
        secondV[k] = splat(wideFilter.seconds[k]);
    }
    using Places = std::array<std::size_t, kLetterRowCount>;
    // The first place in [begin, end) where each key token starts (npos: none).
    auto scan = [&](std::size_t begin, std::size_t end) {
        Places at;
        at.fill(std::string::npos);
        int left = keyTokens;
        // Whether a key token starts at i: a blank before it (one at the very start has none), the key,
        // and a blank after it.
        auto tryAt = [&](std::size_t i) {
            if (data[i - 1] != ' ')
                return;
            for (std::uint64_t rows = rowsByFirstByte[static_cast<unsigned char>(data[i])]; rows != 0; rows &= rows - 1) {
                const int r = std::countr_zero(rows);
                const std::string_view token = std::string_view(keys[r]).substr(1, keys[r].size() - 2);
                if (at[r] == std::string::npos && i + token.size() < size && data[i + token.size()] == ' ' &&
                    std::memcmp(data + i, token.data(), token.size()) == 0) {
                    at[r] = i - 1;
                    --left;
                }
            }
        };
        std::size_t i = begin;
#if defined(__x86_64__)
        if (const std::size_t step = filtered ? KeyTokenStep() : 0; step != 0) {
            for (; i + step <= end && i + step < size && left > 0; i += step) {
                const std::uint64_t places =
                    step == 64 ? KeyTokenPlaces64(data + i, wideFilter) : KeyTokenPlaces32(data + i, wideFilter);
                for (std::uint64_t bits = places; bits != 0; bits &= bits - 1)
                    tryAt(i + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
#endif
        for (; filtered && i + 16 <= end && i + 17 <= size && left > 0; i += 16) {
            const Bytes before = load(data + i - 1), here = load(data + i), after = load(data + i + 1);
            Lanes pass = (before == blankV) & (here >= lowV) & (here <= highV);
            Lanes second = (after == secondV[0]);
            for (std::size_t k = 1; k < secondV.size(); ++k)
                second |= (after == secondV[k]);
            pass &= second;
            for (unsigned bits = LaneBits(pass); bits != 0; bits &= bits - 1)
                tryAt(i + static_cast<std::size_t>(std::countr_zero(bits)));
        }
        for (; i < end && left > 0; ++i)
            tryAt(i);
        return at;
    };
    // Places 1 .. size - 2 can start a token with a blank on both sides. A long index is cut into
    // pieces scanned on threads of their own; each key's first place is the earliest any piece found.
    Places at;
    at.fill(std::string::npos);
    const std::size_t first = 1, last = size >= 2 ? size - 1 : 1;
    const std::size_t count = std::clamp<std::size_t>(pieces, 1, std::max<std::size_t>(1, (last - first) / 16));
    std::vector<Places> found(count);
    std::vector<std::thread> threads;
    auto piece = [&](std::size_t k) {
        found[k] = scan(first + (last - first) * k / count, first + (last - first) * (k + 1) / count);
    };
    try {
        for (std::size_t k = 1; k < count; ++k)
            threads.emplace_back(piece, k);
    } catch (const std::system_error&) {
        // Fewer threads: this one scans the pieces that got none.
    }
    piece(0);
    for (std::size_t k = threads.size() + 1; k < count; ++k)
        piece(k);
    for (std::thread& t : threads)
        t.join();
    for (const Places& places : found)
        for (int r = 0; r < kLetterRowCount; ++r)
            at[r] = std::min(at[r], places[r]);
    for (int r = 0; r < kLetterRowCount; ++r) {
        const std::string& key = keys[r];
        if (!byToken[r])
            at[r] = key.empty() ? std::string::npos : index.find(key);
        m_anLetterStart[r] = 0;
        if (at[r] == std::string::npos)
            continue;
        const std::size_t digit = index.find_first_of("0123456789", at[r]);
        if (digit == std::string::npos)
            continue;
        const std::size_t blank = index.find(' ', digit);
        const std::string number(index.substr(digit, blank == std::string::npos ? std::string::npos : blank - digit));
        const long long value = std::strtoll(number.c_str(), nullptr, 10);
        m_anLetterStart[r] = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
}

const PageRecord* PageIndex::Record(int row, int idx) const
{
    if (row < 0 || row >= kLetterRowCount || idx < 0 || idx >= static_cast<int>(m_apPages[row].size()))
        return nullptr;
    return &m_apPages[row][idx];
}

void PageIndex::CheckEmptyLastPage(int row, int idx)
{
    const PageRecord* r = Record(row, idx);
    m_bEmptyLastPage = r && idx == m_anPageCount[row] - 1 && r->nFirstLine == 0 && r->nLastLine == 0 &&
                       r->strFirstWord == kNoPageWord;
}
