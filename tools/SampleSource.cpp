// The sample dictionary's source compiler: validation of the Unicode entry markup, conversion of its
// Tamil to TAB font text, letter-row order, and the settings and recent-word sources.
#include "tools/SampleSource.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <tuple>

#include "browser/LetterRows.h"
#include "datafiles/DataFile.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace samplesource {

namespace {

// Characters that end every run; the letters end Tamil runs too (they would be read as sense codes).
constexpr std::string_view kRunEnds = "~@#$%^&*_{}[]/";
// Markers the entry markup knows but that open no run the renderer shows.
constexpr std::string_view kUnknownMarkers = "&*_{}";

constexpr std::size_t kMaxHeadBytes = 50; // a word of the headword index holds at most 51 characters
// Counts words, not lines: comments and empty lines in the recent-word source do not use up the
// limit.
constexpr int kMaxRecentWords = 25;

bool IsRunEnd(char c) { return kRunEnds.find(c) != std::string_view::npos; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The Unicode character at offset of utf8 as "U+0B95 'க'" (or the byte when it is not valid UTF-8).
std::string DescribeCharacter(std::string_view utf8, std::size_t offset)
{
    // Callers pass on the converter's error offset unchecked, so an offset at or past the end is
    // answered here, before any byte is read.
    if (offset >= utf8.size())
        return "the end of the text";
    const auto b0 = static_cast<unsigned char>(utf8[offset]);
    unsigned cp = b0;
    std::size_t len = 1;
    // The lead byte gives the length, and each test also asks for that many bytes in the view, so
    // the loop below cannot read past its end.
    if (b0 >= 0xF0 && offset + 3 < utf8.size()) {
        len = 4;
        cp = b0 & 0x07;
    } else if (b0 >= 0xE0 && offset + 2 < utf8.size()) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xC0 && offset + 1 < utf8.size()) {
        len = 2;
        cp = b0 & 0x1F;
    }
    // Each following byte adds its low six bits. For E0 AE 95, cp starts at 0, becomes 0x2E, then
    // (0x2E << 6) | 0x15 = 0x0B95.
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[offset + k]) & 0x3F);
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", cp);
    std::string out = buf;
    // Control characters are named by number only, so a tab or line end does not break up the
    // message.
    if (cp >= 0x20 && cp != 0x7F)
        out += " '" + std::string(utf8.substr(offset, len)) + "'";
    return out;
}

// Validates and converts one entry; the first fault ends it, with the offset of the character at fault.
class EntryCompiler {
public:
    // Keeps views and a reference, not copies, so the entry text, file name and line marks must
    // outlive the compiler.
    EntryCompiler(std::string_view text, std::string_view fileName, const std::vector<LineMark>& lines)
        : m_text(text), m_fileName(fileName), m_lines(lines)
    {
    }

    // On failure the error gets "file:line: " in front of the message. The head fields of out may
    // be filled by then, but strMarkup and strLabel are set only on success.
    bool Compile(CompiledEntry& out, std::string& error)
    {
        if (!Run(out)) {
            error = Where(m_nErrorOffset) + m_strError;
            return false;
        }
        out.strMarkup = std::move(m_out);
        out.strLabel = std::string(m_fileName) + ":" + std::to_string(LineOf(0));
        return true;
    }

private:
    int LineOf(std::size_t offset) const
    {
        int line = m_lines.empty() ? 1 : m_lines.front().nLine;
        for (const LineMark& mark : m_lines)
            if (mark.nOffset <= offset)
                line = mark.nLine;
        return line;
    }
    std::string Where(std::size_t offset) const
    {
        return std::string(m_fileName) + ":" + std::to_string(LineOf(offset)) + ": ";
    }
    // Returns false so that a check can report and leave in one statement. Callers pass the false
    // straight up, which keeps the first fault's message from being overwritten. The offset counts
    // in m_text, not in the converted output.
    bool Fail(std::size_t offset, std::string message)
    {
        m_nErrorOffset = offset;
        m_strError = std::move(message);
        return false;
    }

