// The word-list builder: lexicon parsing, placement into the thirteen files, token coding.
#include "tools/WordListBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "datafiles/DataFile.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

// (kind, category) -> marker; the inverse of the loader's marker table.
struct Marker {
    int kind;
    int category;
    char c;
};
constexpr Marker kMarkers[] = {
    {2, 9, '!'},  {1, 44, '&'}, {1, 50, ')'}, {1, 25, '*'}, {0, 3, '+'},  {1, 55, '.'},  {9, 0, '/'},
    {0, 0, '0'},  {0, 2, ':'},  {0, 1, ';'},  {0, 6, '<'},  {0, 7, '>'},  {11, 5, '?'},  {1, 10, 'A'},
    {1, 11, 'B'}, {1, 12, 'C'}, {1, 14, 'D'}, {1, 15, 'E'}, {1, 16, 'F'}, {1, 21, 'G'},  {1, 22, 'H'},
    {1, 23, 'I'}, {1, 24, 'J'}, {1, 31, 'K'}, {2, 0, 'M'},  {2, 1, 'N'},  {2, 99, 'P'},  {3, 0, 'Q'},
    {3, 1, 'R'},  {4, 0, 'S'},  {4, 1, 'T'},  {4, 2, 'U'},  {5, 0, 'V'},  {5, 1, 'W'},   {5, 2, 'X'},
    {0, 99, 'Y'}, {1, 32, 'Z'}, {1, 66, '['}, {1, 88, ']'}, {1, 77, '{'}, {1, 99, '}'},
};

// Categories 1 to 9 of kind 1 map straight to their digit, so (1, 4) gives '4'. Other pairs are
// looked up in kMarkers, where (0, 0) takes '0'. A pair found in neither place gives '\0', which
// BuildWordListFiles tests as false and refuses.
char MarkerOf(int kind, int category) {
    if (kind == 1 && category >= 1 && category <= 9) return static_cast<char>('0' + category);
    for (const Marker& m : kMarkers) {
        if (m.kind == kind && m.category == category) return m.c;
    }
    return '\0';
}

// Longer sequences first, so that "G`G" is not taken apart.
constexpr std::pair<const char*, char> kAbbreviations[] = {
    {"G`G", '?'}, {"A`A", '~'}, {"I`I", '|'}, {"E`E", '+'}, {"H`H", '$'}, {"EA", '!'}, {"CG", '#'},
    {"EJ", '%'},  {"EL", '&'},  {"CL", '('},  {"CI", '*'},  {"EI", '-'},  {"EG", '='}, {"CA", '^'},
};

// Scans from the left, takes the first table entry that fits at i and goes on behind it, so
// "G`GEA" becomes "?!". A character that starts no sequence is copied unchanged. Near the end
// substr gives a shorter piece, which cannot equal a longer sequence.
std::string Abbreviate(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool done = false;
        for (const auto& [seq, c] : kAbbreviations) {
            std::string_view s(seq);
            if (text.substr(i, s.size()) == s) {
                out += c;
                i += s.size();
                done = true;
                break;
            }
        }
        if (!done) out += text[i++];
    }
    return out;
}

// Changes only 'a' to 'z'; '`' and the byte 1 stay. Letter and sign places alternate in letter
// codes, so position still tells them apart once both are capitals.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The front-coding character and the characters after the shared prefix (at most 9 shared).
std::string FrontCode(const std::string& text, const std::string& previous, std::string& rest) {
    // The limit of 9 keeps the count in one letter: 1 gives 'A', 9 gives 'I', and 'Z' means
    // nothing shared. "ABCD" after "ABX" shares two characters and gives 'B' with the rest "CD".
    size_t k = 0;
    while (k < 9 && k < text.size() && k < previous.size() && text[k] == previous[k]) ++k;
    rest = text.substr(k);
    return std::string(1, k == 0 ? 'Z' : static_cast<char>('A' + k - 1));
}

