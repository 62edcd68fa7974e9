// Decoding the dictionary text files into the text store.
#include "datafiles/TextStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <shared_mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

#include "datafiles/DataFile.h"
#include "datafiles/TextStoreTables.h"
#include "platform/Processors.h"
#include "platform/TextBuffer.h"

std::string DictionaryFileName(int number) { return "File" + std::to_string(number) + ".txt"; }

namespace {

// Longest expansion of one byte (" of the ").
constexpr std::size_t kMaxExpansion = 8;

// Growing a container whose new bytes are written before they are read.
inline void GrowTo(std::string& out, std::size_t n) { out.resize(n); }
inline void GrowTo(platform::TextBuffer& out, std::size_t n) { out.ResizeUnwritten(n); }

// Writes through a raw pointer into a string that grows in large steps; Finish trims it.
template <class Container>
class OutputBuffer {
public:
    explicit OutputBuffer(Container& out) : m_out(out), m_length(out.size()) {}
    // Room for at least n more bytes.
    char* Reserve(std::size_t n)
    {
        if (m_out.size() - m_length < n)
            GrowTo(m_out, std::max(m_out.size() * 2, m_length + n + (1 << 16)));
        return m_out.data() + m_length;
    }
    void Commit(char* end) { m_length = static_cast<std::size_t>(end - m_out.data()); }
    char* Base() { return m_out.data(); }
    void Finish() { GrowTo(m_out, m_length); }

private:
    Container& m_out;
    std::size_t m_length;
};

} // namespace