    // Converts Tamil text at [begin, end) and appends it; ASCII letters there would be sense codes.
    bool Tamil(std::size_t begin, std::size_t end, std::string_view what)
    {
        // Letters are refused before conversion so that the message can explain the language mix.
        // PlainRun stops in front of letters, so this check matters for the head and for closed
        // runs.
        for (std::size_t k = begin; k < end; ++k)
            if (IsAsciiLetter(m_text[k]))
                return Fail(k, std::string("sense-code letter '") + m_text[k] + "' where " + std::string(what) +
                                   " was meant (sense codes stand only right after the head; write English in a \"$\" run)");
        const std::string_view run = m_text.substr(begin, end - begin);
        // The converter counts its error offset from the start of the run, so begin is added to
        // get the place in the entry, while the description reads the run with the offset as it
        // is.
        const auto converted = UnicodeToCodes(run);
        if (!converted.ok)
            return Fail(begin + converted.errorOffset,
                        "unconvertible character " + DescribeCharacter(run, converted.errorOffset) + " in " +
                            std::string(what));
        m_out += CodesToTabFontText(converted.codes);
        return true;
    }

    // Checks English text at [begin, end) (printable ASCII only) and appends it.
    bool English(std::size_t begin, std::size_t end, std::string_view what)
    {
        // Markers are printable ASCII and would pass here; PlainRun stops before them and closed
        // runs go through NoMarkers first. An empty range is accepted and appends nothing.
        for (std::size_t k = begin; k < end; ++k) {
            const auto c = static_cast<unsigned char>(m_text[k]);
            if (c < 0x20 || c > 0x7E)
                return Fail(k, "unconvertible character " + DescribeCharacter(m_text, k) + " in " + std::string(what) +
                                   " (English is written in ASCII)");
        }
        m_out.append(m_text.substr(begin, end - begin));
        return true;
    }

    // A run that goes to the next marker: Tamil (letters end it too) or English.
    bool PlainRun(std::size_t& i)
    {
        // A letter that stops a Tamil run is not a fault yet: i is left on it and the loop in Run
        // reports it. On failure i stays where it was.
        std::size_t k = i;
        while (k < m_text.size() && !IsRunEnd(m_text[k]) && !(m_bTamil && IsAsciiLetter(m_text[k])))
            ++k;
        if (m_bTamil ? !Tamil(i, k, "a Tamil run") : !English(i, k, "an English run"))
            return false;
        i = k;
        return true;
    }

    // The text of a closed run [begin, end): no marker may stand inside it.
    bool NoMarkers(std::size_t begin, std::size_t end, std::string_view allowed, std::string_view what)
    {
        // The allowed set lets a Tamil bracket keep its "~"; every other run end inside is
        // reported at its own place, not at the opening marker.
        for (std::size_t k = begin; k < end; ++k)
            if (IsRunEnd(m_text[k]) && allowed.find(m_text[k]) == std::string_view::npos)
                return Fail(k, std::string("marker \"") + m_text[k] + "\" inside " + std::string(what));
        return true;
    }

    // "%...^": an italic run to "^", then a run of the same language.
    bool ItalicRun(std::size_t& i)
    {
        // The first "^" closes the run, so italics do not nest. Another marker before it, as in
        // "%..[..]..^", is refused by NoMarkers at the "[".
        const std::size_t close = m_text.find('^', i + 1);
        if (close == std::string_view::npos)
            return Fail(i, "\"%\" run without its closing \"^\"");
        if (!NoMarkers(i + 1, close, "", "a \"%...^\" run"))
            return false;
        m_out += '%';
        if (m_bTamil ? !Tamil(i + 1, close, "a Tamil \"%...^\" run") : !English(i + 1, close, "an English \"%...^\" run"))
            return false;
        m_out += '^';
        // Text behind the "^" needs no new "@" or "$": m_bTamil is unchanged, so PlainRun reads it
        // in the same language.
        i = close + 1;
        return PlainRun(i);
    }

