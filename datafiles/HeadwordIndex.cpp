// Headword index decoding and look-up.
#include "datafiles/HeadwordIndex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <sys/stat.h>

#include "datafiles/DataFile.h"
#include "datafiles/TextStoreTables.h"
#include "platform/TextBuffer.h"

namespace {

// What one input byte writes: up to three bytes (a cluster) copied as they stand, or the work of a
// back-reference or a blank, which ends a run of copies.
enum IndexByteKind : unsigned char { kIndexCopy, kIndexBackReference, kIndexBlank };

struct alignas(8) IndexStep {
    char bytes[3];
    unsigned char length;
    unsigned char kind;
    unsigned char take; // a back-reference's count
};

struct IndexStepTable {
    IndexStep steps[256];
    // Indexed by the byte as it stands, or (descramble) by its scrambled form.
    explicit IndexStepTable(bool descramble)
    {
        for (int b = 0; b < 256; ++b) {
            const unsigned char c = descramble ? DescrambleTable()[static_cast<unsigned char>(b)] : static_cast<unsigned char>(b);
            IndexStep& step = steps[b];
            step = {};
            step.bytes[0] = static_cast<char>(c);
            step.length = 1;
            if (c >= 128 || (c >= '0' && c <= '9')) {
                // copied
            } else if (c >= '!' && c <= '&') {
                step.kind = kIndexBackReference;
                step.take = static_cast<unsigned char>(c - 33);
            } else if (c >= '<' && c <= '?') {
                step.kind = kIndexBackReference;
                step.take = static_cast<unsigned char>(c - 54);
            } else if (const int cluster = GlyphClusterOfLetter(c); cluster >= 0) {
                std::memcpy(step.bytes, g_aGlyphClusters[cluster], 3);
                step.length = 3;
            } else if (c == ' ') {
                step.kind = kIndexBlank;
            }
        }
    }
};

// The decoding of the index bytes, fed piece by piece into out.
class IndexDecoder {
public:
    IndexDecoder(const IndexStepTable& table, std::string& out) : m_table(table), m_out(out) { m_out.clear(); }

    void Feed(std::string_view input)
    {
        // Written through a pointer into a string grown a block at a time: one byte in gives at most
        // nine out (a back-reference). Every copy step writes four bytes; only its length counts. The
        // state is worked on in locals: the bytes written could otherwise be taken to change it.
        constexpr std::size_t kBlock = 1 << 14;
        constexpr std::size_t kMaxOut = 9;
        const IndexStep* const steps = m_table.steps;
        std::size_t wordStart = m_wordStart;
        std::size_t rememberedStart = m_rememberedStart;
        std::size_t rememberedLength = m_rememberedLength;
        const auto* p = reinterpret_cast<const unsigned char*>(input.data());
        for (std::size_t blockStart = 0; blockStart < input.size(); blockStart += kBlock) {
            const std::size_t blockEnd = std::min(input.size(), blockStart + kBlock);
            const std::size_t room = (blockEnd - blockStart) * kMaxOut + 4;
            if (m_out.size() - m_length < room)
                m_out.resize(m_length + room + (1 << 16));
            char* const base = m_out.data();
            char* w = base + m_length;
            std::size_t i = blockStart;
            while (i < blockEnd) {
                for (; i < blockEnd; ++i) {
                    const IndexStep& step = steps[p[i]];
                    if (step.kind != kIndexCopy)
                        break;
                    std::memcpy(w, step.bytes, 4);
                    w += step.length;
                }
                if (i == blockEnd)
                    break;
                const IndexStep& step = steps[p[i++]];
                if (step.kind == kIndexBackReference) {
                    // The cut is kept for a second reference in the same word. The remembered word ended
                    // before the current one began, so the stretches do not overlap.
                    rememberedLength = std::min<std::size_t>(rememberedLength, step.take);
                    std::memcpy(w, base + rememberedStart, rememberedLength);
                    w += rememberedLength;
                } else {
                    // Positions are never remembered.
                    const std::size_t end = static_cast<std::size_t>(w - base);
                    if (wordStart == end || base[wordStart] < '0' || base[wordStart] > '9') {
                        rememberedStart = wordStart;
                        rememberedLength = end - wordStart;
                    }
                    *w++ = ' ';
                    wordStart = end + 1;
                }
            }
            m_length = static_cast<std::size_t>(w - base);
        }
        m_wordStart = wordStart;
        m_rememberedStart = rememberedStart;
        m_rememberedLength = rememberedLength;
    }