namespace {

// The expansion as a table: for each state and byte, the bytes written and the next state.
// English mode keeps the literal flag aside for the return to Tamil mode, so it counts as two modes; a
// step's next mode is then the whole state and a mode change needs no further test.
enum ExpansionMode : unsigned char { kEnglish, kEnglishLiteral, kTamil, kTamilLiteral, kModeCount };

inline bool IsEnglishMode(unsigned mode) { return mode == kEnglish || mode == kEnglishLiteral; }
inline bool IsLiteralMode(unsigned mode) { return mode == kEnglishLiteral || mode == kTamilLiteral; }
inline unsigned ModeOf(const TextExpansionState& state)
{
    if (state.bEnglish)
        return state.bLiteral ? kEnglishLiteral : kEnglish;
    return state.bLiteral ? kTamilLiteral : kTamil;
}
inline void StoreMode(unsigned mode, TextExpansionState& state)
{
    state.bEnglish = IsEnglishMode(mode);
    state.bLiteral = IsLiteralMode(mode);
}

struct alignas(16) ExpansionStep {
    char bytes[kMaxExpansion];
    unsigned char length;
    unsigned char next;
    unsigned char special;  // changes the mode or meets the head machine ("#", "/")
    unsigned char headStop; // special, or a digit (a count inside a head)
};

struct ExpansionTable {
    ExpansionStep steps[kModeCount][256];
    ExpansionTable()
    {
        for (int mode = 0; mode < kModeCount; ++mode) {
            for (int c = 0; c < 256; ++c) {
                ExpansionStep& step = steps[mode][c];
                step = {};
                step.bytes[0] = static_cast<char>(c);
                step.length = 1;
                step.next = static_cast<unsigned char>(mode);
                if (IsEnglishMode(static_cast<unsigned>(mode))) {
                    if (c == '@' || c == '#') {
                        step.next = mode == kEnglishLiteral ? kTamilLiteral : kTamil;
                    } else if (c >= kFirstPhraseByte && c < kFirstPhraseByte + kEnglishPhraseCount) {
                        const std::string_view phrase = g_aEnglishPhrases[c - kFirstPhraseByte];
                        std::memcpy(step.bytes, phrase.data(), phrase.size());
                        step.length = static_cast<unsigned char>(phrase.size());
                    }
                } else if (c >= 128) {
                    // copied
                } else if (c == '$') {
                    step.next = mode == kTamilLiteral ? kEnglishLiteral : kEnglish;
                } else if (c == '/') {
                    step.next = kTamilLiteral;
                } else if (c == '@') {
                    step.next = kTamil;
                } else if (mode == kTamil && GlyphClusterOfLetter(static_cast<unsigned char>(c)) >= 0) {
                    std::memcpy(step.bytes, g_aGlyphClusters[GlyphClusterOfLetter(static_cast<unsigned char>(c))], 3);
                    step.length = 3;
                }
                step.special = step.next != mode || c == '#' || c == '/';
                step.headStop = step.special || (step.length == 1 && c >= '0' && c <= '9');
                if (step.headStop && (step.length != 1 || step.bytes[0] != static_cast<char>(c)))
                    std::abort();
            }
        }
    }
};

// Eight bytes at a time: whether any of them equals c.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

inline std::uint64_t Load8(const void* p)
{
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}

inline bool HasByte(std::uint64_t x, unsigned char c)
{
    const std::uint64_t v = x ^ (kOnes * c);
    return ((v - kOnes) & ~v & kHighBits) != 0;
}

const ExpansionTable& GetExpansionTable()
{
    static const ExpansionTable table;
    return table;
}

// The same steps indexed by the scrambled byte, so that descrambling costs nothing extra.
// Beside them, for the loop over a span: per scrambled byte and mode, the bytes written, and one word per
// scrambled byte holding, in byte 8 * mode, the length less one (bits 0-2) and eight times the next mode
// (bits 3-4), and above those whether the byte meets the head machine. A mode change then costs a shift
// and a mask instead of a mispredicted exit from the loop.
constexpr std::uint64_t kStopsBody = 1ull << 32; // "#" or "/"
constexpr std::uint64_t kStopsHead = 1ull << 33; // "#", "/" or a digit
constexpr std::uint64_t kStopsRaw = 1ull << 34;  // CR or 0x1A as read, for the text-mode rules

struct ScrambledExpansionTable {
    ExpansionStep steps[kModeCount][256];
    std::uint64_t expansions[kModeCount * 256];
    std::uint64_t classes[256];
    ScrambledExpansionTable()
    {
        const ExpansionTable& plain = GetExpansionTable();
        const auto& descramble = DescrambleTable();
        for (int b = 0; b < 256; ++b) {
            const unsigned char c = descramble[b];
            classes[b] = 0;
            for (int mode = 0; mode < kModeCount; ++mode) {
                const ExpansionStep& step = steps[mode][b] = plain.steps[mode][c];
                std::memcpy(&expansions[mode * 256 + b], step.bytes, kMaxExpansion);
                classes[b] |= static_cast<std::uint64_t>((step.length - 1u) | (step.next * 8u)) << (8 * mode);
            }
            if (c == '#' || c == '/')
                classes[b] |= kStopsBody | kStopsHead;
            else if (c >= '0' && c <= '9')
                classes[b] |= kStopsHead;
            if (b == '\r' || b == 0x1A)
                classes[b] |= kStopsRaw;
        }
    }
};

// Expands bytes from i up to the first that stops at the head machine (or blockEnd), following mode
// changes on the way; the mode is kept as eight times itself, the shift to its byte of a class word.
inline std::size_t ExpandSpan(const ScrambledExpansionTable& table, const unsigned char* bytes, std::size_t i,
                              std::size_t blockEnd, std::uint64_t stops, unsigned& mode, char*& w)
{
    unsigned shift = 8 * mode;
    char* out = w;
    auto expand = [&](unsigned b, std::uint64_t cls) {
        const unsigned e = static_cast<unsigned>(cls >> shift);
        std::memcpy(out, &table.expansions[shift * 32 + b], kMaxExpansion);
        out += (e & 7u) + 1;
        shift = e & 0x18u;
    };
    // Four bytes a test while none of them stops.
    for (; i + 4 <= blockEnd; i += 4) {
        const unsigned b0 = bytes[i], b1 = bytes[i + 1], b2 = bytes[i + 2], b3 = bytes[i + 3];
        const std::uint64_t c0 = table.classes[b0], c1 = table.classes[b1], c2 = table.classes[b2],
                            c3 = table.classes[b3];
        if ((c0 | c1 | c2 | c3) & stops)
            break;
        expand(b0, c0);
        expand(b1, c1);
        expand(b2, c2);
        expand(b3, c3);
    }
    for (; i < blockEnd; ++i) {
        const unsigned b = bytes[i];
        const std::uint64_t cls = table.classes[b];
        if (cls & stops)
            break;
        expand(b, cls);
    }
    mode = shift / 8;
    w = out;
    return i;
}

const ScrambledExpansionTable& GetScrambledExpansionTable()
{
    static const ScrambledExpansionTable table;
    return table;
}

// A piece of a file decoded apart from the bytes before it starts at an entry's "#" with a remembered
// head it cannot know. The output then begins with an assumed remembered head (prefix bytes, long
// enough for any count); the bytes a head takes from it, directly or through later heads, always
// stand at the head's start, and are noted so that the true ones can be written there later.
struct AssumedHead {
    std::size_t prefix = 0; // bytes of the assumed remembered head at the start of the output
    // Where bytes taken from it stand in the output, and how many (a list of the caller's).
    std::vector<std::pair<std::size_t, std::size_t>>* patches = nullptr;
    std::size_t direct = 0; // the count that took from it directly (0: none); the true head must be as long
    bool kept = true;       // the remembered head at the end is still the assumed one
    std::size_t endTaken = 0; // otherwise it begins with this many bytes of the assumed one...
    std::string endRest;      // ...followed by these
};

// The head machine of one file. The head being collected is written straight into the output, from
// headStart on; a count rewrites it from the remembered head, an earlier stretch of the output (it ended
// before the current head began, so the two never overlap). With an assumed head: how many bytes at the
// start of the current and the remembered head come from it, and whether the remembered head is still
// the assumed one.
struct HeadMachine {
    bool inHead = false;
    std::size_t headStart = 0;
    std::size_t rememberedStart = 0;
    std::size_t rememberedLength = 0;
    std::size_t headTaken = 0;
    std::size_t rememberedTaken = 0;
    bool assumedKept = false;
};

// A wide path for the span loop in bodies, on processors with 64-byte byte permutes (AVX-512 VBMI and
// VBMI2): 64 bytes at a time are descrambled and classified by table look-ups, the mode before each byte
// follows from where the mode bytes stand (a carry chain does it), and when any byte up to the first that
// stops expands to more than itself, each is expanded into a slot of four or eight bytes and the slots
// squeezed together. It gives what ExpandSpan gives; the tables are checked against its own when made.
// The common entry head (a count, then bytes that stand for themselves) is taken within a step too, as
// entry boundaries were half of the time when every head left the wide loop.
#if defined(__x86_64__) && defined(__GNUC__)
#define TAMILDICT_WIDE_SPAN 1

// Per scrambled byte, the classes the wide path needs (mode-independent).
constexpr unsigned char kWideDollar = 1, kWideAt = 2, kWideHash = 4, kWideSlash = 8, kWideLong = 16,
                        kWidePhrase = 32, kWideLetter = 64, kWideRaw = 128;
// Expansions longer than one byte, numbered: English phrases from 0, Tamil clusters from kWideFirstCluster.
constexpr unsigned kWideFirstCluster = 64;

struct alignas(64) WideSpanTables {
    unsigned char descramble[256];
    unsigned char classes[256];
    unsigned char clusterIds[128];        // by plain byte, for letters
    unsigned char expansions[8][128];     // byte j of each numbered expansion, 0 past its end
    unsigned char lengths[128];           // the length of each numbered expansion
    unsigned char iota[64];               // 0, 1, 2, ...
    unsigned char interleave8[2][64];
    std::uint16_t interleave16[2][32];
    std::uint32_t interleave32[2][16];
    WideSpanTables()
    {
        const ScrambledExpansionTable& table = GetScrambledExpansionTable();
        const auto& descrambleTable = DescrambleTable();
        std::memset(expansions, 0, sizeof expansions);
        std::memset(clusterIds, 0, sizeof clusterIds);
        std::memset(lengths, 0, sizeof lengths);
        for (int k = 0; k < 64; ++k)
            iota[k] = static_cast<unsigned char>(k);
        for (int b = 0; b < 256; ++b) {
            const unsigned char c = descrambleTable[b];
            descramble[b] = c;
            unsigned char cls = 0;
            cls |= c == '$' ? kWideDollar : 0;
            cls |= c == '@' ? kWideAt : 0;
            cls |= c == '#' ? kWideHash : 0;
            cls |= c == '/' ? kWideSlash : 0;
            cls |= b == '\r' || b == 0x1A ? kWideRaw : 0;
            const ExpansionStep& english = table.steps[kEnglish][b];
            const ExpansionStep& tamil = table.steps[kTamil][b];
            if (english.length > 1) {
                cls |= kWidePhrase | (english.length > 4 ? kWideLong : 0);
                Fill(c - kFirstPhraseByte, english);
            }
            if (tamil.length > 1) {
                cls |= kWideLetter | (tamil.length > 4 ? kWideLong : 0);
                clusterIds[c] = static_cast<unsigned char>(kWideFirstCluster + GlyphClusterOfLetter(c));
                Fill(clusterIds[c], tamil);
            }
            classes[b] = cls;
            // The model the wide path follows, checked against the tables: "$" enters English mode, "@" and
            // "#" leave it, "/" and "@" in Tamil mode set and clear the literal flag; phrase bytes expand in
            // English mode, letters in Tamil mode when not literal; all else is one byte as it stands.
            for (unsigned mode = 0; mode < kModeCount; ++mode) {
                const ExpansionStep& step = table.steps[mode][b];
                const bool english = IsEnglishMode(mode);
                bool literal = IsLiteralMode(mode);
                bool nextEnglish = english;
                if (c == '$')
                    nextEnglish = true;
                else if (c == '@' || c == '#')
                    nextEnglish = false;
                if (!english && c == '/')
                    literal = true;
                else if (!english && c == '@')
                    literal = false;
                const unsigned next = nextEnglish ? (literal ? kEnglishLiteral : kEnglish) : (literal ? kTamilLiteral : kTamil);
                const bool multi = english ? (cls & kWidePhrase) != 0 : !IsLiteralMode(mode) && (cls & kWideLetter) != 0;
                if (step.next != next || (step.length > 1) != multi || (!multi && step.bytes[0] != static_cast<char>(c)))
                    std::abort();
            }
        }
        for (int k = 0; k < 32; ++k) {
            for (int half = 0; half < 2; ++half) {
                interleave8[half][2 * k] = static_cast<unsigned char>(32 * half + k);
                interleave8[half][2 * k + 1] = static_cast<unsigned char>(64 + 32 * half + k);
            }
        }
        for (int k = 0; k < 16; ++k) {
            for (int half = 0; half < 2; ++half) {
                interleave16[half][2 * k] = static_cast<std::uint16_t>(16 * half + k);
                interleave16[half][2 * k + 1] = static_cast<std::uint16_t>(32 + 16 * half + k);
            }
        }
        for (int k = 0; k < 8; ++k) {
            for (int half = 0; half < 2; ++half) {
                interleave32[half][2 * k] = static_cast<std::uint32_t>(8 * half + k);
                interleave32[half][2 * k + 1] = static_cast<std::uint32_t>(16 + 8 * half + k);
            }
        }
    }
    void Fill(unsigned id, const ExpansionStep& step)
    {
        if (id >= 128 || step.length > 8)
            std::abort();
        for (unsigned j = 0; j < step.length; ++j) {
            // A zero byte would end the expansion early: the squeezing keeps the non-zero bytes.
            if (step.bytes[j] == 0)
                std::abort();
            expansions[j][id] = static_cast<unsigned char>(step.bytes[j]);
        }
        lengths[id] = step.length;
    }
};

const WideSpanTables& GetWideSpanTables()
{
    static const WideSpanTables tables;
    return tables;
}

#define TAMILDICT_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

// A 256-entry byte table look-up of 64 bytes.
TAMILDICT_WIDE_TARGET inline __m512i Lookup256(const unsigned char* table, __m512i x)
{
    const __m512i low = _mm512_permutex2var_epi8(_mm512_load_si512(table), x, _mm512_load_si512(table + 64));
    const __m512i high = _mm512_permutex2var_epi8(_mm512_load_si512(table + 128), x, _mm512_load_si512(table + 192));
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), low, high);
}