// Consonants, independent vowels and lone signs only: passed-through characters could collide
// with commas, abbreviations and markers.
bool IsCodable(const std::string& codes) {
    // Codes come in pairs, so an odd length is refused and the loop tests the first character of
    // each pair. An empty word is refused too, because FileOf reads the last character.
    if (codes.empty() || codes.size() % 2) return false;
    for (size_t i = 0; i < codes.size(); i += 2) {
        char c = codes[i];
        if (!((c >= 'A' && c <= 'X') || c == '@' || c == 1)) return false;
    }
    return true;
}

bool EndsWith(const std::string& s, std::string_view tail) { return s.ends_with(tail); }

// The file position of a word in the sorted list: the three files with a two-letter ending take
// theirs, and the other words ending in '`' fall before, between or after those runs.
int FileOf(const std::string& w) {
    // These three tests must precede the general '`' test, since their endings also end in '`'.
    // Files 0, 2, 4 and 6 fill the gaps around them, so file numbers rise in from-the-end order,
    // which the load-back proof depends on.
    if (EndsWith(w, "aJ`")) return 1;
    if (EndsWith(w, "aM`")) return 3;
    if (EndsWith(w, "cR`")) return 5;
    if (EndsWith(w, "`")) {
        if (CompareFromEnd(w, "aJ`", 0) < 0) return 0;
        if (CompareFromEnd(w, "aM`", 0) < 0) return 2;
        if (CompareFromEnd(w, "cR`", 0) < 0) return 4;
        return 6;
    }
    switch (w.back()) {
        case 'a': return 7;
        case 'b': return 8;
        case 'c': return 9;
        case 'e': return 11;
        default: break;
    }
    // Only 'd' lies between 'c' and 'e', so file 10 holds that ending alone. As signed values,
    // bytes from 0x80 up are negative; they reach the final -1, as do characters below 'a' other
    // than '`'.
    if (static_cast<signed char>(w.back()) < 'e' && static_cast<signed char>(w.back()) > 'c') return 10;
    if (static_cast<signed char>(w.back()) > 'e') return 12;
    return -1;
}

std::string Where(const std::string& fileName, int line) { return fileName + ":" + std::to_string(line) + ": "; }

}  // namespace

bool ParseLexicon(std::string_view text, const std::string& fileName, std::vector<LexiconEntry>& entries,
                  std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before the line is split, so a '#' also ends a word it touches. A
        // line with nothing left is skipped but still counted in number.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string word;
        std::string kind;
        if (!(fields >> word)) continue;
        LexiconEntry entry;
        entry.line = number;
        UnicodeToCodesResult codes = UnicodeToCodes(word);
        if (!codes.ok) {
            error = Where(fileName, number) + codes.error;
            return false;
        }
        // The program hands the analyser a typed word as it reads the word's font text; where that
        // reading differs from the spelling (the two glyphs of "ஔ" before a prefix sign), store the reading.
        entry.codes = FontTextToCodes(CodesToTabFontText(codes.codes));
        if (!IsCodable(entry.codes)) {
            error = Where(fileName, number) + "\"" + word + "\" holds a character the word lists cannot store";
            return false;
        }
        if (!(fields >> kind)) {
            error = Where(fileName, number) + "kind missing";
            return false;
        }
        // An appended form takes no numbers: its kind and category stay 0, and the builder does
        // not use them.
        if (kind == "appended") {
            entry.appendedForm = true;
        } else {
            try {
                size_t used = 0;
                entry.kind = std::stoi(kind, &used);
                // stoi stops at the first character it cannot use, so "1x" would pass as 1;
                // comparing used (1) with the length (2) catches that. Text without a number, or a
                // number too large for int, makes stoi throw, and one handler gives the same
                // message for all these cases.
                if (used != kind.size()) throw std::invalid_argument(kind);
                std::string category;
                if (!(fields >> category)) throw std::invalid_argument("category");
                entry.category = std::stoi(category, &used);
                if (used != category.size()) throw std::invalid_argument(category);
            } catch (const std::exception&) {
                error = Where(fileName, number) + "expected \"<word> <kind> <category>\" or \"<word> appended\"";
                return false;
            }
        }
        std::string extra;
        if (fields >> extra) {
            error = Where(fileName, number) + "unexpected \"" + extra + "\"";
            return false;
        }
        // Entries are added to what the caller passed in, and after a failure the lines before the
        // bad one remain there.
        entries.push_back(std::move(entry));
    }
    return true;
}

