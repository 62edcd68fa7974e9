// Dictionary encoder: simulates the loaders' state (mode, literal flag, remembered head and word) and
// writes the shortest form it finds that decodes back to the input.
#include "tools/DictionaryEncoder.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "browser/LetterRows.h"
#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "datafiles/TextStoreTables.h"

namespace dictbuild {
namespace {

constexpr std::size_t kMaxCount = 9; // counts and back-references are single characters

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The backslash is escaped too, so an escape in a message can't be confused with input text: byte
// 0xA2 prints as \xA2 and a backslash as \x5C.
std::string Printable(std::string_view s)
{
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 32 && c < 127 && c != '\\') {
            out.push_back(ch);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

// The result is a view into markup and lives no longer than it. "#ab/cd" gives "ab" (slash at 3,
// so two bytes from 1). Without a "/" everything after the "#" counts as the head, and text not
// starting with "#" gives an empty view.
std::string_view HeadOf(std::string_view markup)
{
    if (markup.empty() || markup[0] != '#')
        return {};
    const std::size_t slash = markup.find('/');
    return slash == std::string_view::npos ? markup.substr(1) : markup.substr(1, slash - 1);
}

std::string Describe(const SourceEntry& entry, std::string_view what)
{
    std::string msg = entry.strLabel.empty() ? std::string("entry") : entry.strLabel;
    if (entry.strMarkup.empty() || entry.strMarkup[0] != '#') {
        msg += ": text before the first entry: ";
    } else {
        msg += ": entry \"";
        // The head is cut to 60 bytes before escaping, so the cut can't split an escape.
        msg += Printable(HeadOf(entry.strMarkup).substr(0, 60));
        msg += "\": ";
    }
    msg += what;
    return msg;
}

std::size_t CommonPrefix(std::string_view a, std::string_view b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// Cluster bytes -> the letter that stands for them.
const std::map<std::string, char>& ClusterLetters()
{
    // Built on the first call and kept for the rest of the run. If two clusters had the same
    // bytes, emplace would keep the letter of the lower index.
    static const std::map<std::string, char> letters = [] {
        std::map<std::string, char> m;
        for (int i = 0; i < kGlyphClusterCount; ++i)
            m.emplace(std::string(reinterpret_cast<const char*>(g_aGlyphClusters[i]), 3), GlyphClusterLetter(i));
        return m;
    }();
    return letters;
}

// The cluster letter for the three bytes at text[i], or 0.
char ClusterAt(std::string_view text, std::size_t i)
{
    // Cheap test before the lookup, which has to build a string. Only clusters whose middle byte
    // is 0xA2 can be found here.
    if (i + 3 > text.size() || static_cast<unsigned char>(text[i + 1]) != 0xA2)
        return 0;
    const auto& m = ClusterLetters();
    const auto it = m.find(std::string(text.substr(i, 3)));
    return it == m.end() ? 0 : it->second;
}

// Phrase numbers by first byte, longest first.
const std::array<std::vector<int>, 256>& PhrasesByFirstByte()
{
    static const std::array<std::vector<int>, 256> table = [] {
        std::array<std::vector<int>, 256> t;
        for (int p = 0; p < kEnglishPhraseCount; ++p)
            t[static_cast<unsigned char>(g_aEnglishPhrases[p][0])].push_back(p);
        // Longest first lets PhraseAt stop at its first match; the stable sort keeps the lower
        // number first among phrases of equal length.
        for (auto& list : t)
            std::stable_sort(list.begin(), list.end(), [](int a, int b) {
                return g_aEnglishPhrases[a].size() > g_aEnglishPhrases[b].size();
            });
        return t;
    }();
    return table;
}

// The longest phrase at text[i]: its number, or -1.
int PhraseAt(std::string_view text, std::size_t i)
{
    for (const int p : PhrasesByFirstByte()[static_cast<unsigned char>(text[i])]) {
        const std::string_view phrase = g_aEnglishPhrases[p];
        // Near the end of the text substr returns fewer bytes, so a phrase that would run past the
        // end fails to match.
        if (text.substr(i, phrase.size()) == phrase)
            return p;
    }
    return -1;
}

// Encodes one file's entries. The front-coding state starts afresh; the expansion state carries.
class FileEncoder {
public:
    explicit FileEncoder(TextExpansionState& state) : m_state(state) {}

    // Entries must be added in file order, because each one is coded against the head and the
    // modes left by the one before. After a failure the encoder may hold half an entry's changes
    // and its bytes are not usable.
    bool AddEntry(const SourceEntry& entry, std::string& error)
    {
        const std::string_view text = entry.strMarkup;
        for (const char ch : text) {
            if (!IsEmittableByte(static_cast<unsigned char>(ch))) {
                error = Describe(entry, ch == '\r' ? "holds a CR byte" : ch == '\0' ? "holds a NUL byte" : "holds a 0x1A byte");
                return false;
            }
        }
        // Front coding: the heads, as the head expander sees them.
        std::string coded;
        coded.reserve(text.size());
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '#') {
                const std::size_t slash = text.find('/', i + 1);
                const std::size_t next = text.find('#', i + 1);
                // A "#" found before the next "/" means that this head was never closed.
                if (slash == std::string_view::npos || (next != std::string_view::npos && next < slash)) {
                    error = Describe(entry, "head without its \"/\"");
                    return false;
                }
                const std::string_view head = text.substr(i + 1, slash - i - 1);
                for (const char h : head) {
                    if (IsDigit(h)) {
                        error = Describe(entry, "digit in a head (a digit there is read as a count)");
                        return false;
                    }
                }
                coded.push_back('#');
                // The count is in bytes of the unpacked head, so it may end in the middle of a
                // three-byte cluster.
                std::size_t n = CommonPrefix(head, m_strRemembered);
                if (n > kMaxCount)
                    n = kMaxCount;
                // A count replaces n bytes with one digit, so a single shared byte would gain
                // nothing. With "abcdef" remembered, "abcxy" shares three bytes and becomes
                // "#3xy/"; a repeated "abcdef" becomes "#6/".
                if (n >= 2) {
                    coded.push_back(static_cast<char>('0' + n));
                    coded.append(head.substr(n));
                } else {
                    coded.append(head);
                }
                coded.push_back('/');
                // The full head is remembered, not its shortened form, since the next count refers
                // to the full text.
                m_strRemembered.assign(head);
                i = slash + 1;
                continue;
            }
            if (c == '/')
                m_strRemembered.clear(); // a "/" in a body ends an empty head
            coded.push_back(c);
            ++i;
        }
        // Front coding has to come before this step because decoding runs the other way round:
        // ExpandDictionaryBytes first, then AppendEntries.
        return Compress(entry, coded, error);
    }

    std::string m_strBytes; // plain (unscrambled) file bytes

private:
    // The inverse of the expansion: clusters in Tamil runs, phrases in English runs.
    bool Compress(const SourceEntry& entry, std::string_view text, std::string& error)
    {
        std::string& out = m_strBytes;
        std::size_t i = 0;
        while (i < text.size()) {
            const char ch = text[i];
            const auto c = static_cast<unsigned char>(ch);
            // In an English run only "@" and "#" end the run, and they are written out like other
            // bytes. An "@" that ends the run does not touch bLiteral; only an "@" met outside
            // English clears it.
            if (m_state.bEnglish) {
                if (c == '@' || c == '#') {
                    m_state.bEnglish = false;
                } else if (c >= kFirstPhraseByte && c < kFirstPhraseByte + kEnglishPhraseCount) {
                    // A raw byte in the phrase range would come back as a whole phrase, so it is
                    // refused instead of being written.
                    error = Describe(entry, "byte " + std::to_string(c) + " in an English run (it stands for a phrase there)");
                    return false;
                } else if (const int p = PhraseAt(text, i); p >= 0) {
                    // The match is greedy: the longest phrase at this position is taken without
                    // trying whether a shorter one would lead to a better split further on.
                    out.push_back(static_cast<char>(kFirstPhraseByte + p));
                    i += g_aEnglishPhrases[p].size();
                    continue;
                }
                out.push_back(ch);
                ++i;
                continue;
            }
            if (c >= 128) {
                // While bLiteral is set, letters stand for themselves. Clusters must then stay as
                // their three bytes, and raw letters pass the check below.
                if (!m_state.bLiteral) {
                    if (const char letter = ClusterAt(text, i)) {
                        out.push_back(letter);
                        i += 3;
                        continue;
                    }
                }
            } else if (c == '$') {
                m_state.bEnglish = true;
            } else if (c == '/') {
                // The literal stretch lasts from here to the next "@" outside English, so a plain
                // letter right after the head, as in "#head/N@", is accepted.
                m_state.bLiteral = true;
            } else if (c == '@') {
                m_state.bLiteral = false;
            } else if (!m_state.bLiteral && GlyphClusterOfLetter(c) >= 0) {
                error = Describe(entry, std::string("raw letter '") + ch + "' in a Tamil run (it stands for a glyph cluster there)");
                return false;
            }
            out.push_back(ch);
            ++i;
        }
        return true;
    }

    // Shared by the encoders of all files: a mode still open at the end of one file applies at the
    // start of the next. The referenced state must outlive this object.
    TextExpansionState& m_state;
    std::string m_strRemembered;
};

// Writes the headword index in its coded form, simulating the remembered word.
class IndexEncoder {
public:
    // Builds two strings in step: m_strBytes is the coded form for the file, m_strPlain the text
    // that decoding it must give back. The position is the offset of the entry's "#" in the text
    // store.
    bool AddHeadword(const SourceEntry& entry, std::string_view head, std::size_t position, std::string& error)
    {
        for (const char ch : head) {
            const auto c = static_cast<unsigned char>(ch);
            // These bytes have a meaning of their own in the index: the blank ends a word, the two
            // ranges hold the shared-prefix counts, and cluster letters expand to three bytes.
            if (c == ' ' || (c >= '!' && c <= '&') || (c >= '<' && c <= '?') || GlyphClusterOfLetter(c) >= 0) {
                error = Describe(entry, std::string("head byte '") + Printable(std::string_view(&ch, 1)) +
                                            "' cannot stand in the headword index");
                return false;
            }
        }
        std::size_t n = CommonPrefix(head, m_strRemembered);
        if (n > kMaxCount)
            n = kMaxCount;
        std::size_t i = 0;
        if (n >= 2) {
            // Counts 2 to 5 are written as '#', '$', '%', '&' and 6 to 9 as '<', '=', '>', '?'.
            // Digits are not used for counts here, since they begin the positions.
            m_strBytes.push_back(static_cast<char>(n <= 5 ? '!' + n : '<' + (n - 6)));
            i = n;
        }
        while (i < head.size()) {
            if (const char letter = ClusterAt(head, i)) {
                m_strBytes.push_back(letter);
                i += 3;
            } else {
                m_strBytes.push_back(head[i++]);
            }
        }
        m_strBytes.push_back(' ');
        // Heads never begin with a digit, so each becomes the remembered word; positions never do.
        m_strRemembered.assign(head);
        m_strBytes += std::to_string(position);
        m_strBytes.push_back(' ');
        m_strPlain.append(head);
        m_strPlain.push_back(' ');
        m_strPlain += std::to_string(position);
        m_strPlain.push_back(' ');
        return true;
    }