    // "[...]": bold; in Tamil "[word]", "[word~N]" or "[word~N tail]"; then a run of the same language.
    bool BracketRun(std::size_t& i)
    {
        const std::size_t close = m_text.find(']', i + 1);
        if (close == std::string_view::npos)
            return Fail(i, "\"[\" run without its closing \"]\"");
        // In Tamil every "~" passes this check, so the number and any second "~" must be examined
        // further down. In English a "~" already fails here.
        if (!NoMarkers(i + 1, close, m_bTamil ? "~" : "", "a \"[...]\" run"))
            return false;
        m_out += '[';
        if (!m_bTamil) {
            if (!English(i + 1, close, "an English \"[...]\" run"))
                return false;
        } else {
            // The search runs to the end of the entry, so it may find a "~" of a later bracket; a
            // position beyond close means this bracket has no number.
            const std::size_t tilde = m_text.find('~', i + 1);
            if (tilde == std::string_view::npos || tilde > close) {
                if (!Tamil(i + 1, close, "a Tamil \"[...]\" run"))
                    return false;
            } else {
                if (tilde == i + 1)
                    return Fail(tilde, "\"[~N]\" without the word it refers to");
                if (!Tamil(i + 1, tilde, "the word of a \"[word~N]\" run"))
                    return false;
                // After the loop k stands behind the digits, and k - tilde - 1 is their count:
                // "~12" gives 2 and passes, "~123" gives 3 and is refused, "~" alone gives 0.
                std::size_t k = tilde + 1;
                while (k < close && IsDigit(m_text[k]))
                    ++k;
                if (k == tilde + 1 || k - tilde - 1 > 2)
                    return Fail(tilde, "\"~\" in a \"[word~N]\" run needs a homonym number of one or two digits");
                if (k < close && m_text[k] != ' ')
                    return Fail(k, "a blank or \"]\" must follow the homonym number of a \"[word~N]\" run");
                // A "~" directly behind the digits has failed the blank test already; this finds
                // one further on in the tail.
                if (m_text.substr(k, close - k).find('~') != std::string_view::npos)
                    return Fail(k, "a second \"~\" in a \"[word~N]\" run");
                m_out += '~';
                m_out.append(m_text.substr(tilde + 1, k - tilde - 1));
                // The tail starts at k, on the blank itself, so the blank is converted with it and
                // the number stays separated from the text.
                if (k < close && !Tamil(k, close, "the tail of a \"[word~N tail]\" run"))
                    return false;
            }
        }
        m_out += ']';
        i = close + 1;
        return PlainRun(i);
    }