bool BuildWordListFiles(const std::vector<LexiconEntry>& entries, const std::string& fileName,
                        WordListFileSet& out, std::string& error) {
    std::vector<LexiconEntry> words;
    std::vector<LexiconEntry> forms;
    for (const LexiconEntry& e : entries) (e.appendedForm ? forms : words).push_back(e);
    auto fromEnd = [](const LexiconEntry& a, const LexiconEntry& b) {
        return CompareFromEnd(a.codes, b.codes, 0) < 0;
    };
    // Front coding gains from this order, and the loaded table is later checked against it. A
    // stable sort keeps words with equal codes in lexicon order; the proof sorts the same way, so
    // such words still pair up.
    std::stable_sort(words.begin(), words.end(), fromEnd);
    std::stable_sort(forms.begin(), forms.end(), fromEnd);

    // Holds pointers into words, so words must not be sorted or grown once placing begins. Placing
    // in sorted order keeps each file's list sorted too.
    std::array<std::vector<const LexiconEntry*>, kWordListFiles> placed;
    for (size_t i = 0; i < words.size(); ++i) {
        const LexiconEntry& e = words[i];
        if (i > 0 && words[i - 1].codes == e.codes && words[i - 1].kind == e.kind && words[i - 1].category == e.category) {
            error = Where(fileName, e.line) + "repeats line " + std::to_string(words[i - 1].line);
            return false;
        }
        if (!MarkerOf(e.kind, e.category)) {
            error = Where(fileName, e.line) + "no word-list marker for kind " + std::to_string(e.kind) + ", category " +
                    std::to_string(e.category);
            return false;
        }
        // "BfBf" alone passes because of the length test; "BfBfAa" is refused.
        if (e.codes.size() > 4 && e.codes.starts_with("BfBf")) {
            error = Where(fileName, e.line) + "the loader drops words beginning with two \"Bf\"";
            return false;
        }
        int f = FileOf(e.codes);
        // The file implies the ending, which is not stored, so at least one character must remain
        // before it. A position of -1 is kept from indexing the table.
        std::string_view ending = f < 0 ? "" : g_apszWordListEndings[f];
        if (f < 0 || e.codes.size() <= ending.size()) {
            error = Where(fileName, e.line) + "no word-list file holds a word with this ending";
            return false;
        }
        placed[static_cast<size_t>(f)].push_back(&e);
    }
    for (int f = 0; f < kWordListFiles; ++f) {
        std::string& file = out.files[static_cast<size_t>(f)];
        file.clear();
        if (placed[static_cast<size_t>(f)].empty()) {
            error = fileName + ": no word for " + g_apszWordListFiles[f] + " (words ending in \"" +
                    g_apszWordListEndings[f] + "\" in its range); the program would report it missing";
            return false;
        }
        const std::string_view ending = g_apszWordListEndings[f];
        // Starts empty for each file, so the first word gets 'Z' and does not depend on the file
        // before.
        std::string previous;
        for (const LexiconEntry* e : placed[static_cast<size_t>(f)]) {
            // Sorting puts words with the same final letters side by side; reversing what precedes
            // the ending turns these into shared beginnings for FrontCode. With the ending "aJ`",
            // "AaJ`" leaves "A", and "CbAaJ`" leaves "CbA", which becomes "ABC". Coded after "A",
            // it shares one character, so with kind 1 and category 5 it is written "ABC5,": 'A'
            // for the shared character, then "BC", then the marker.
            std::string core = e->codes.substr(0, e->codes.size() - ending.size());
            std::reverse(core.begin(), core.end());
            // Must come before abbreviation, because the sequences in kAbbreviations are in
            // capitals.
            std::string text = Upper(core);
            std::string rest;
            const std::string front = FrontCode(text, previous, rest);
            // Only the rest is abbreviated, so the shared count refers to plain characters, and a
            // sequence split by the shared prefix stays spelled out. The marker stands last before
            // the comma, which sets a marker '?' apart from the abbreviation '?'.
            file += front + Abbreviate(rest) + MarkerOf(e->kind, e->category) + ",";
            previous = text;
        }
        file += "\n";
    }
    out.appendedForms.clear();
    std::string previous;
    for (size_t i = 0; i < forms.size(); ++i) {
        if (i > 0 && forms[i - 1].codes == forms[i].codes) {
            error = Where(fileName, forms[i].line) + "repeats line " + std::to_string(forms[i - 1].line);
            return false;
        }
        std::string text = Upper(forms[i].codes);
        std::string rest;
        // Forms are coded whole and in reading order: no reversal, no ending removed, no
        // abbreviation and no marker. Without any forms the file is a lone line end.
        const std::string front = FrontCode(text, previous, rest);
        out.appendedForms += front + rest + ",";
        previous = text;
    }
    out.appendedForms += "\n";
    return true;
}