    std::string m_strBytes = " "; // the index opens with a blank so that padded keys find its first head
    std::string m_strPlain = " ";

private:
    std::string m_strRemembered;
};

} // namespace

bool IsEmittableByte(unsigned char c)
{
    for (unsigned char r : kDataFileReservedBytes)
        if (c == r)
            return false;
    return true;
}

std::vector<SourceEntry> SplitTextStore(std::string_view store, std::string_view sourceName)
{
    std::vector<SourceEntry> entries;
    std::size_t line = 1;
    std::size_t start = 0;
    std::size_t startLine = 1;
    auto flush = [&](std::size_t end) {
        if (end > start)
            entries.push_back({std::string(store.substr(start, end - start)),
                               std::string(sourceName) + ":" + std::to_string(startLine)});
    };
    for (std::size_t i = 0; i < store.size(); ++i) {
        if (store[i] == '#' && i > 0) {
            flush(i);
            start = i;
            startLine = line;
        }
        if (store[i] == '\n')
            ++line;
    }
    flush(store.size());
    return entries;
}

// Works in two passes: the entries are first sorted into rows, then the rows are encoded in store
// order. When it returns false, out may be partly filled.
bool EncodeDictionary(const std::vector<SourceEntry>& entries, EncodedDictionary& out, std::string& error)
{
    out = EncodedDictionary{};
    // Entries of each row, in input order.
    std::array<std::vector<const SourceEntry*>, kLetterRowCount> rows;
    // Entries that come before the first head with a recognised letter land in the row stored
    // first.
    int row = kLetterRowStoreOrder[0];
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const SourceEntry& entry = entries[k];
        if (entry.strMarkup.empty())
            continue;
        if (entry.strMarkup[0] != '#') {
            if (k != 0 || entry.strMarkup.find('#') != std::string::npos) {
                error = Describe(entry, "does not begin with \"#\"");
                return false;
            }
        } else if (entry.strMarkup.find('#', 1) != std::string::npos) {
            // One head per entry is required because the row is chosen, and the index position
            // recorded, once per entry.
            error = Describe(entry, "holds a second \"#\" (split the store into entries first)");
            return false;
        } else if (const int r = LetterRowOfTabText(HeadOf(entry.strMarkup)); r != kNoLetterRow) {
            row = r;
        }
        // Holds pointers into the caller's vector, which must stay unchanged until the encoding is
        // done.
        rows[row].push_back(&entry);
    }