TAMILDICT_WIDE_TARGET inline std::uint64_t HasClass(__m512i classes, unsigned char bit)
{
    return _mm512_test_epi8_mask(classes, _mm512_set1_epi8(static_cast<char>(bit)));
}

// The state before each of 64 bytes of a flag that is set at the bits of set, cleared at those of clear
// and kept elsewhere, starting at in: the carries of an addition in which set generates, clear kills and
// everything else propagates. Gives the state after the 64 bytes in out.
inline std::uint64_t FlagBefore(std::uint64_t set, std::uint64_t clear, unsigned in, unsigned& out)
{
    const std::uint64_t a = ~clear;
    unsigned long long sum;
    out = _addcarry_u64(static_cast<unsigned char>(in), a, set, &sum);
    return sum ^ a ^ set;
}

// The sum of the eight 64-bit words, when it is below 2^32.
TAMILDICT_WIDE_TARGET inline std::size_t SumOfWords(__m512i x)
{
    x = _mm512_add_epi64(x, _mm512_permutex2var_epi64(x, _mm512_set_epi64(3, 2, 1, 0, 7, 6, 5, 4), x));
    x = _mm512_add_epi64(x, _mm512_permutex2var_epi64(x, _mm512_set_epi64(5, 4, 7, 6, 1, 0, 3, 2), x));
    x = _mm512_add_epi64(x, _mm512_permutex2var_epi64(x, _mm512_set_epi64(6, 7, 4, 5, 2, 3, 0, 1), x));
    return static_cast<std::uint32_t>(_mm512_cvtsi512_si32(x));
}

// Squeezes slots of width bytes (4 or 8; 64 / width bytes' slots a vector) into out: the bytes that are
// not zero, and the first of each slot of a byte within span; of the slot of the byte at hole (none
// when 0), the bytes of holeKeep instead.
template <unsigned kWidth>
TAMILDICT_WIDE_TARGET inline void StoreSlots(const __m512i& slots, unsigned g, std::uint64_t span, std::uint64_t hole,
                                             std::uint64_t holeKeep, char*& out)
{
    constexpr unsigned kPerVector = 64 / kWidth;
    constexpr std::uint64_t kFirsts = kWidth == 8 ? kOnes : 0x1111111111111111ull;
    constexpr std::uint64_t kPerMask = (std::uint64_t{1} << kPerVector) - 1;
    constexpr std::uint64_t kSlot = (std::uint64_t{1} << kWidth) - 1;
    const std::uint64_t firsts = _pdep_u64((span >> (kPerVector * g)) & kPerMask, kFirsts);
    const std::uint64_t holeFirst = _pdep_u64((hole >> (kPerVector * g)) & kPerMask, kFirsts);
    const std::uint64_t keep =
        ((_mm512_test_epi8_mask(slots, slots) | firsts) & ~(holeFirst * kSlot)) | (holeFirst * holeKeep);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, slots));
    out += __builtin_popcountll(keep);
}