    // Reads the entry in one pass: head, optional homonym number, optional sense codes, then runs
    // until the end. m_out grows alongside, and the fields of out are filled as their parts are
    // recognised.
    bool Run(CompiledEntry& out)
    {
        if (m_text.empty() || m_text[0] != '#')
            return Fail(0, "an entry begins with \"#\"");
        std::size_t slash = 1;
        // The scan stops at the first run end of any kind, so a "/" that comes after another
        // marker does not count as the end of the head.
        while (slash < m_text.size() && !IsRunEnd(m_text[slash]))
            ++slash;
        if (slash >= m_text.size() || m_text[slash] != '/')
            return Fail(0, "a head without \"/\" (the head runs from \"#\" to the first \"/\")");
        if (slash == 1)
            return Fail(0, "an empty head");
        // Bytes from 0x80 up belong to UTF-8 sequences and are left to the converter. ASCII
        // letters pass too, because Tamil() below refuses them with the fuller sense-code message.
        for (std::size_t k = 1; k < slash; ++k) {
            const char c = m_text[k];
            if (static_cast<unsigned char>(c) < 0x80 && !IsAsciiLetter(c))
                return Fail(k, std::string("the head holds '") + c +
                                   "': a head is one Tamil word, without blanks, digits or punctuation");
        }
        m_out = "#";
        if (!Tamil(1, slash, "the head"))
            return false;
        // Taken before the "/" is appended, so dropping the leading "#" leaves exactly the font
        // text of the head. ArrangeEntries compares this form with the row keys.
        out.strHead = m_out.substr(1);
        // The limit applies to the converted bytes, not to the source: a Tamil character takes
        // three bytes in UTF-8, so a head of more than 50 source bytes can still fit.
        if (out.strHead.size() > kMaxHeadBytes)
            return Fail(1, "the head is longer than " + std::to_string(kMaxHeadBytes) + " bytes of font text");
        // Tamil() keeps only the font text, so the head is converted again for its codes, by which
        // ArrangeEntries sorts. The result needs no check, as the same text has just converted.
        out.strHeadCodes = UnicodeToCodes(m_text.substr(1, slash - 1)).codes;
        out.nRow = LetterRowOfTabText(out.strHead);
        // Refusing such heads keeps nRow usable as an array index when the entries are sorted.
        if (out.nRow == kNoLetterRow)
            return Fail(1, "the head does not begin with a Tamil letter");
        m_out += '/';

        std::size_t i = slash + 1;
        if (i < m_text.size() && m_text[i] == '~') {
            std::size_t k = i + 1;
            while (k < m_text.size() && IsDigit(m_text[k]))
                ++k;
            // k - i - 1 is the number of digits. The limit of two also keeps std::stoi below from
            // throwing, since it gets one or two digits.
            if (k == i + 1 || k - i - 1 > 2)
                return Fail(i, "\"~\" after the head needs a homonym number of one or two digits");
            out.nHomonym = std::stoi(std::string(m_text.substr(i + 1, k - i - 1)));
            // ArrangeEntries takes 0 to mean that the entry has no number, so a written 0 could
            // not be told from none.
            if (out.nHomonym == 0)
                return Fail(i, "homonym numbers start at 1");
            // The "~" and its digits are copied as written; nHomonym serves for comparing and
            // sorting.
            m_out.append(m_text.substr(i, k - i));
            i = k;
        }
        while (i < m_text.size() && IsAsciiLetter(m_text[i])) {
            if (m_text[i] == 'a')
                return Fail(i, "'a' is not a sense code");
            m_out += m_text[i++];
        }
        // Any run end passes here and the loop below decides whether it may open a run. An entry
        // may also end here, with nothing after its head or sense codes.
        if (i < m_text.size() && !IsRunEnd(m_text[i]))
            return Fail(i, "the text after the head must open with a marker (\"@\" Tamil, \"$\" English), not with " +
                               DescribeCharacter(m_text, i));

        // Text is Tamil until a "$" says otherwise, so a "%" or "[" standing before the first "@"
        // or "$" is read as Tamil.
        m_bTamil = true;
        // Each case either fails or moves i past at least its marker, so the loop ends. After a
        // run, i stands on the next marker, on a letter that stopped a Tamil run, or at the end.
        while (i < m_text.size()) {
            const char c = m_text[i];
            switch (c) {
            case '@':
            case '$':
                m_bTamil = c == '@';
                m_out += c;
                ++i;
                if (!PlainRun(i))
                    return false;
                break;
            case '%':
                if (!ItalicRun(i))
                    return false;
                break;
            case '[':
                if (!BracketRun(i))
                    return false;
                break;
            // ItalicRun and BracketRun consume their own closing markers, so a "^" or "]" that
            // reaches this switch has no partner.
            case '^':
                return Fail(i, "\"^\" without an opening \"%\"");
            case ']':
                return Fail(i, "\"]\" without an opening \"[\"");
            case '~':
                return Fail(i, "misplaced \"~\": a homonym number stands right after the head's \"/\" or in a "
                               "Tamil \"[word~N]\" run");
            case '/':
                return Fail(i, "misplaced \"/\": only the head ends with \"/\" (write \"|\" for a slash)");
            case '#':
                return Fail(i, "misplaced \"#\": every entry begins on a line of its own");
            default:
                if (kUnknownMarkers.find(c) != std::string_view::npos)
                    return Fail(i, std::string("unknown marker \"") + c + "\"");
                // Only a letter can stop a Tamil run here.
                return Fail(i, std::string("sense-code letter '") + c +
                                   "' where a run was meant (sense codes stand only right after the head; write "
                                   "English in a \"$\" run)");
            }
        }
        return true;
    }

    std::string_view m_text;
    std::string_view m_fileName;
    // Used only to turn offsets into line numbers for messages and the label.
    const std::vector<LineMark>& m_lines;
    std::string m_out;
    // The language of the current run. Only "@" and "$" change it; italic and bracket runs and the
    // text behind them inherit it.
    bool m_bTamil = true;
    // An offset into m_text. Converted Tamil differs in length from its source, so a position in
    // m_out would lead to the wrong line.
    std::size_t m_nErrorOffset = 0;
    std::string m_strError;
};

