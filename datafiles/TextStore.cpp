// Decoding the dictionary text files into the text store.
#include "datafiles/TextStore.h"

#include <algorithm>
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

// The expansion as a table: for each state (English, Tamil, Tamil with the literal flag) and byte, the
// bytes written and the next state. The loop then has no data-dependent branch.
enum ExpansionMode : unsigned char { kEnglish, kTamil, kTamilLiteral, kModeCount };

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
                if (mode == kEnglish) {
                    if (c == '@' || c == '#') {
                        step.next = kTamil; // the literal flag is restored below
                    } else if (c >= kFirstPhraseByte && c < kFirstPhraseByte + kEnglishPhraseCount) {
                        const std::string_view phrase = g_aEnglishPhrases[c - kFirstPhraseByte];
                        std::memcpy(step.bytes, phrase.data(), phrase.size());
                        step.length = static_cast<unsigned char>(phrase.size());
                    }
                } else if (c >= 128) {
                    // copied
                } else if (c == '$') {
                    step.next = kEnglish;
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
struct ScrambledExpansionTable {
    ExpansionStep steps[kModeCount][256];
    ScrambledExpansionTable()
    {
        const ExpansionTable& plain = GetExpansionTable();
        const auto& descramble = DescrambleTable();
        for (int mode = 0; mode < kModeCount; ++mode)
            for (int b = 0; b < 256; ++b)
                steps[mode][b] = plain.steps[mode][descramble[b]];
    }
};

const ScrambledExpansionTable& GetScrambledExpansionTable()
{
    static const ScrambledExpansionTable table;
    return table;
}

// Mode after a step; English mode keeps the literal flag aside and goes back to it.
inline void ApplyModeChange(const ExpansionStep& step, unsigned& mode, bool& literal)
{
    if (step.next == mode)
        return;
    if (mode != kEnglish)
        literal = step.next == kTamilLiteral || (step.next == kEnglish && literal);
    mode = step.next == kTamil && mode == kEnglish && literal ? unsigned{kTamilLiteral} : unsigned{step.next};
}

} // namespace

void ExpandDictionaryBytes(std::string_view plain, TextExpansionState& state, std::string& out)
{
    const ExpansionTable& table = GetExpansionTable();
    OutputBuffer buffer(out);
    constexpr std::size_t kBlock = 1 << 14;
    // English mode keeps the literal flag aside; leaving English mode goes back to it.
    bool literal = state.bLiteral;
    unsigned mode = state.bEnglish ? kEnglish : literal ? kTamilLiteral : kTamil;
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
            ApplyModeChange(step, mode, literal);
        }
        buffer.Commit(w);
    }
    buffer.Finish();
    state.bEnglish = mode == kEnglish;
    state.bLiteral = mode == kEnglish ? literal : mode == kTamilLiteral;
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
    bool literal = state.bLiteral;
    unsigned mode = state.bEnglish ? kEnglish : literal ? kTamilLiteral : kTamil;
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
            // Up to the next byte that changes the mode or meets the head machine, bytes expand as
            // they stand, in a body and in a head alike.
            const ExpansionStep* steps = table.steps[mode];
            if (!inHead) {
                for (; i < blockEnd; ++i) {
                    const ExpansionStep& step = steps[bytes[i]];
                    if (step.special)
                        break;
                    std::memcpy(w, step.bytes, kMaxExpansion);
                    w += step.length;
                }
            } else {
                for (; i < blockEnd; ++i) {
                    const ExpansionStep& step = steps[bytes[i]];
                    if (step.headStop)
                        break;
                    std::memcpy(w, step.bytes, kMaxExpansion);
                    w += step.length;
                }
            }
            if (i == blockEnd)
                break;
            const ExpansionStep& step = steps[bytes[i++]];
            ApplyModeChange(step, mode, literal);
            for (unsigned k = 0; k < step.length; ++k)
                headByte(step.bytes[k]);
        }
        buffer.Commit(w);
    }
    buffer.Finish();
    state.bEnglish = mode == kEnglish;
    state.bLiteral = mode == kEnglish ? literal : mode == kTamilLiteral;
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