// In a body (no head open), from bytes[i], 64 bytes at a time while they are within end: expands up to
// the first byte that stops (as ExpandSpan), leaving i at it, and gives true; or gives false with i where
// fewer than 64 bytes are left. An entry's head that the step holds whole ("#", a count or none right
// after it, bytes that stand for themselves, "/") goes through the head machine within the step, the
// count's bytes put in its place as an expansion; any other head stops the span at its "#".
TAMILDICT_WIDE_TARGET inline bool ExpandSpanWide(const unsigned char* bytes, std::size_t& i, std::size_t end,
                                                 bool rawStops, unsigned& mode, char*& w, char* base,
                                                 HeadMachine& hm, AssumedHead* assumed)
{
    bool stopped = false;
    const WideSpanTables& t = GetWideSpanTables();
    char* out = w;
    unsigned english = IsEnglishMode(mode);
    unsigned literal = IsLiteralMode(mode);
    const std::uint64_t rawMask = rawStops ? ~std::uint64_t{0} : 0;
    const __m512i iota = _mm512_load_si512(t.iota);
    // The remembered head's first bytes, all a count here can take.
    __m512i remembered = _mm512_maskz_loadu_epi8(
        _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(std::min<std::size_t>(hm.rememberedLength, 16))), base + hm.rememberedStart);
    while (i + 64 <= end) {
        const __m512i x = _mm512_loadu_si512(bytes + i);
        const __m512i plain = Lookup256(t.descramble, x);
        const __m512i cls = Lookup256(t.classes, x);
        const std::uint64_t at = HasClass(cls, kWideAt), slash = HasClass(cls, kWideSlash),
                            hash = HasClass(cls, kWideHash);
        const std::uint64_t stops = hash | slash | (HasClass(cls, kWideRaw) & rawMask);
        unsigned englishOut, literalOut;
        const std::uint64_t englishBefore = FlagBefore(HasClass(cls, kWideDollar), at | hash, english, englishOut);
        const std::uint64_t literalBefore = FlagBefore(slash & ~englishBefore, at & ~englishBefore, literal, literalOut);
        const std::uint64_t expanding =
            (englishBefore & HasClass(cls, kWidePhrase)) | (~englishBefore & ~literalBefore & HasClass(cls, kWideLetter));
        unsigned n = stops ? static_cast<unsigned>(__builtin_ctzll(stops)) : 64u;
        // A head within the step: "#" at headAt, its text from textAt, "/" at slashAt; the count's
        // slot (hole) gets holeBytes bytes of the remembered head.
        const std::uint64_t first = stops & (0 - stops);
        bool head = false;
        unsigned headAt = 0, textAt = 0, slashAt = 0, digit = 0;
        std::uint64_t hole = 0;
        std::size_t holeBytes = 0;
        if (first & hash) {
            const std::uint64_t rest = stops ^ first;
            const std::uint64_t close = rest & (0 - rest);
            if (close & slash) {
                const std::uint64_t inside = (close - 1) & ~((first << 1) - 1);
                const std::uint64_t digits =
                    _mm512_mask_cmplt_epu8_mask(inside, _mm512_sub_epi8(plain, _mm512_set1_epi8('0')), _mm512_set1_epi8(10));
                headAt = n;
                hole = digits & (first << 1);
                if (hole) {
                    digit = static_cast<unsigned>(t.descramble[bytes[i + headAt + 1]] - '0');
                    holeBytes = std::min<std::size_t>(digit, hm.rememberedLength);
                }
                if ((digits & ~hole) == 0 && (expanding & inside) == 0 && holeBytes <= 8) {
                    head = true;
                    textAt = headAt + 1 + (hole != 0);
                    slashAt = static_cast<unsigned>(__builtin_ctzll(close));
                    const std::uint64_t after = rest ^ close;
                    n = after ? static_cast<unsigned>(__builtin_ctzll(after)) : 64u;
                } else {
                    hole = 0;
                    holeBytes = 0;
                    digit = 0;
                }
            }
        }
        const std::uint64_t span = _bzhi_u64(~std::uint64_t{0}, n);
        const std::uint64_t multi = expanding & span;
        char* const stepOut = out;
        std::size_t beforeText = headAt + 1; // bytes written up to the head's text
        if ((multi | hole) == 0) {
            _mm512_storeu_si512(out, plain);
            out += n;
        } else {
            // Byte j of every byte's expansion, for the 64 bytes: v[j]; then transposed into slots.
            const __m512i phraseIds = _mm512_sub_epi8(plain, _mm512_set1_epi8(static_cast<char>(kFirstPhraseByte)));
            const __m512i clusterIds = _mm512_permutex2var_epi8(_mm512_load_si512(t.clusterIds), plain,
                                                                _mm512_load_si512(t.clusterIds + 64));
            const __m512i ids = _mm512_mask_blend_epi8(englishBefore, clusterIds, phraseIds);
            auto expansionByte = [&](int j) TAMILDICT_WIDE_TARGET {
                return _mm512_maskz_permutex2var_epi8(multi, _mm512_load_si512(t.expansions[j]), ids,
                                                      _mm512_load_si512(t.expansions[j] + 64));
            };
            if (head) {
                const __m512i lengths =
                    _mm512_permutex2var_epi8(_mm512_load_si512(t.lengths), ids, _mm512_load_si512(t.lengths + 64));
                const __m512i ones = _mm512_mask_blend_epi8(multi, _mm512_set1_epi8(1), lengths);
                const __m512i sums = _mm512_sad_epu8(_mm512_maskz_mov_epi8(_bzhi_u64(~std::uint64_t{0}, headAt + 1), ones),
                                                     _mm512_setzero_si512());
                beforeText = SumOfWords(sums);
            }
            const __m512i v0 = _mm512_maskz_mov_epi8(span, _mm512_mask_blend_epi8(multi, plain, expansionByte(0)));
            const __m512i i8lo = _mm512_load_si512(t.interleave8[0]), i8hi = _mm512_load_si512(t.interleave8[1]);
            const __m512i i16lo = _mm512_load_si512(t.interleave16[0]), i16hi = _mm512_load_si512(t.interleave16[1]);
            const __m512i v1 = expansionByte(1);
            // pairs[2p + h]: bytes 2p, 2p + 1 of the slots of bytes 32h .. 32h + 31
            const __m512i pair0 = _mm512_permutex2var_epi8(v0, i8lo, v1), pair1 = _mm512_permutex2var_epi8(v0, i8hi, v1);
            const __m512i v2 = expansionByte(2), v3 = expansionByte(3);
            const __m512i pair2 = _mm512_permutex2var_epi8(v2, i8lo, v3), pair3 = _mm512_permutex2var_epi8(v2, i8hi, v3);
            // quads[4q + r]: bytes 4q .. 4q + 3 of the slots of bytes 16r .. 16r + 15
            __m512i quads[8];
            quads[0] = _mm512_permutex2var_epi16(pair0, i16lo, pair2);
            quads[1] = _mm512_permutex2var_epi16(pair0, i16hi, pair2);
            quads[2] = _mm512_permutex2var_epi16(pair1, i16lo, pair3);
            quads[3] = _mm512_permutex2var_epi16(pair1, i16hi, pair3);
            // The first bytes of the remembered head into the count's slot.
            const __m512i firstWord = _mm512_setzero_si512();
            const std::uint64_t holeKeep = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(holeBytes));
            if ((multi & HasClass(cls, kWideLong)) == 0 && holeBytes <= 4) {
                // No expansion longer than four bytes: slots of four.
                for (unsigned r = 0; r < 4; ++r)
                    StoreSlots<4>(_mm512_mask_permutexvar_epi32(quads[r], static_cast<__mmask16>(hole >> (16 * r)), firstWord, remembered), r,
                                  span, hole, holeKeep, out);
            } else {
                const __m512i v4 = expansionByte(4), v5 = expansionByte(5), v6 = expansionByte(6), v7 = expansionByte(7);
                const __m512i pair4 = _mm512_permutex2var_epi8(v4, i8lo, v5), pair5 = _mm512_permutex2var_epi8(v4, i8hi, v5);
                const __m512i pair6 = _mm512_permutex2var_epi8(v6, i8lo, v7), pair7 = _mm512_permutex2var_epi8(v6, i8hi, v7);
                quads[4] = _mm512_permutex2var_epi16(pair4, i16lo, pair6);
                quads[5] = _mm512_permutex2var_epi16(pair4, i16hi, pair6);
                quads[6] = _mm512_permutex2var_epi16(pair5, i16lo, pair7);
                quads[7] = _mm512_permutex2var_epi16(pair5, i16hi, pair7);
                const __m512i i32lo = _mm512_load_si512(t.interleave32[0]), i32hi = _mm512_load_si512(t.interleave32[1]);
                // All eight groups, so that how many hold bytes of the span costs no branch: past it, a slot
                // is all zero and keeps nothing.
                for (unsigned g = 0; g < 8; ++g) {
                    const __m512i slots = _mm512_permutex2var_epi32(quads[g / 2], (g & 1) ? i32hi : i32lo, quads[4 + g / 2]);
                    StoreSlots<8>(_mm512_mask_permutexvar_epi64(slots, static_cast<__mmask8>(hole >> (8 * g)), firstWord, remembered), g, span,
                                  hole, holeKeep, out);
                }
            }
        }
        if (head) {
            // The head machine through "#", the count and "/".
            hm.headStart = static_cast<std::size_t>(stepOut - base) + beforeText;
            hm.headTaken = 0;
            if (digit != 0) {
                if (assumed) {
                    if (hm.assumedKept)
                        assumed->direct = digit;
                    if (!assumed->patches->empty() && assumed->patches->back().first == hm.headStart)
                        assumed->patches->pop_back();
                    hm.headTaken = std::min(holeBytes, hm.rememberedTaken);
                    if (hm.headTaken)
                        assumed->patches->emplace_back(hm.headStart, hm.headTaken);
                }
            }
            hm.rememberedStart = hm.headStart;
            hm.rememberedLength = holeBytes + (slashAt - textAt);
            hm.rememberedTaken = hm.headTaken;
            hm.assumedKept = false;
            // The head's text: the bytes taken, then its own.
            const __m512i index = _mm512_mask_blend_epi8(
                _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(holeBytes)),
                _mm512_add_epi8(iota, _mm512_set1_epi8(static_cast<char>(textAt - holeBytes))),
                _mm512_add_epi8(iota, _mm512_set1_epi8(64)));
            remembered = _mm512_permutex2var_epi8(plain, index, remembered);
        }
        if (n == 64) {
            i += 64;
            english = englishOut;
            literal = literalOut;
            continue;
        }
        i += n;
        english = static_cast<unsigned>(englishBefore >> n) & 1u;
        literal = static_cast<unsigned>(literalBefore >> n) & 1u;
        if (head)
            continue; // at the stop after the head's "/": the next step starts there
        stopped = true;
        break;
    }
    mode = english ? (literal ? kEnglishLiteral : kEnglish) : (literal ? kTamilLiteral : kTamil);
    w = out;
    return stopped;
}

bool WideSpanSupported()
{
    static const bool supported = [] {
        // The choice is first made while static objects are constructed, perhaps before the run-time
        // library has looked at the processor.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
               __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    }();
    return supported;
}
#else
bool WideSpanSupported() { return false; }
#endif

std::atomic<bool> g_bWideSpan{WideSpanSupported()};

} // namespace

void ExpandDictionaryBytes(std::string_view plain, TextExpansionState& state, std::string& out)
{
    const ExpansionTable& table = GetExpansionTable();
    OutputBuffer buffer(out);
    constexpr std::size_t kBlock = 1 << 14;
    unsigned mode = ModeOf(state);
    const auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
    for (std::size_t blockStart = 0; blockStart < plain.size(); blockStart += kBlock) {
        const std::size_t blockEnd = std::min(plain.size(), blockStart + kBlock);
        // Every step writes a whole step's bytes; only its length counts.
        char* w = buffer.Reserve((blockEnd - blockStart) * kMaxExpansion + kMaxExpansion);
        std::size_t i = blockStart;
        while (i < blockEnd) {
            // Up to the next byte that can change the mode, the mode stays put.
            const ExpansionStep* steps = table.steps[mode];
            for (; i < blockEnd; ++i) {
                const ExpansionStep& step = steps[bytes[i]];
                if (step.next != mode)
                    break;
                std::memcpy(w, step.bytes, kMaxExpansion);
                w += step.length;
            }
            if (i == blockEnd)
                break;
            const ExpansionStep& step = steps[bytes[i++]];
            std::memcpy(w, step.bytes, kMaxExpansion);
            w += step.length;
            mode = step.next;
        }
        buffer.Commit(w);
    }
    buffer.Finish();
    StoreMode(mode, state);
}