// The lines of a text without their line ends (a CR before the LF is dropped too).
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The lines are views into text, which must stay alive while they are used. Empty lines in the
    // middle are kept, so index + 1 is the line number.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == text.size())
            break;
        start = end + 1;
    }
    // A text ending in a line feed yields one empty piece after it, which is no line of its own:
    // "a\nb\n" gives "a" and "b". An empty text gives no lines.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}
std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// Leading blanks are skipped first, so an indented ";" is a comment and not the continuation of an
// entry.
bool IsCommentOrEmpty(std::string_view line)
{
    line = TrimLeft(line);
    return line.empty() || line.front() == ';';
}

} // namespace

// Converts through the letter codes to TAB font text. On failure tab is left untouched, and the
// message names the character but no file or line, which the caller has to add.
bool UnicodeToTabFontText(std::string_view utf8, std::string& tab, std::string& error)
{
    const auto converted = UnicodeToCodes(utf8);
    if (!converted.ok) {
        error = "unconvertible character " + DescribeCharacter(utf8, converted.errorOffset);
        return false;
    }
    tab = CodesToTabFontText(converted.codes);
    return true;
}

// Clearing out first keeps fields of an earlier entry, such as a homonym number, from surviving
// into this one.
bool CompileEntry(std::string_view text, std::string_view fileName, const std::vector<LineMark>& lines,
                  CompiledEntry& out, std::string& error)
{
    out = CompiledEntry{};
    return EntryCompiler(text, fileName, lines).Compile(out, error);
}

// Joins each "#" line with its continuation lines and compiles the result. A faulty entry adds one
// error and the rest are still compiled, so a single run reports faults from the whole text.
void CompileSourceText(std::string_view text, std::string_view fileName, std::vector<CompiledEntry>& entries,
                       std::vector<std::string>& errors)
{
    std::string entry;
    std::vector<LineMark> marks;
    // Ends the entry being collected, if there is one. Text and marks are cleared together because
    // the mark offsets count within that text.
    auto flush = [&] {
        if (entry.empty())
            return;
        CompiledEntry compiled;
        std::string error;
        if (CompileEntry(entry, fileName, marks, compiled, error))
            entries.push_back(std::move(compiled));
        else
            errors.push_back(std::move(error));
        entry.clear();
        marks.clear();
    };
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        const std::string_view line = TrimRight(lines[n]);
        // Skipping does not end the entry, so comments and empty lines may stand between an entry
        // and its continuation lines.
        if (IsCommentOrEmpty(line))
            continue;
        if (line.front() == '#') {
            // The previous entry must be compiled before the new mark is added, since flush reads
            // the marks and then clears them.
            flush();
            marks.push_back({0, lineNumber});
            entry.assign(line);
        } else if (line.front() == ' ' || line.front() == '\t') {
            if (entry.empty()) {
                errors.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) +
                                 ": a continuation line with no entry before it");
                continue;
            }
            const std::string_view rest = TrimLeft(line);
            // The line break stands for a blank between words, but not before a marker: "aa"
            // continued by "bb" becomes "aa bb", continued by "$bb" it becomes "aa$bb". Since
            // empty lines were skipped above, rest has a first character.
            if (!IsRunEnd(rest.front()))
                entry += ' ';
            // Recorded after the joining blank, so the mark points at the line's first character.
            // An entry of 10 bytes gets the blank at offset 10 and the mark at 11.
            marks.push_back({entry.size(), lineNumber});
            entry.append(rest);
        } else {
            // Stray text closes the open entry, so an indented line after it is reported as a
            // continuation without an entry.
            flush();
            errors.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) +
                             ": text outside an entry (an entry line begins with \"#\", a continuation line with "
                             "a blank, a comment with \";\")");
        }
    }
    // No "#" line follows the last entry to trigger its compilation.
    flush();
}