    // Declared outside the loop so that the modes run on from file to file, just as
    // VerifyEncodedDictionary keeps one state over all files.
    TextExpansionState state;
    IndexEncoder index;
    // The order matters twice: it fixes the positions in the store and the mode each file starts
    // in. It has to agree with kDictionaryFileReadOrder, the order in which the files are decoded.
    for (const int r : kLetterRowStoreOrder) {
        FileEncoder file(state);
        for (const SourceEntry* entry : rows[r]) {
            // Taken before the entry is appended, so it points at the entry's own "#".
            const std::size_t position = out.strTextStore.size();
            if (!file.AddEntry(*entry, error))
                return false;
            // The store is put together row by row, so it can differ in order from the input
            // entries.
            out.strTextStore += entry->strMarkup;
            const std::string_view head = HeadOf(entry->strMarkup);
            // Leading text and entries with an empty head are stored but get no index entry.
            if (!head.empty() && !index.AddHeadword(*entry, head, position, error))
                return false;
        }
        out.aFiles[DictionaryFileOfRow(r) - 1] = ScrambleBytes(file.m_strBytes);
        out.aEntryCount[DictionaryFileOfRow(r) - 1] = rows[r].size();
    }
    out.strIndexFile = ScrambleBytes(index.m_strBytes);
    out.strHeadwordIndex = std::move(index.m_strPlain);
    return true;
}