bool BuildWordListsFromLexicon(const std::filesystem::path& lexicon, const std::filesystem::path& folder,
                               std::string& error) {
    std::string text;
    if (!ReadWholeFile(lexicon.string(), text)) {
        error = lexicon.string() + ": cannot be read";
        return false;
    }
    std::vector<LexiconEntry> entries;
    WordListFileSet files;
    const std::string name = lexicon.filename().string();
    // Nothing is written until the whole lexicon has been parsed and coded, so an error in it
    // leaves the folder untouched.
    if (!ParseLexicon(text, name, entries, error) || !BuildWordListFiles(entries, name, files, error)) return false;
    std::filesystem::create_directories(folder);
    for (int f = 0; f < kWordListFiles; ++f) {
        // The temporary stream closes at the end of the statement, before the loader opens the
        // file. Binary mode keeps "\n" a single byte.
        std::ofstream(folder / g_apszWordListFiles[f], std::ios::binary) << files.files[static_cast<size_t>(f)];
    }
    std::ofstream(folder / kAppendedFormFile, std::ios::binary) << files.appendedForms;

    // Proof: the loader gives back every word with its kind and category, in from-the-end order.
    CWordTable table(0);
    // A true result means failure here, unlike the other calls in this function.
    if (table.LoadWordListFiles(folder)) {
        error = folder.string() + ": a written word-list file does not load";
        return false;
    }
    std::vector<const LexiconEntry*> expected;
    for (const LexiconEntry& e : entries) {
        if (!e.appendedForm) expected.push_back(&e);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const LexiconEntry* a, const LexiconEntry* b) {
        return CompareFromEnd(a->codes, b->codes, 0) < 0;
    });
    // The counts are compared first, so the loop cannot index past the end of expected.
    bool same = table.Count() == static_cast<int>(expected.size());
    for (int i = 0; same && i < table.Count(); ++i) {
        const WordEntry& got = table.Entry(i);
        const LexiconEntry& want = *expected[static_cast<size_t>(i)];
        same = got.pszWord == want.codes && got.nKind == want.kind && got.nCategory == want.category;
        if (!same) error = Where(name, want.line) + "does not load back as written";
    }
    // A mismatch in the loop sets its own message, so an empty error leaves only the count as the
    // cause.
    if (!same && error.empty()) error = folder.string() + ": the loaded word count differs";
    return same;
}