std::string ExpandFrontCodedHeads(std::string_view decoded)
{
    std::string out;
    out.reserve(decoded.size() + decoded.size() / 8);
    bool inHead = false;
    std::string head;
    std::string remembered;
    const char* const p = decoded.data();
    const std::size_t n = decoded.size();
    std::size_t i = 0;
    while (i < n) {
        if (!inHead) {
            // Bodies are copied in spans up to the next "#" or "/".
            const std::size_t start = i;
            while (i + 8 <= n) {
                const std::uint64_t x = Load8(p + i);
                if (HasByte(x, '#') || HasByte(x, '/'))
                    break;
                i += 8;
            }
            while (i < n && p[i] != '#' && p[i] != '/')
                ++i;
            out.append(p + start, i - start);
            if (i == n)
                break;
        }
        const char c = p[i++];
        if (c == '#') {
            // A head cut short by the next entry keeps what it collected.
            if (inHead)
                out.append(head);
            out.push_back('#');
            inHead = true;
            head.clear();
        } else if (c == '/') {
            inHead = false;
            out.append(head);
            out.push_back('/');
            remembered.swap(head);
            head.clear();
        } else if (c == '0') {
            // No shared prefix.
        } else if (c >= '1' && c <= '9') {
            const std::size_t count = static_cast<std::size_t>(c - '0');
            head.assign(remembered, 0, std::min(count, remembered.size()));
            remembered.clear();
        } else {
            head.push_back(c);
        }
    }
    if (inHead)
        out.append(head);
    return out;
}

namespace {

// The one-pass decoding of a file's bytes from bytes[0] to bytes[n], appending to out. With kRawRules the
// bytes are as read and the text-mode rules act on the way: a CR before an LF is dropped (the byte
// after the last one, when available > n, is looked at for it) and a 0x1A ends the text, which the
// result tells. Otherwise the rules have already acted and every byte is text. With assumed, out holds
// the assumed remembered head and nothing else.
template <bool kRawRules, bool kWide, class Container>
[[gnu::always_inline]] inline bool DecodeBytesWith(const unsigned char* bytes, std::size_t n, std::size_t available,
                                                   unsigned& mode, Container& out, AssumedHead* assumed)
{
    const ScrambledExpansionTable& table = GetScrambledExpansionTable();
    OutputBuffer<Container> buffer(out);
    constexpr std::size_t kBlock = 1 << 14;
    // Room beyond a block's expansions: a count can put up to nine bytes where one byte stood.
    constexpr std::size_t kSlack = 4 * kMaxExpansion;
    constexpr std::uint64_t kRawStops = kRawRules ? kStopsRaw : 0;
    bool ended = false;
    HeadMachine hm;
    if (assumed) {
        hm.rememberedLength = hm.rememberedTaken = assumed->prefix;
        hm.assumedKept = true;
    }
    bool& inHead = hm.inHead;
    std::size_t& headStart = hm.headStart;
    std::size_t& rememberedStart = hm.rememberedStart;
    std::size_t& rememberedLength = hm.rememberedLength;
    std::size_t& headTaken = hm.headTaken;
    std::size_t& rememberedTaken = hm.rememberedTaken;
    bool& assumedKept = hm.assumedKept;
    char* w = nullptr;
    // One expanded byte through the head machine.
    auto headByte = [&](char x) {
        if (x == '#') {
            *w++ = '#'; // a head cut short by the next entry keeps what it collected
            inHead = true;
            headStart = static_cast<std::size_t>(w - buffer.Base());
            headTaken = 0;
        } else if (x == '/') {
            // Outside a head nothing was collected since the last head ended.
            rememberedStart = headStart;
            rememberedLength = inHead ? static_cast<std::size_t>(w - buffer.Base()) - headStart : 0;
            rememberedTaken = inHead ? headTaken : 0;
            assumedKept = false;
            *w++ = '/';
            inHead = false;
        } else if (!inHead) {
            *w++ = x;
        } else if (x == '0') {
            // No shared prefix.
        } else if (x >= '1' && x <= '9') {
            const std::size_t count = std::min(static_cast<std::size_t>(x - '0'), rememberedLength);
            w = buffer.Base() + headStart;
            std::memcpy(w, buffer.Base() + rememberedStart, count);
            w += count;
            if (assumed) {
                if (assumedKept)
                    assumed->direct = static_cast<std::size_t>(x - '0');
                // The head starts again: what it had taken before is written over.
                if (!assumed->patches->empty() && assumed->patches->back().first == headStart)
                    assumed->patches->pop_back();
                headTaken = std::min(count, rememberedTaken);
                if (headTaken)
                    assumed->patches->emplace_back(headStart, headTaken);
                rememberedTaken = 0;
                assumedKept = false;
            }
            rememberedLength = 0;
        } else {
            *w++ = x;
        }
    };
    for (std::size_t blockStart = 0; blockStart < n && !ended; blockStart += kBlock) {
        const std::size_t blockEnd = std::min(n, blockStart + kBlock);
        w = buffer.Reserve((blockEnd - blockStart) * kMaxExpansion + kSlack);
        std::size_t i = blockStart;
        while (i < blockEnd) {
            // Up to the next byte that meets the head machine, bytes expand as they stand, in a body
            // and in a head alike.
            bool atStop = false;
#ifdef TAMILDICT_WIDE_SPAN
            // A head the wide loop left open goes on in the byte loop.
            if constexpr (kWide)
                if (!inHead)
                    atStop = ExpandSpanWide(bytes, i, blockEnd, kRawRules, mode, w, buffer.Base(), hm, assumed);
#endif
            if (!atStop) {
                i = ExpandSpan(table, bytes, i, blockEnd, (inHead ? kStopsHead : kStopsBody) | kRawStops, mode, w);
                if (i == blockEnd)
                    break;
            }
            if (kRawRules && (table.classes[bytes[i]] & kStopsRaw)) {
                if (bytes[i] == 0x1A) {
                    ended = true;
                    break;
                }
                if (i + 1 < available && bytes[i + 1] == '\n') {
                    ++i; // the CR of a CR LF is not read
                    continue;
                }
            }
            // Every byte that stops a span stands for itself (checked when the table is made).
            const ExpansionStep& step = table.steps[mode][bytes[i++]];
            mode = step.next;
            headByte(step.bytes[0]);
        }
        buffer.Commit(w);
    }
    buffer.Finish();
    if (assumed) {
        assumed->kept = assumedKept;
        if (!assumedKept) {
            assumed->endTaken = rememberedTaken;
            assumed->endRest.assign(out.data() + rememberedStart + rememberedTaken, rememberedLength - rememberedTaken);
        }
    }
    return ended;
}

#ifdef TAMILDICT_WIDE_SPAN
template <bool kRawRules, class Container>
TAMILDICT_WIDE_TARGET bool DecodeBytesWide(const unsigned char* bytes, std::size_t n, std::size_t available,
                                           unsigned& mode, Container& out, AssumedHead* assumed)
{
    return DecodeBytesWith<kRawRules, true>(bytes, n, available, mode, out, assumed);
}
#endif

template <bool kRawRules, class Container>
bool DecodeBytes(const unsigned char* bytes, std::size_t n, std::size_t available, unsigned& mode, Container& out,
                 AssumedHead* assumed = nullptr)
{
#ifdef TAMILDICT_WIDE_SPAN
    if (g_bWideSpan.load(std::memory_order_relaxed))
        return DecodeBytesWide<kRawRules>(bytes, n, available, mode, out, assumed);
#endif
    return DecodeBytesWith<kRawRules, false>(bytes, n, available, mode, out, assumed);
}

} // namespace

void DecodeDictionaryFile(std::string_view scrambled, TextExpansionState& state, std::string& out)
{
    unsigned mode = ModeOf(state);
    DecodeBytes<false>(reinterpret_cast<const unsigned char*>(scrambled.data()), scrambled.size(), scrambled.size(), mode, out);
    StoreMode(mode, state);
}

bool WideDecodingSupported() { return WideSpanSupported(); }