bool EncodeTextStore(std::string_view store, std::string_view sourceName, EncodedDictionary& out, std::string& error)
{
    return EncodeDictionary(SplitTextStore(store, sourceName), out, error);
}

bool VerifyEncodedDictionary(const EncodedDictionary& dict, std::string& error)
{
    TextExpansionState state;
    StringTextStore store;
    std::string expanded;
    for (const int number : kDictionaryFileReadOrder) {
        std::string plain = ApplyTextModeRules(dict.aFiles[number - 1]);
        // Compared before descrambling, so that bytes lost to text-mode reading are reported for
        // the file concerned and not as a puzzling difference later.
        if (plain.size() != dict.aFiles[number - 1].size()) {
            error = DictionaryFileName(number) + ": text-mode reading would change the scrambled bytes";
            return false;
        }
        DescrambleInPlace(plain);
        // Only the buffer is emptied for each file; state and store carry on across the loop.
        expanded.clear();
        ExpandDictionaryBytes(plain, state, expanded);
        AppendEntries(expanded, store);
    }
    if (store.Text() != dict.strTextStore) {
        // The common length is the offset of the first differing byte, or the length of the
        // shorter text if one is the beginning of the other.
        const std::size_t at = CommonPrefix(store.Text(), dict.strTextStore);
        error = "the text files decode differently from the store at position " + std::to_string(at);
        return false;
    }
    std::string plainIndex = ApplyTextModeRules(dict.strIndexFile);
    if (plainIndex.size() != dict.strIndexFile.size()) {
        error = std::string(kHeadwordIndexFileName) + ": text-mode reading would change the scrambled bytes";
        return false;
    }
    DescrambleInPlace(plainIndex);
    if (DecodeHeadwordIndex(plainIndex) != dict.strHeadwordIndex) {
        error = "the headword index decodes differently";
        return false;
    }
    return true;
}

namespace {

bool WriteFile(const std::string& path, std::string_view bytes, std::string& error)
{
    // Binary mode keeps the scrambled bytes as they are, with no newline translation.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = path + ": cannot be written";
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and the result of closing counts too, because
    // buffered data may fail to reach the disk only then.
    if (std::fclose(f) != 0 || !ok) {
        error = path + ": write failed";
        return false;
    }
    return true;
}

} // namespace

// Stops at the first failure and leaves the files already written in place. The index goes last,
// so it is written only after all text files have succeeded.
bool WriteDictionaryFolder(const EncodedDictionary& dict, const std::string& folder, std::string& error)
{
    for (int number = 1; number <= kTextFileCount; ++number)
        if (!WriteFile(MakeStartFolderPath(folder, DictionaryFileName(number)), dict.aFiles[number - 1], error))
            return false;
    return WriteFile(MakeStartFolderPath(folder, kHeadwordIndexFileName), dict.strIndexFile, error);
}

} // namespace dictbuild