// Checks homonym numbers and key headwords, then sorts into store order. It appends to errors and
// returns false only for faults it added itself; the sort happens in either case.
bool ArrangeEntries(std::vector<CompiledEntry>& entries, std::vector<std::string>& errors)
{
    const std::size_t errorsBefore = errors.size();
    // Heads standing twice: under one number, or once without a number beside others.
    std::map<std::string, std::vector<const CompiledEntry*>> byHead;
    // The map points into entries, so this check has to be finished before the sort below moves
    // the elements.
    for (const CompiledEntry& entry : entries)
        byHead[entry.strHead].push_back(&entry);
    for (const auto& [head, group] : byHead) {
        if (group.size() < 2)
            continue;
        // Maps each number to the first entry that used it. Later users of the number are all
        // reported against that first one.
        std::map<int, const CompiledEntry*> seen;
        for (const CompiledEntry* entry : group) {
            if (entry->nHomonym == 0) {
                errors.push_back(entry->strLabel + ": the head stands in " + std::to_string(group.size()) +
                                 " entries; each needs its homonym number (\"/~1\", \"/~2\", ...)");
                continue;
            }
            if (const auto it = seen.find(entry->nHomonym); it != seen.end())
                errors.push_back(entry->strLabel + ": homonym number " + std::to_string(entry->nHomonym) +
                                 " of this head is used already at " + it->second->strLabel);
            else
                seen.emplace(entry->nHomonym, entry);
        }
    }

    // The key headword is recognised by its font text, so it must match LetterRowKeyTab byte for
    // byte.
    auto isKey = [](const CompiledEntry& e) { return e.strHead == LetterRowKeyTab(e.nRow); };
    for (int row = 0; row < kLetterRowCount; ++row) {
        const bool found = std::any_of(entries.begin(), entries.end(),
                                       [&](const CompiledEntry& e) { return e.nRow == row && isKey(e); });
        if (!found)
            errors.push_back("letter row " + std::to_string(row) + " (file \"File" +
                             std::to_string(DictionaryFileOfRow(row)) + ".txt\") has no entry of its key headword");
    }

    // Inverts the store order: kLetterRowStoreOrder gives the row at a place, storeRank the place
    // of a row. If the order began 5, 2, storeRank[5] would be 0 and storeRank[2] would be 1.
    std::vector<int> storeRank(kLetterRowCount);
    for (int k = 0; k < kLetterRowCount; ++k)
        storeRank[kLetterRowStoreOrder[k]] = k;
    // Sorts by the row's place, then key headword, letter codes and homonym number. !isKey puts
    // the key first, because false sorts before true. The stable sort leaves full ties in source
    // order.
    std::stable_sort(entries.begin(), entries.end(), [&](const CompiledEntry& a, const CompiledEntry& b) {
        return std::tuple(storeRank[a.nRow], !isKey(a), a.strHeadCodes, a.nHomonym) <
               std::tuple(storeRank[b.nRow], !isKey(b), b.strHeadCodes, b.nHomonym);
    });
    return errors.size() == errorsBefore;
}

std::vector<dictbuild::SourceEntry> ToEncoderEntries(const std::vector<CompiledEntry>& entries)
{
    std::vector<dictbuild::SourceEntry> out;
    out.reserve(entries.size());
    for (const CompiledEntry& entry : entries)
        out.push_back({entry.strMarkup, entry.strLabel});
    return out;
}

bool CompileSourceFolder(const std::string& folder, std::vector<CompiledEntry>& entries,
                         std::vector<std::string>& errors)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // Listing errors land in ec, which also ends the loop, so a folder that fails halfway is
    // reported below instead of being compiled in part.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".txt")
            files.push_back(it->path());
    if (ec) {
        errors.push_back(folder + ": cannot be read (" + ec.message() + ")");
        return false;
    }
    if (files.empty()) {
        errors.push_back(folder + ": holds no \"*.txt\" source");
        return false;
    }
    // Directory order is unspecified. Sorting makes the order of errors, and of entries that tie
    // in ArrangeEntries, the same on every run.
    std::sort(files.begin(), files.end());
    const std::size_t errorsBefore = errors.size();
    for (const fs::path& file : files) {
        std::string text;
        if (!ReadWholeFile(file.string(), text)) {
            errors.push_back(file.string() + ": cannot be read");
            // An unreadable file does not stop the others, but its error makes the final result
            // false.
            continue;
        }
        CompileSourceText(text, file.filename().string(), entries, errors);
    }
    // ArrangeEntries stands first so that it runs even after compile errors; the other way round,
    // && would skip its checks and the sort. It counts only its own errors, hence the second
    // comparison for those of the files.
    return ArrangeEntries(entries, errors) && errors.size() == errorsBefore;
}