bool UseWideDecoding(bool wide)
{
    if (wide && !WideSpanSupported())
        return false;
    g_bWideSpan.store(wide, std::memory_order_relaxed);
    return true;
}

void AppendEntries(std::string_view decoded, TextStoreSink& store) { store.AppendText(ExpandFrontCodedHeads(decoded)); }

namespace {

// The parallel load. Each file is cut into pieces of about kPieceBytes; threads read and decode pieces
// into buffers of their own, and the pieces are then put in order, each copied into the store at its
// place. A piece other than a file's first starts at an entry's "#". It is decoded with an assumed
// remembered head and from an expansion mode guessed from the bytes just before it; when the pieces are
// put in order, the true mode and remembered head are known. The bytes taken from the assumed head are
// then written from the true one, and a piece whose guess was wrong (its mode, or a count longer than
// the true remembered head) is decoded again, so the result is the file-by-file one by construction.
constexpr std::size_t kPieceBytes = std::size_t{1} << 17;
constexpr std::size_t kGuessBytes = 512;        // bytes before a piece that its start mode is guessed from
constexpr std::size_t kFirstLookAhead = 1 << 12; // bytes after a piece read to find where it ends
constexpr unsigned kMaxThreads = 16;
// The threads the load starts by itself at most. Past this it is bound by memory: on 15 processors, 15
// threads were never faster than 8, and took twice as long when the host gave the machine less time.
constexpr unsigned kUsualThreads = 8;
constexpr std::uint64_t kBytesPerThread = std::uint64_t{1} << 20; // the least a thread is started for

// The store's fresh pages are made ahead of the pieces copied into it, one run of them per thread: threads
// copying into one fresh huge page at once would each clear a page of their own before finding it made.
constexpr std::size_t kPrefaultStep = platform::kHugePageBytes;
constexpr std::size_t kPrefaultAhead = kPrefaultStep; // more only raised the peak

// A remembered head assumed as long as the longest count.
constexpr std::size_t kAssumedHeadBytes = 9;

constexpr std::uint64_t kUnknown = ~std::uint64_t{0};

// Where a piece may start at or after x: the file offset of the first "#". The bytes held are the
// file's [held, heldEnd); limit is the file's size. Gives limit when there is no "#", kUnknown when the
// bytes held end before one is found.
std::uint64_t FindPieceStart(const unsigned char* bytes, std::uint64_t held, std::uint64_t heldEnd, std::uint64_t x,
                             std::uint64_t limit)
{
    static const unsigned char hash = ScrambleTable()['#'];
    const std::uint64_t end = std::min(heldEnd, limit);
    if (x < end)
        if (const void* found = std::memchr(bytes + (x - held), hash, static_cast<std::size_t>(end - x)))
            return held + static_cast<std::uint64_t>(static_cast<const unsigned char*>(found) - bytes);
    return end >= limit ? limit : kUnknown;
}

// The mode at the end of bytes, from all four modes at once; when they do not meet, the one from Tamil.
unsigned GuessModeAfter(const unsigned char* bytes, std::size_t n)
{
    const ScrambledExpansionTable& table = GetScrambledExpansionTable();
    unsigned lanes[kModeCount] = {kEnglish, kEnglishLiteral, kTamil, kTamilLiteral};
    std::size_t i = 0;
    for (; i < n; ++i) {
        for (unsigned& lane : lanes)
            lane = table.steps[lane][bytes[i]].next;
        if (lanes[0] == lanes[1] && lanes[1] == lanes[2] && lanes[2] == lanes[3])
            break;
    }
    unsigned mode = lanes[kTamil];
    for (++i; i < n; ++i)
        mode = table.steps[mode][bytes[i]].next;
    return mode;
}

// A file opened for the load, or -1, with its size when opened.
struct LoadFile {
    int fd = -1;
    std::uint64_t size = 0;
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
};

struct Piece {
    std::size_t file = 0;  // in read order
    std::size_t index = 0; // within its file
    bool last = false;     // the file's last piece: read to the file's end
    // Filled when decoded.
    bool readFailed = false;
    bool ended = false; // a 0x1A ended the text in it
    bool decoded = false;
    std::uint64_t start = 0, end = 0; // file offsets of the bytes decoded
    unsigned guess = kTamil, endMode = kTamil;
    AssumedHead assumed;
    int slot = -1; // the output buffer holding its text, after the assumed head
    // When put in order: its place in the store and the true remembered head it started with.
    std::size_t offset = 0;
    std::string remembered;
};

// pread until n bytes or the end of the file; false on a read error.
bool ReadAt(int fd, unsigned char* into, std::size_t n, std::uint64_t at, std::size_t& got)
{
    got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, into + got, n - got, static_cast<off_t>(at + got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

unsigned char* Bytes(platform::TextBuffer& buffer) { return reinterpret_cast<unsigned char*>(buffer.data()); }

class ParallelLoad {
public:
    // Throws std::bad_alloc when the room for the files cannot be had.
    ParallelLoad(std::vector<LoadFile>& files, std::size_t pieceBytes) : m_files(files), m_pieceBytes(pieceBytes)
    {
        // The store's room first: a file too large to hold fails here at once.
        std::uint64_t bytes = 0;
        for (const LoadFile& file : files)
            bytes += file.size;
        m_store.reserve(static_cast<std::size_t>(2 * bytes) + (1 << 16));
        for (std::size_t f = 0; f < files.size(); ++f) {
            LoadFile& file = files[f];
            file.firstPiece = m_pieces.size();
            file.pieceCount = std::max<std::uint64_t>(1, (file.size + pieceBytes - 1) / pieceBytes);
            for (std::size_t j = 0; j < file.pieceCount; ++j) {
                Piece piece;
                piece.file = f;
                piece.index = j;
                piece.last = j + 1 == file.pieceCount;
                m_pieces.push_back(piece);
            }
        }
    }

    // Runs the load on threads (the calling one among them), beside run first on the calling one and the
    // tasks on whichever thread takes them.
    void Run(unsigned threads, const std::function<void()>& beside, const std::vector<std::function<void()>>& tasks)
    {
        m_tasks = &tasks;
        m_prefault.store(m_store.InHugePages(), std::memory_order_relaxed);
        QueuePrefaults();
        // A few more buffers than threads, so that a thread seldom waits for a piece before its own; more
        // were not faster, as each is fresh memory. Every buffer is made here: memory a thread of its own
        // takes from the heap would stay with that thread's part of the heap after the load.
        m_slots.resize(threads + 3);
        m_patches.resize(m_slots.size());
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            m_freeSlots.push_back(static_cast<int>(i));
            m_slots[i].reserve(std::max<std::size_t>(m_pieceBytes * (kMaxExpansion + 1), std::size_t{1} << 20));
            m_patches[i].reserve(m_pieceBytes / 32);
        }
        std::vector<platform::TextBuffer> raw(threads);
        for (platform::TextBuffer& buffer : raw)
            buffer.reserve(std::max<std::size_t>(m_pieceBytes + kGuessBytes + 4 * kFirstLookAhead, std::size_t{1} << 20));
        std::vector<std::thread> pool;
        {
            // Every thread is made before any starts: making one maps its stack, which waits on threads
            // already taking page faults (making 14 took 4-10 ms instead of under one).
            std::lock_guard<std::mutex> gate(m_mutex);
            try {
                for (unsigned t = 1; t < threads; ++t)
                    pool.emplace_back([this, &raw, t] { Work(raw[t]); });
            } catch (...) {
                // Fewer threads then; the work gets done all the same.
            }
        }
        // The work beside first, on the calling thread, while the others decode.
        if (beside) {
            try {
                beside();
            } catch (...) {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_failure)
                    m_failure = std::current_exception();
            }
        }
        Work(raw[0]);
        for (std::thread& thread : pool)
            thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
        m_store.ResizeUnwritten(m_length);
        // Pages made ahead past the end go back.
        const std::size_t used = (m_length + kPrefaultStep - 1) / kPrefaultStep * kPrefaultStep;
        if (m_prefaulted > used)
            ::madvise(m_store.data() + used, m_prefaulted - used, MADV_DONTNEED);
    }

    platform::TextBuffer& Store() { return m_store; }
    // The files appended: those before the first that could not be read.
    std::size_t FilesAppended() const { return m_stoppedAt; }
    bool Stopped() const { return m_stoppedAt < m_files.size(); }

private:
    struct CopyJob {
        Piece* piece;
    };

    // With the lock held: pages to make up to a little past the end of the pieces put in order.
    void QueuePrefaults()
    {
        if (!m_prefault.load(std::memory_order_relaxed))
            return;
        const std::size_t until = std::min(m_length + kPrefaultAhead, m_store.capacity() / kPrefaultStep * kPrefaultStep);
        for (; m_prefaulted < until; m_prefaulted += kPrefaultStep)
            m_prefaults.push_back(m_prefaulted);
    }

    void Prefault(std::size_t at)
    {
        std::shared_lock<std::shared_mutex> storeLock(m_storeMutex);
        if (at + kPrefaultStep <= m_store.capacity() &&
            ::madvise(m_store.data() + at, kPrefaultStep, MADV_POPULATE_WRITE) != 0)
            m_prefault.store(false, std::memory_order_relaxed); // not known here: pages are made as written
    }

    void Work(platform::TextBuffer& raw)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_failure && m_copies.empty()) {
                // An allocation failed: what is left is dropped.
                m_nextTask = m_pieces.size() + 1;
            }
            if (!m_prefaults.empty()) {
                const std::size_t at = m_prefaults.front();
                m_prefaults.pop_front();
                if (m_placed == m_pieces.size() && at >= m_length)
                    continue; // past the end of the whole text
                lock.unlock();
                Prefault(at);
                lock.lock();
                continue;
            }
            if (!m_copies.empty()) {
                const CopyJob job = m_copies.back();
                m_copies.pop_back();
                lock.unlock();
                {
                    std::shared_lock<std::shared_mutex> storeLock(m_storeMutex);
                    const platform::TextBuffer& text = m_slots[static_cast<std::size_t>(job.piece->slot)];
                    const std::size_t prefix = job.piece->assumed.prefix;
                    char* const to = m_store.data() + job.piece->offset;
                    if (text.size() > prefix)
                        std::memcpy(to, text.data() + prefix, text.size() - prefix);
                    // The bytes taken from the remembered head, from the true one.
                    for (const auto& [at, count] : *job.piece->assumed.patches)
                        std::memcpy(to + (at - prefix), job.piece->remembered.data(), count);
                }
                lock.lock();
                m_freeSlots.push_back(job.piece->slot);
                m_wake.notify_all();
                continue;
            }
            if (m_nextExtra < m_tasks->size() && !m_failure) {
                const std::function<void()>& task = (*m_tasks)[m_nextExtra++];
                lock.unlock();
                try {
                    task();
                    lock.lock();
                } catch (...) {
                    lock.lock();
                    if (!m_failure)
                        m_failure = std::current_exception();
                }
                continue;
            }
            if (m_nextTask <= m_pieces.size() && !m_freeSlots.empty()) {
                const std::size_t t = m_nextTask++ - 1;
                Piece& piece = m_pieces[t];
                piece.slot = m_freeSlots.back();
                m_freeSlots.pop_back();
                const bool wanted = !m_stopKnown || piece.file < m_stoppedAt;
                lock.unlock();
                bool ok = true;
                try {
                    if (wanted)
                        DecodePiece(piece, raw, m_slots[static_cast<std::size_t>(piece.slot)], false);
                } catch (...) {
                    ok = false;
                    lock.lock();
                    if (!m_failure)
                        m_failure = std::current_exception();
                }
                if (ok)
                    lock.lock();
                piece.decoded = true;
                PutInOrder(raw);
                m_wake.notify_all();
                continue;
            }
            const bool allTaken = m_nextTask > m_pieces.size();
            if (allTaken && (m_placed == m_pieces.size() || (m_failure && m_freeSlots.size() == m_slots.size()))) {
                m_wake.notify_all();
                return;
            }
            m_wake.wait(lock);
        }
    }

    // Reads and decodes one piece into out from its guessed mode (or, with known, from piece.guess).
    void DecodePiece(Piece& piece, platform::TextBuffer& raw, platform::TextBuffer& out, bool known)
    {
        out.clear();
        const LoadFile& file = m_files[piece.file];
        const std::uint64_t nominal = static_cast<std::uint64_t>(piece.index) * m_pieceBytes;
        const std::uint64_t held = piece.index == 0 ? 0 : nominal - std::min<std::uint64_t>(nominal, kGuessBytes);
        std::size_t lookAhead = kFirstLookAhead;
        std::size_t got = 0;
        for (;;) {
            // The last piece reads to the end of the file as it is, however long that is now.
            const std::uint64_t want = piece.last ? file.size - held + 1 : std::min<std::uint64_t>(nominal + m_pieceBytes + lookAhead, file.size) - held;
            if (raw.size() < want)
                raw.ResizeUnwritten(static_cast<std::size_t>(want));
            if (!ReadAt(file.fd, Bytes(raw), static_cast<std::size_t>(want), held, got)) {
                piece.readFailed = true;
                return;
            }
            // A file that grew since it was opened fills what was asked; the last piece reads on.
            for (std::size_t asked = static_cast<std::size_t>(want); piece.last && got == asked;) {
                asked = got + (1 << 16);
                if (raw.size() < asked)
                    raw.ResizeUnwritten(asked);
                std::size_t more = 0;
                if (!ReadAt(file.fd, Bytes(raw) + got, asked - got, held + got, more)) {
                    piece.readFailed = true;
                    return;
                }
                got += more;
            }
            const std::uint64_t heldEnd = held + got;
            piece.start = piece.index == 0 ? 0 : FindPieceStart(Bytes(raw), held, heldEnd, nominal, file.size);
            piece.end = piece.last ? heldEnd : FindPieceStart(Bytes(raw), held, heldEnd, nominal + m_pieceBytes, file.size);
            if (piece.start != kUnknown && piece.end != kUnknown)
                break;
            if (heldEnd < std::min<std::uint64_t>(nominal + m_pieceBytes + lookAhead, file.size))
                break; // the file is shorter than it was: what is held is all there is
            lookAhead *= 4;
        }
        const std::uint64_t heldEnd = held + got;
        if (piece.start == kUnknown || piece.start > heldEnd)
            piece.start = heldEnd;
        if (piece.end == kUnknown || piece.end > heldEnd)
            piece.end = heldEnd;
        if (piece.end < piece.start)
            piece.end = piece.start;
        const unsigned char* bytes = Bytes(raw) + (piece.start - held);
        if (!known) {
            if (piece.index == 0) {
                piece.guess = GuessFileStart(piece.file);
            } else {
                const std::uint64_t from = std::max(held, piece.start - std::min<std::uint64_t>(piece.start, kGuessBytes));
                piece.guess = GuessModeAfter(Bytes(raw) + (from - held), static_cast<std::size_t>(piece.start - from));
            }
        }
        unsigned mode = piece.guess;
        const std::size_t n = static_cast<std::size_t>(piece.end - piece.start);
        // The most a piece can give, so that the buffer never moves while it is written; pages never
        // written cost nothing.
        out.reserve(n * (kMaxExpansion + 1) + (1 << 16) + piece.remembered.size());
        // A file's first piece starts with nothing remembered; another with the head assumed, or, when
        // decoded again, with the true one.
        piece.assumed = AssumedHead{};
        piece.assumed.patches = &m_patches[static_cast<std::size_t>(piece.slot)];
        piece.assumed.patches->clear();
        if (piece.index > 0) {
            if (known)
                out.append(piece.remembered);
            else
                out.append(std::string_view("\0\0\0\0\0\0\0\0\0", kAssumedHeadBytes));
        }
        piece.assumed.prefix = out.size();
        piece.ended = DecodeBytes<true>(bytes, n, static_cast<std::size_t>(heldEnd - piece.start), mode, out, &piece.assumed);
        piece.endMode = mode;
    }

    // A file's start mode is the end mode of the file before it, guessed from that file's last bytes.
    unsigned GuessFileStart(std::size_t f)
    {
        if (f == 0)
            return kTamil;
        const LoadFile& before = m_files[f - 1];
        if (before.fd < 0 || before.size == 0)
            return kTamil;
        unsigned char tail[kGuessBytes];
        const std::uint64_t at = before.size - std::min<std::uint64_t>(before.size, kGuessBytes);
        std::size_t got = 0;
        if (!ReadAt(before.fd, tail, static_cast<std::size_t>(before.size - at), at, got))
            return kTamil;
        return GuessModeAfter(tail, got);
    }

    // With the lock held: puts the pieces decoded so far in order, each at its place in the store.
    void PutInOrder(platform::TextBuffer& raw)
    {
        while (m_placed < m_pieces.size() && m_pieces[m_placed].decoded) {
            Piece& piece = m_pieces[m_placed++];
            if (piece.index == 0) {
                m_fileEnded = false;
                m_fileStart = m_length;
                m_remembered.clear();
            }
            bool placed = false;
            if (m_stopKnown || m_failure) {
                // Nothing after a file that cannot be read.
            } else if (piece.readFailed) {
                Stop(piece.file);
            } else if (!m_fileEnded) {
                try {
                    placed = Place(piece, raw);
                } catch (...) {
                    m_failure = std::current_exception();
                }
            }
            if (!placed)
                m_freeSlots.push_back(piece.slot);
        }
        if (!m_stopKnown && m_placed == m_pieces.size())
            m_stoppedAt = m_files.size();
    }

    // The file that cannot be read, and every file after it, stay out of the store.
    void Stop(std::size_t file)
    {
        m_stopKnown = true;
        m_stoppedAt = file;
        m_length = m_fileStart;
    }

    // Puts one piece at its place once its guesses are checked; false when it adds nothing.
    bool Place(Piece& piece, platform::TextBuffer& raw)
    {
        platform::TextBuffer& text = m_slots[static_cast<std::size_t>(piece.slot)];
        // After a first "#" the modes differ at most in the literal flag; a file's first piece must start
        // in the true mode itself.
        bool right = true;
        if (piece.start != piece.end) {
            if (piece.index == 0)
                right = piece.guess == m_mode;
            else
                right = IsLiteralMode(piece.guess) == IsLiteralMode(m_mode) && m_remembered.size() >= piece.assumed.direct;
        }
        piece.remembered = m_remembered;
        if (!right) {
            piece.guess = m_mode;
            DecodePiece(piece, raw, text, true);
            if (piece.readFailed) {
                Stop(piece.file);
                return false;
            }
        }
        if (piece.start != piece.end) {
            m_mode = piece.endMode;
            if (!piece.assumed.kept)
                m_remembered = m_remembered.substr(0, piece.assumed.endTaken) + piece.assumed.endRest;
        }
        if (piece.ended)
            m_fileEnded = true;
        const std::size_t length = text.size() - piece.assumed.prefix;
        if (length == 0)
            return false;
        piece.offset = m_length;
        if (m_length + length > m_store.capacity()) {
            std::unique_lock<std::shared_mutex> storeLock(m_storeMutex);
            m_store.ResizeUnwritten(m_length); // keeps the pieces copied so far
            m_store.reserve(2 * (m_length + length));
            m_prefaulted = m_length / kPrefaultStep * kPrefaultStep;
            m_prefaults.clear();
        }
        m_length += length;
        QueuePrefaults();
        m_copies.push_back({&piece});
        return true;
    }

    std::vector<LoadFile>& m_files;
    const std::size_t m_pieceBytes;
    std::vector<Piece> m_pieces;
    const std::vector<std::function<void()>>* m_tasks = nullptr;
    std::size_t m_nextExtra = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::size_t m_nextTask = 1; // one more than the next piece to take
    std::vector<platform::TextBuffer> m_slots;
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> m_patches; // by slot
    std::vector<int> m_freeSlots;
    std::vector<CopyJob> m_copies;
    std::deque<std::size_t> m_prefaults; // store offsets of pages to make
    std::size_t m_prefaulted = 0;        // pages are made or queued up to here
    std::atomic<bool> m_prefault{false};
    std::exception_ptr m_failure;

    // Putting in order.
    std::size_t m_placed = 0;
    unsigned m_mode = kTamil; // the true mode at the end of the pieces put in order
    bool m_fileEnded = false;
    std::string m_remembered; // the true remembered head there
    bool m_stopKnown = false;
    std::size_t m_stoppedAt = 0;
    std::size_t m_fileStart = 0;
    std::size_t m_length = 0;

    std::shared_mutex m_storeMutex; // copies share it; growing the store takes it alone
    platform::TextBuffer m_store;
};