    void Finish() { m_out.resize(m_length); }

private:
    const IndexStepTable& m_table;
    std::string& m_out;
    std::size_t m_length = 0;
    // The current word is the output since m_wordStart; the remembered word is an earlier stretch of the
    // output, never copied out.
    std::size_t m_wordStart = 0;
    std::size_t m_rememberedStart = 0;
    std::size_t m_rememberedLength = 0;
};

std::string DecodeIndexBytes(std::string_view input, const IndexStepTable& table)
{
    std::string out;
    IndexDecoder decoder(table, out);
    decoder.Feed(input);
    decoder.Finish();
    return out;
}

const IndexStepTable& ScrambledIndexTable()
{
    static const IndexStepTable table(true);
    return table;
}

} // namespace

std::string DecodeHeadwordIndex(std::string_view plain)
{
    static const IndexStepTable table(false);
    return DecodeIndexBytes(plain, table);
}

std::string DecodeScrambledHeadwordIndex(std::string_view scrambled) { return DecodeIndexBytes(scrambled, ScrambledIndexTable()); }

bool ReadHeadwordIndex(std::string_view startFolder, std::string& index)
{
    // Decoded piece by piece as read, into room made once for about the size it will have.
    const std::string path = MakeStartFolderPath(startFolder, kHeadwordIndexFileName);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && info.st_size > 0) {
        // A file too large to hold is one that cannot be read, as when it is read whole.
        try {
            index.reserve(static_cast<std::size_t>(info.st_size) / 4 * 5 + (1 << 20));
        } catch (const std::bad_alloc&) {
            index.clear();
            return false;
        }
        // The room is fresh memory filled at once, on the path every start waits for.
        platform::AdviseHugePages(index.data(), index.capacity());
    }
    IndexDecoder decoder(ScrambledIndexTable(), index);
    if (!ReadTextModeFileWhile(path, [&](std::string_view piece) {
            decoder.Feed(piece);
            return true;
        })) {
        index.clear();
        return false;
    }
    decoder.Finish();
    return true;
}

std::string LoadHeadwordIndex(std::string_view startFolder, const LoadMessageFn& report)
{
    std::string index;
    if (!ReadHeadwordIndex(startFolder, index) && report)
        report("File not Found");
    return index;
}

std::string ReadHeadWordPos()
{
    std::string text;
    ReadTextModeFile("HeadWordPos.txt", text);
    return text;
}

namespace {

// The first occurrence of key in index at or after from. memmem skips ahead where std::string_view::find
// stops at every byte equal to the key's first one (a blank, for a padded key).
std::size_t FindFrom(std::string_view index, std::string_view key, std::size_t from)
{
    if (from > index.size())
        return std::string_view::npos;
    if (key.empty())
        return from;
    const void* hit = memmem(index.data() + from, index.size() - from, key.data(), key.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - index.data()) : std::string_view::npos;
}

bool CutsTamilLetter(std::string_view index, std::size_t pos, std::size_t len)
{
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(index[i]); };
    if (pos > 0) {
        const unsigned char before = at(pos - 1);
        if (before == 0xAA || before == 0xAB || before == 0xAC)
            return true;
    }
    const std::size_t end = pos + len;
    if (end < index.size()) {
        const unsigned char after = at(end);
        if (after == 0xA2 || after == 0xA3 || after == 0xA4 || after == 0xA6)
            return true;
        if (after == 0xF7 && end >= 2 && at(end - 2) == 0xAA)
            return true;
    }
    return false;
}

} // namespace

