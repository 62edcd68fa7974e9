// Decoding the dictionary text files into the text store.
#include "datafiles/TextStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "datafiles/DataFile.h"
#include "datafiles/TextStoreTables.h"

std::string DictionaryFileName(int number) { return "File" + std::to_string(number) + ".txt"; }

namespace {

// Longest expansion of one byte (" of the ").
constexpr std::size_t kMaxExpansion = 8;

// Writes through a raw pointer into a string that grows in large steps; Finish trims it.
class OutputBuffer {
public:
    explicit OutputBuffer(std::string& out) : m_out(out), m_length(out.size()) {}
    // Room for at least n more bytes.
    char* Reserve(std::size_t n)
    {
        if (m_out.size() - m_length < n)
            m_out.resize(std::max(m_out.size() * 2, m_length + n + (1 << 16)));
        return m_out.data() + m_length;
    }
    void Commit(char* end) { m_length = static_cast<std::size_t>(end - m_out.data()); }
    char* Base() { return m_out.data(); }
    void Finish() { m_out.resize(m_length); }

private:
    std::string& m_out;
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

void DecodeDictionaryFile(std::string_view scrambled, TextExpansionState& state, std::string& out)
{
    const ScrambledExpansionTable& table = GetScrambledExpansionTable();
    OutputBuffer buffer(out);
    constexpr std::size_t kBlock = 1 << 14;
    // Room beyond a block's expansions: a count can put up to nine bytes where one byte stood.
    constexpr std::size_t kSlack = 4 * kMaxExpansion;
    unsigned mode = ModeOf(state);
    // The head machine of one file. The head being collected is written straight into the output,
    // from headStart on; a count rewrites it from the remembered head.
    bool inHead = false;
    std::size_t headStart = 0;
    std::string remembered;
    const auto* bytes = reinterpret_cast<const unsigned char*>(scrambled.data());
    char* w = nullptr;
    // One expanded byte through the head machine.
    auto headByte = [&](char x) {
        if (x == '#') {
            *w++ = '#'; // a head cut short by the next entry keeps what it collected
            inHead = true;
            headStart = static_cast<std::size_t>(w - buffer.Base());
        } else if (x == '/') {
            if (inHead)
                remembered.assign(buffer.Base() + headStart, w);
            else
                remembered.clear(); // nothing was collected since the last head ended
            *w++ = '/';
            inHead = false;
        } else if (!inHead) {
            *w++ = x;
        } else if (x == '0') {
            // No shared prefix.
        } else if (x >= '1' && x <= '9') {
            const std::size_t n = std::min(static_cast<std::size_t>(x - '0'), remembered.size());
            w = buffer.Base() + headStart;
            std::memcpy(w, remembered.data(), n);
            w += n;
            remembered.clear();
        } else {
            *w++ = x;
        }
    };
    for (std::size_t blockStart = 0; blockStart < scrambled.size(); blockStart += kBlock) {
        const std::size_t blockEnd = std::min(scrambled.size(), blockStart + kBlock);
        w = buffer.Reserve((blockEnd - blockStart) * kMaxExpansion + kSlack);
        std::size_t i = blockStart;
        while (i < blockEnd) {
            // Up to the next byte that meets the head machine, bytes expand as they stand, in a body
            // and in a head alike.
            i = ExpandSpan(table, bytes, i, blockEnd, inHead ? kStopsHead : kStopsBody, mode, w);
            if (i == blockEnd)
                break;
            // Every byte that stops a span stands for itself (checked when the table is made).
            const ExpansionStep& step = table.steps[mode][bytes[i++]];
            mode = step.next;
            headByte(step.bytes[0]);
        }
        buffer.Commit(w);
    }
    buffer.Finish();
    StoreMode(mode, state);
}

void AppendEntries(std::string_view decoded, TextStoreSink& store) { store.AppendText(ExpandFrontCodedHeads(decoded)); }

int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder)
{
    TextExpansionState state; // once for all files: Tamil mode, literal flag clear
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