unsigned LoadThreads(unsigned asked)
{
    if (asked > 0)
        return std::min(asked, kMaxThreads);
    return std::min(platform::UsableProcessors(), kUsualThreads);
}

} // namespace

int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder)
{
    return LoadDictionaryText(store, report, folder, DictionaryLoadOptions{});
}

namespace {

// The files read whole and decoded one after another: a file whose bytes cannot be held is one that
// cannot be read.
int LoadFileByFile(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder,
                   const DictionaryLoadOptions& options)
{
    if (options.beside)
        options.beside();
    for (const std::function<void()>& task : options.tasks)
        task();
    TextExpansionState state;
    std::string raw;
    std::string decoded;
    int appended = 0;
    for (const int number : kDictionaryFileReadOrder) {
        std::string path = DictionaryFileName(number);
        if (!folder.empty())
            path = std::string(folder) + "/" + path;
        if (!ReadTextModeFile(path, raw)) {
            if (report)
                report("File not Found");
            break;
        }
        decoded.clear();
        DecodeDictionaryFile(raw, state, decoded);
        store.AppendText(decoded);
        ++appended;
    }
    return appended;
}

} // namespace

int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder,
                       const DictionaryLoadOptions& options)
{
    // The files are opened first, in order; the load ends at the first that cannot be opened.
    std::vector<LoadFile> files;
    bool missing = false;
    for (const int number : kDictionaryFileReadOrder) {
        std::string path = DictionaryFileName(number);
        if (!folder.empty())
            path = std::string(folder) + "/" + path;
        LoadFile file;
        file.fd = OpenDataFile(path, file.size);
        if (file.fd < 0) {
            missing = true;
            break;
        }
        files.push_back(file);
    }
    struct Closer {
        std::vector<LoadFile>& files;
        ~Closer()
        {
            for (const LoadFile& file : files)
                ::close(file.fd);
        }
    } closer{files};
    std::size_t appended = 0;
    bool stopped = missing;
    {
        const std::size_t pieceBytes = options.pieceBytes ? options.pieceBytes : kPieceBytes;
        std::unique_ptr<ParallelLoad> made;
        try {
            made = std::make_unique<ParallelLoad>(files, pieceBytes);
        } catch (const std::bad_alloc&) {
            // Files too large to hold together: read one by one, so that the first too large to hold
            // is reported as the load has always reported it.
        }
        if (!made)
            return LoadFileByFile(store, report, folder, options);
        ParallelLoad& load = *made;
        std::size_t tasks = options.tasks.size() + (options.beside ? 1 : 0);
        std::uint64_t bytes = 0;
        for (const LoadFile& file : files) {
            tasks += static_cast<std::size_t>(std::max<std::uint64_t>(1, file.size / pieceBytes));
            bytes += file.size;
        }
        unsigned threads = LoadThreads(options.threads);
        // A small dictionary is not worth starting threads for.
        if (options.threads == 0)
            threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, 1 + bytes / kBytesPerThread));
        load.Run(static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(tasks, 1))), options.beside, options.tasks);
        appended = load.FilesAppended();
        stopped = stopped || load.Stopped();
        if (!load.Store().empty())
            store.AppendBuffer(std::move(load.Store()));
    }
    if (stopped && report)
        report("File not Found");
    return static_cast<int>(appended);
}