IndexMatch FindInIndexMatch(std::string_view index, std::string_view key, bool bPartial)
{
    IndexMatch match;
    std::size_t pos = FindFrom(index, key, 0);
    if (pos == std::string_view::npos)
        return match;
    if (bPartial && pos > 0) {
        while (pos != std::string_view::npos && CutsTamilLetter(index, pos, key.size()))
            pos = FindFrom(index, key, pos + 1);
        if (pos == std::string_view::npos)
            return match;
    }
    // The position is the item behind the matched headword: the match ends either on the blank after
    // the headword (a padded key) or inside it.
    std::size_t end = pos + key.size();
    if (key.empty() || key.back() != ' ') {
        end = index.find(' ', end);
        end = end == std::string_view::npos ? index.size() : end + 1;
    }
    int value = 0;
    for (std::size_t i = end; i < index.size() && index[i] >= '0' && index[i] <= '9'; ++i) {
        value = value * 10 + (index[i] - '0');
        if (value > 100000000)
            break; // positions are far below this; keeps a corrupt index from overflowing
    }
    match.nOccurrence = pos;
    match.nNumberStart = end;
    match.nPosition = value;
    return match;
}

int FindInIndex(std::string_view index, std::string_view key, bool bPartial)
{
    return FindInIndexMatch(index, key, bPartial).nPosition;
}

std::vector<bool> KeysOccurIn(std::string_view index, const std::vector<std::string>& keys)
{
    std::vector<bool> found(keys.size(), false);
    // Keys of four bytes or more are found by their first four, looked for through two bitmaps: one of
    // the byte pairs at a key's first three places, tested every third position of the index (an
    // occurrence starting at p puts one of those pairs on the next such position), and one of the
    // first four bytes, tested at the candidate starts.
    constexpr std::size_t kPrefix = 4;
    constexpr std::size_t kStride = 3;
    constexpr unsigned kBits = 18;
    std::vector<std::uint64_t> prefixBits((1u << kBits) / 64, 0);
    std::vector<std::uint64_t> pairBits((1u << 16) / 64, 0);
    std::vector<std::pair<std::uint32_t, std::size_t>> prefixes;
    auto prefixAt = [](const char* p) {
        std::uint32_t x;
        std::memcpy(&x, p, kPrefix);
        return x;
    };
    auto pairAt = [](const char* p) {
        std::uint16_t y;
        std::memcpy(&y, p, 2);
        return y;
    };
    auto bit = [](std::uint32_t x) { return static_cast<std::uint32_t>((x * 2654435761u) >> (32 - kBits)); };
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& key = keys[k];
        if (key.size() < kPrefix) {
            found[k] = FindFrom(index, key, 0) != std::string_view::npos;
            continue;
        }
        const std::uint32_t x = prefixAt(key.data());
        prefixes.emplace_back(x, k);
        prefixBits[bit(x) / 64] |= std::uint64_t{1} << (bit(x) % 64);
        for (std::size_t o = 0; o < kStride; ++o) {
            const std::uint16_t y = pairAt(key.data() + o);
            pairBits[y / 64] |= std::uint64_t{1} << (y % 64);
        }
    }
    std::sort(prefixes.begin(), prefixes.end());
    std::size_t left = prefixes.size();
    const char* const text = index.data();
    const std::size_t n = index.size();
    auto tryStart = [&](std::size_t p) {
        const std::uint32_t x = prefixAt(text + p);
        const std::uint32_t b = bit(x);
        if (!(prefixBits[b / 64] >> (b % 64) & 1))
            return;
        auto it = std::lower_bound(prefixes.begin(), prefixes.end(), std::make_pair(x, std::size_t{0}));
        for (; it != prefixes.end() && it->first == x; ++it) {
            const std::string& key = keys[it->second];
            if (found[it->second] || key.size() > n - p || std::memcmp(text + p, key.data(), key.size()) != 0)
                continue;
            found[it->second] = true;
            --left;
        }
    };
    for (std::size_t j = 0; left > 0 && j + 1 < n; j += kStride) {
        const std::uint16_t y = pairAt(text + j);
        if (!(pairBits[y / 64] >> (y % 64) & 1))
            continue;
        for (std::size_t o = 0; o < kStride && o <= j; ++o)
            if (j - o + kPrefix <= n)
                tryStart(j - o);
    }
    return found;
}
