// Decoding the dictionary text files into the text store.
#include "dictionary/TextStore.h"

#include "dictionary/DataFile.h"
#include "dictionary/TextStoreTables.h"

// Turns scrambled dictionary files into one run of entry text in the store. LoadDictionaryText
// reads each file in a fixed order, ExpandDictionaryBytes replaces phrase and letter bytes by
// their longer text, and AppendEntries restores shortened heads before the store gets the result.
// The expansion must come first, since heads are counted in expanded bytes. The expansion state
// runs on from file to file, while the remembered head starts empty in each.
std::string DictionaryFileName(int number) { return "File" + std::to_string(number) + ".txt"; }

void ExpandDictionaryBytes(std::string_view plain, TextExpansionState& state, std::string& out)
{
    out.reserve(out.size() + plain.size() + plain.size() / 2);
    for (const char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        // English mode ends at '@' or '#', which is still written; bLiteral keeps its value
        // meanwhile, even at that '@'.
        if (state.bEnglish) {
            if (c == '@' || c == '#') {
                state.bEnglish = false;
                out.push_back(ch);
            } else if (c >= kFirstPhraseByte && c < kFirstPhraseByte + kEnglishPhraseCount) {
                out.append(g_aEnglishPhrases[c - kFirstPhraseByte]);
            } else {
                out.push_back(ch);
            }
            continue;
        }
        if (c >= 128) {
            out.push_back(ch);
        } else if (c == '$') {
            state.bEnglish = true;
            out.push_back(ch);
        } else if (c == '/') {
            state.bLiteral = true;
            out.push_back(ch);
        } else if (c == '@') {
            state.bLiteral = false;
            out.push_back(ch);
        } else if (state.bLiteral) {
            // Tested after the mode bytes, so '$', '/' and '@' still switch modes inside literal
            // text.
            out.push_back(ch);
        } else if (const int cluster = GlyphClusterOfLetter(c); cluster >= 0) {
            // A cluster is exactly three bytes, copied by count and not up to a terminator.
            out.append(reinterpret_cast<const char*>(g_aGlyphClusters[cluster]), 3);
        } else {
            out.push_back(ch);
        }
    }
}

std::string ExpandFrontCodedHeads(std::string_view decoded)
{
    std::string out;
    out.reserve(decoded.size() + decoded.size() / 8);
    bool inHead = false;
    std::string head;
    std::string remembered;
    for (const char c : decoded) {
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
            // The finished head becomes the one the next count copies from. A '/' outside a head
            // leaves it empty.
            remembered.swap(head);
            head.clear();
        } else if (!inHead) {
            out.push_back(c);
        } else if (c == '0') {
            // No shared prefix.
        } else if (c >= '1' && c <= '9') {
            const std::size_t n = static_cast<std::size_t>(c - '0');
            // The digit counts bytes shared with the previous head: after "#abcd/", "#3xy/" gives
            // "abc" and then "xy", so "#abcxy/". A count beyond the remembered length takes all of
            // it.
            head.assign(remembered, 0, n < remembered.size() ? n : remembered.size());
            remembered.clear();
        } else {
            head.push_back(c);
        }
    }
    if (inHead)
        out.append(head);
    return out;
}

void AppendEntries(std::string_view decoded, TextStoreSink& store) { store.AppendText(ExpandFrontCodedHeads(decoded)); }

int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder)
{
    TextExpansionState state; // once for all files: Tamil mode, literal flag clear
    std::string plain;
    std::string expanded;
    int appended = 0;
    for (const int number : kDictionaryFileReadOrder) {
        std::string path = DictionaryFileName(number);
        if (!folder.empty())
            path = std::string(folder) + "/" + path;
        if (!ReadScrambledFile(path, plain)) {
            if (report)
                report("File not Found");
            // Later files are not tried; the text already appended stays in the store, and the
            // returned count tells how many files that was.
            break;
        }
        // ExpandDictionaryBytes appends, so without this the previous file's text would be stored
        // again.
        expanded.clear();
        ExpandDictionaryBytes(plain, state, expanded);
        AppendEntries(expanded, store);
        ++appended;
    }
    return appended;
}