// Accepts exactly one line of values besides comments and empty lines. When a second line causes
// the failure, file already holds the first, so callers must go by the return value.
bool CompileSettings(std::string_view text, std::string_view fileName, std::string& file, std::string& error)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    bool found = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = std::string(fileName) + ":" + std::to_string(n + 1) + ": ";
        if (IsCommentOrEmpty(lines[n]))
            continue;
        if (found) {
            error = where + "a second line of values";
            return false;
        }
        std::string values;
        int count = 0;
        std::string_view rest = TrimRight(TrimLeft(lines[n]));
        while (!rest.empty()) {
            std::size_t k = 0;
            if (rest[k] == '-')
                ++k;
            const std::size_t digits = k;
            while (k < rest.size() && IsDigit(rest[k]))
                ++k;
            // k == digits means there was no digit, as in a lone "-". Only a blank may follow a
            // value directly; a tab there is refused, although tabs at the line's edges are
            // trimmed.
            if (k == digits || (k < rest.size() && rest[k] != ' ')) {
                error = where + "the settings are eight integers separated by blanks";
                return false;
            }
            // The program reads a value beyond the int range as no value (and the rest as unread).
            int value = 0;
            // The characters are checked by now, so what can still fail is the range: with a
            // 32-bit int, 2147483647 passes and 2147483648 does not.
            const auto [end, fault] = std::from_chars(rest.data(), rest.data() + k, value);
            if (fault != std::errc() || end != rest.data() + k) {
                error = where + "a settings value does not fit an int";
                return false;
            }
            // The count is still 0 for the first value, so it gets no blank. Runs of blanks shrink
            // to one: "1   2" becomes "1 2", with the digits kept as written.
            if (count++)
                values += ' ';
            values.append(rest.substr(0, k));
            rest = TrimLeft(rest.substr(k));
        }
        if (count != 8) {
            error = where + "the settings are eight integers, not " + std::to_string(count);
            return false;
        }
        file = values;
        found = true;
    }
    if (!found) {
        error = std::string(fileName) + ": holds no line of values";
        return false;
    }
    return true;
}

// Writes each word with a blank before it, so "ab" and "cd" give " ab cd", leading blank included.
// On failure file may hold the words accepted so far.
bool CompileRecentWords(std::string_view text, std::string_view fileName, bool bTamil, std::string& file,
                        std::string& error)
{
    file.clear();
    int count = 0;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = std::string(fileName) + ":" + std::to_string(n + 1) + ": ";
        if (IsCommentOrEmpty(lines[n]))
            continue;
        const std::string_view word = TrimRight(TrimLeft(lines[n]));
        // The outer blanks are trimmed, so one found here separates two words; stored as is, it
        // would look like the blank between entries.
        if (word.find_first_of(" \t") != std::string_view::npos) {
            error = where + "one word per line: a recent word holds no blank";
            return false;
        }
        // The count includes the current word, so the 25th is accepted and the 26th fails.
        if (++count > kMaxRecentWords) {
            error = where + "more than " + std::to_string(kMaxRecentWords) + " recent words";
            return false;
        }
        std::string stored;
        if (bTamil) {
            const auto converted = UnicodeToCodes(word);
            if (!converted.ok) {
                error = where + "unconvertible character " + DescribeCharacter(word, converted.errorOffset);
                return false;
            }
            // Recent words are stored in TAM font text, unlike the TAB font text of the dictionary
            // entries.
            stored = CodesToTamFontText(converted.codes);
        } else {
            for (std::size_t k = 0; k < word.size(); ++k)
                if (static_cast<unsigned char>(word[k]) < 0x21 || static_cast<unsigned char>(word[k]) > 0x7E) {
                    error = where + "unconvertible character " + DescribeCharacter(word, k) +
                            " (English words are written in ASCII)";
                    return false;
                }
            stored = word;
        }
        file += ' ';
        file += stored;
    }
    // A source of nothing but comments is an error, so a successful call yields at least one word.
    if (count == 0) {
        error = std::string(fileName) + ": holds no word";
        return false;
    }
    return true;
}

} // namespace samplesource
