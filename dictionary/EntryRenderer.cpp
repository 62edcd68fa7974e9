// The markup renderer (one pass, a variant per view) and the entry renderer: run formats, sense labels,
// tidy-up replacements and highlighting.
#include "dictionary/EntryRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/CharTests.h"
#include "tamiltext/Codec.h"

using platform::CharFormat;
using platform::RichEditModel;

namespace {

// Byte sets searched by the pass, as tables: a scan costs one look-up per byte, whatever the set.
class ByteSet {
public:
    constexpr explicit ByteSet(std::string_view members) : m_in{}
    {
        for (char c : members)
            m_in[static_cast<unsigned char>(c)] = true;
    }
    // The first position at or after from holding a member, or npos.
    std::size_t FindIn(std::string_view text, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < text.size(); ++i)
            if (m_in[static_cast<unsigned char>(text[i])])
                return i;
        return std::string_view::npos;
    }

private:
    bool m_in[256];
};

// The characters that can open a run or stand as a sense code ('a' is never a marker).
constexpr ByteSet kMarkerAlphabet("bcdefghijklmnopqrstuvwxyz~@ABCDEFGHIJKLMNOPQRSTUVWXYZ#$%^&*_{}[]/");
// Where runs end: letters do not end "$", "]" and "^" runs.
constexpr ByteSet kEndAfterBracket("]");
constexpr ByteSet kEndAfterPercent("^");
constexpr ByteSet kEndAfterText("~@#$%^&*_{}[]/");
constexpr ByteSet kEndAfterOther("bcdefghijklmnopqrstuvwxyz~@#$%^&*_{}[]/ABCDEFGHIJKLMNOPQRSTUVWXYZ");

const ByteSet& EndSet(char marker) {
    switch (marker) {
        case '[': return kEndAfterBracket;
        case '%': return kEndAfterPercent;
        case '$':
        case ']':
        case '^': return kEndAfterText;
        default: return kEndAfterOther;
    }
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kBlack = kBlackColour;
constexpr std::uint32_t kNumberColour = 0x640064;

// One row per kind of run whose values both views share.
constexpr RunFormat kHeadFormat{0xF0000001, 1, 200, 0, kTamFace, kHeadwordColour};
constexpr RunFormat kHomonymFormat{0xF0030012, 0x12, 150, 40, kArialFace, kNumberColour};
constexpr RunFormat kPercentTamilFormat{0xE0000013, 0x12, 200, std::nullopt, kTamFace, kBlack};
constexpr RunFormat kBracketEnglishFormat{0xF0000011, 0x11, 200, 0, kArialFace, kBlack};
constexpr RunFormat kBracketWordFormat{0xF0000001, 1, 200, 0, kTamFace, kBlack};
constexpr RunFormat kBracketNumberFormat{0xF0030012, 0x12, 150, 40, kArialFace, kBlack};
constexpr RunFormat kAtFormat{0xE0000001, 0, 200, 0, kTamFace, kBlack};
constexpr RunFormat kCaretEnglishFormat{0xF0000013, 0x10, 200, 0, kArialFace, kBlack};
constexpr RunFormat kCloseEnglishFormat{0xF0000013, 0x10, 200, 0, kArialFace, kBlack};
constexpr RunFormat kLabelFormat{0xF0000013, 0x12, 200, 0, kTamFace, kBlack};
constexpr RunFormat kHighlightTamilFormat{0xE0000010, 0x10, 200, 0, kTamFace, kRed};

void StoreFormat(CharFormat& cf, const RunFormat& f) {
    cf.mask = f.mask;
    if (f.effects) cf.effects = *f.effects;
    if (f.twips) cf.height = *f.twips;
    if (f.offset) cf.offset = *f.offset;
    if (f.face) cf.faceName = *f.face;
    if (f.colour) cf.color = *f.colour;
}

// Sense labels as font text. Upper codes: 'A', then 'B'..'Z' numbered 1..25.
std::string UpperLabel(int index) {
    if (index == 0) return "\xaa\xf0\x2e";
    return "\x4d\x28" + std::to_string(index) + "\x29\x2e";
}

// Lower codes 'b'..'h' have their own labels; 'i'..'z' are numbered 1..18.
std::string LowerLabel(int index) {
    static const char* const kNamed[] = {
        "\x4d\xf9\xa3\x20\xaa\xf0\x2e",  // b
        "\x4d\x2e\xba\x2e",              // c
        "\xaa\xf0\x2e\xdc\x2e",          // d
        "\x4d\x2e\xdc\x2e",              // e
        "\xde\x2e\xaa\xea\xa3\x2e",      // f
        "\xb2\x2e\xaa\xf0\x2e",          // g
        "\xba\x2e\x4d\x2e",              // h
    };
    if (index < 7) return kNamed[index];
    return "\xb6\x2e\x4d\x28" + std::to_string(index - 6) + "\x29\x2e";
}

// The tidy-up pairs, applied in this order after an entry is rendered.
struct Replacement {
    std::string_view find;
    std::string_view replacement;
};
constexpr Replacement kReplacements[] = {
    {"(\\)", "(A)"},
    {").M(", ", "},
    {"\x4d\x2e\xba\x2e\xde\x2e\xaa\xea\xa3\x2e", "\x4d\x2e\xba\x2e\x20\xde\x2e\xaa\xea\xa3\x2e"},
    {"|", "/"},
    {"\xa3\xa3", "\xa3"},
};

std::string WithoutRunMarks(std::string_view run) {
    std::string out;
    out.reserve(run.size());
    for (char c : run)
        if (c != '$' && c != '@') out += c;
    return out;
}

std::string WithoutBlanksAndHyphens(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '-') out += c;
    return out;
}

std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsBoldTamFace(const CharFormat& cf) {
    return (cf.mask & platform::kCharMaskBold) && (cf.effects & platform::kCharEffectBold) &&
           (cf.mask & platform::kCharMaskFace) && cf.faceName == kTamFace;
}

}  // namespace

std::string g_strRun;
const std::string g_strBlank = " ";

// The main window's meaning view.
const RenderVariant kEntryVariant{
    .clearsView = true,
    .formatSize = platform::kCharFormatSize,
    .dropsOneStrayCharacter = true,
    .lineEndBeforeHeadword = false,
    .headwordLineCount = nullptr,
    .keepsHeadword = true,
    .percentEnglish = {0xB0000012, 0x12, 200, 0, kArialFace, std::nullopt},
    .caretTamil = {0xF0000001, 0, 200, 0, kTamFace, std::nullopt},
    .dollar = {0xF0000013, 0x10, 200, 0, kArialFace, std::nullopt},
    .closeTamil = {0xF0000011, 0, 200, 0, kTamFace, kBlack},
    .paraFormatBeforeBracketWord = false,
    // Its effects stay those of the number, so the tail is not bold.
    .bracketTail = {0xF0000001, std::nullopt, 200, 0, kTamTailFace, kBlack},
    .labelsKeepRunFormat = false,
    .tidiesUp = true,
};

std::string ConvertToTamFontText(const std::string& fontText) {
    return CodesToTamFontText(FontTextToCodes(fontText));
}

MarkupRenderer::MarkupRenderer(RichEditModel& view, const RenderVariant& variant, std::string& run)
    : m_view(view), m_variant(variant), m_run(run) {
    m_cfRun.size = variant.formatSize;
    // The decorative symbol of "(\)".
    m_cfSymbol.mask = 0xA0000010;
    m_cfSymbol.effects = 0x10;
    m_cfSymbol.height = 200;
    m_cfSymbol.offset = 0;
    m_cfSymbol.faceName = "Trevasi";
}

void MarkupRenderer::InitParaFormat() {
    m_pfEntry.mask = 0x80000805;
    m_pfEntry.startIndent = -1;
    m_pfEntry.offset = 150;
    m_pfEntry.rightIndent = 10;  // its mask bit is clear: no effect
}

void MarkupRenderer::InsertRun(const std::string& text) {
    m_view.SetSelectionCharFormat(m_cfRun);
    m_view.ReplaceSel(text);
}

void MarkupRenderer::InsertSenseLabel(char code) {
    std::string label;
    if (code >= 'A' && code <= 'Z')
        label = UpperLabel(code - 'A');
    else if (code >= 'b' && code <= 'z')
        label = LowerLabel(code - 'b');
    else
        return;
    if (m_variant.labelsKeepRunFormat) {
        CharFormat cf;
        cf.size = platform::kCharFormatSize;
        StoreFormat(cf, kLabelFormat);
        m_view.SetSelectionCharFormat(cf);
        m_view.ReplaceSel(ConvertToTamFontText(label));
        return;
    }
    StoreFormat(m_cfRun, kLabelFormat);
    InsertRun(ConvertToTamFontText(label));
}

void MarkupRenderer::Render(std::string_view text) {
    // 1. Red Arial Black at the insertion point; the colour is also set on what would be the first character.
    if (m_variant.clearsView) m_view.SetText("");
    m_cfRun.size = m_variant.formatSize;
    m_cfRun.mask = 0xE0000000;
    m_cfRun.effects = 8;
    m_cfRun.height = 300;
    m_cfRun.offset = 0;
    m_cfRun.faceName = "Arial Black";
    m_cfRun.color = kRed;
    CharFormat first = m_view.GetSelectionCharFormat();
    first.mask = platform::kCharMaskColor;
    first.effects = 8;
    first.color = kRed;
    m_view.SetSel(0, 1);
    m_view.SetSelectionCharFormat(first);
    m_view.SetSelectionCharFormat(m_cfRun);

    // 2. The pass. U, the text still to render, is text[pos..]: dropping from its front moves pos, so
    // the pass costs time in proportion to the text. Every step drops at least one character, so it
    // ends within L steps.
    bool tamil = true;
    std::size_t pos = 0;
    // The first marker at or after pos, kept while pos has not passed it (nothing in front of it is one).
    std::size_t marker = 0;
    bool markerKnown = false;
    const std::size_t steps = text.size();
    for (std::size_t step = 0; step < steps; ++step) {
        if (text.size() - pos <= 1) break;
        if (!markerKnown || marker < pos) {
            marker = kMarkerAlphabet.FindIn(text, pos);
            markerKnown = true;
        }
        if (marker == std::string_view::npos) break;
        const std::size_t w = marker - pos;
        if (w == 1 && m_variant.dropsOneStrayCharacter) {
            ++pos;
            continue;
        }
        const char q = text[marker];
        if (q == '@') tamil = true;
        if (q == '$') tamil = false;
        if (IsAsciiLetter(q)) {
            InsertSenseLabel(q);
            ++pos;
            continue;
        }
        const std::string_view s = text.substr(marker + 1);
        if (s.empty()) break;
        const std::size_t x = EndSet(q).FindIn(s);
        const bool ended = x != std::string_view::npos;
        const char p = ended ? s[x] : '\0';
        std::string_view run;
        if (!ended) {
            run = s;
        } else if (x == 0) {
            if (q == '@' && p == '[') m_view.ReplaceSel(g_strBlank);
            ++pos;
            continue;
        } else {
            // A marker at w >= 1 is cut where it stands: the run reaches w characters past the next
            // marker, and the w characters in front of the marker are consumed with it.
            run = s.substr(0, x + w);
        }
        m_run = WithoutRunMarks(run);
        const std::size_t r = m_run.size();
        std::size_t dropped = r + 1;

        switch (q) {
            case '#': {
                if (p != '/') {
                    InsertUnhandledRun(m_run, tamil);
                    break;
                }
                if (m_beforeHeadword) m_beforeHeadword();
                if (m_variant.lineEndBeforeHeadword) m_view.ReplaceSel("\n");
                m_view.SetParaFormat(m_pfEntry);
                std::string head = ConvertToTamFontText(m_run);
                if (m_variant.keepsHeadword) m_strCurrentHeadword = head;
                if (m_pHeads) m_pHeads->push_back({marker, head});
                StoreFormat(m_cfRun, kHeadFormat);
                // No blank when a homonym number follows the "/" at once.
                if (!(x + 1 < s.size() && s[x + 1] == '~')) head += g_strBlank;
                InsertRun(head);
                if (m_variant.headwordLineCount) *m_variant.headwordLineCount = m_view.GetLineCount();
                dropped = r + 2;
                break;
            }
            case '~':
                StoreFormat(m_cfRun, kHomonymFormat);
                InsertRun(m_run + g_strBlank);
                break;
            case '%':
                if (tamil) {
                    StoreFormat(m_cfRun, kPercentTamilFormat);
                    InsertRun(ConvertToTamFontText(m_run));
                } else {
                    StoreFormat(m_cfRun, m_variant.percentEnglish);
                    InsertRun(g_strBlank + m_run + (ended ? g_strBlank : ""));
                }
                break;
            case '[':
                if (tamil) {
                    InsertTamilBracketRun(m_run);
                } else {
                    StoreFormat(m_cfRun, kBracketEnglishFormat);
                    InsertRun(g_strBlank + m_run);
                }
                break;
            case '@':
                StoreFormat(m_cfRun, kAtFormat);
                InsertRun(g_strBlank + ConvertToTamFontText(m_run) + g_strBlank);
                break;
            case '^':
                if (tamil) {
                    StoreFormat(m_cfRun, m_variant.caretTamil);
                    InsertRun(ConvertToTamFontText(m_run));
                } else {
                    StoreFormat(m_cfRun, kCaretEnglishFormat);
                    InsertRun(g_strBlank + m_run + g_strBlank);
                }
                break;
            case '$':
                StoreFormat(m_cfRun, m_variant.dollar);
                InsertRun(g_strBlank + m_run + g_strBlank);
                break;
            case ']':
                if (tamil) {
                    StoreFormat(m_cfRun, m_variant.closeTamil);
                    InsertRun(ConvertToTamFontText(m_run));
                } else {
                    StoreFormat(m_cfRun, kCloseEnglishFormat);
                    InsertRun(m_run);
                }
                break;
            default:  // "&", "*", "_", "{", "}" and a "/" without its head
                InsertUnhandledRun(m_run, tamil);
                break;
        }
        pos += std::min(dropped, text.size() - pos);
    }

    // 3. However the pass ended (one character left, no marker left, nothing after a marker), the text
    // ends the same way and what is left of U is not shown.
    InsertRun("\n");
    if (m_variant.tidiesUp)
        for (const Replacement& pair : kReplacements)
            ReplaceInView(std::string(pair.find), std::string(pair.replacement));
}

// A marker that opens no run of its own: its run is shown as plain text of the current language in
// the format in force, so nothing of the entry is lost; the marker itself is not shown.
void MarkupRenderer::InsertUnhandledRun(const std::string& run, bool tamil) {
    m_view.ReplaceSel(tamil ? ConvertToTamFontText(run) : run);
}

// A Tamil "[" run: word, homonym number and tail, split at its first "~" unless that is its first
// character. A run without such a "~" is all word.
void MarkupRenderer::InsertTamilBracketRun(const std::string& run) {
    const std::size_t tilde = run.find('~');
    if (m_variant.paraFormatBeforeBracketWord) m_view.SetParaFormat(m_pfEntry);
    if (tilde == std::string::npos || tilde == 0) {
        StoreFormat(m_cfRun, kBracketWordFormat);
        InsertRun(ConvertToTamFontText(run));
        return;
    }
    const std::string after = run.substr(tilde + 1);
    const std::size_t blank = after.find(' ');
    StoreFormat(m_cfRun, kBracketWordFormat);
    InsertRun(ConvertToTamFontText(run.substr(0, tilde)));
    StoreFormat(m_cfRun, kBracketNumberFormat);
    InsertRun(after.substr(0, blank));
    if (blank != std::string::npos && blank != 0) {
        // Unconverted, as it stands in the text store.
        StoreFormat(m_cfRun, m_variant.bracketTail);
        InsertRun(after.substr(blank));
    }
}

void MarkupRenderer::ReplaceInView(const std::string& find, const std::string& replacement, int start) {
    if (find.empty()) return;
    // A replacement that holds its own search text would be found again: search on behind it.
    const bool holdsFind = replacement.find(find) != std::string::npos;
    int from = std::max(0, start);
    while (true) {
        // The length follows the replacements, so occurrences near the end are not missed.
        const auto hit = m_view.FindText(platform::kFindMatchCase, {from, m_view.GetTextLength()}, find);
        if (hit.min < 0) break;
        m_view.SetSel(hit.min, hit.max);
        m_view.ReplaceSel(replacement);
        if (replacement == "(A)") {
            m_view.SetSel(hit.min + 1, hit.min + 2);
            m_view.SetSelectionCharFormat(m_cfSymbol);
        }
        // A new occurrence can only start where the replacement overlaps it; earlier ones were none.
        from = holdsFind ? hit.min + static_cast<int>(replacement.size())
                         : std::max(start, hit.min - static_cast<int>(find.size()) + 1);
    }
}

EntryRenderer::EntryRenderer(RichEditModel& view) : MarkupRenderer(view, kEntryVariant, g_strRun) {}

void EntryRenderer::HighlightMatches(RichEditModel& inputBox, int wholeWordOption) {
    std::string w(inputBox.GetText());
    bool tamil = false;
    if (!w.empty()) {
        const CharFormat cf = inputBox.GetSelectionCharFormat();
        if (cf.faceName.compare(0, 3, "TAM") == 0) {
            tamil = true;
            w = ConvertToTamFontText(w);
        }
    }
    w = WithoutBlanksAndHyphens(w);
    // An empty word would be found everywhere without moving on.
    if (w.empty()) return;
    const unsigned flags = tamil || wholeWordOption != 1 ? platform::kFindMatchCase : platform::kFindWholeWord;
    const int length = m_view.GetTextLength();
    int from = 1;
    while (from <= length) {
        const auto hit = m_view.FindText(flags, {from, length}, w);
        if (hit.min < 0) break;
        if (tamil)
            HighlightTamilHit(hit.min, w);
        else
            HighlightEnglishHit(hit.min, hit.max);
        from = hit.min + 1;
    }
}

void EntryRenderer::HighlightTamilHit(int p, const std::string& word) {
    const std::string l = TrimBlanks(word);
    if (l.size() <= 1) return;
    const int len = static_cast<int>(l.size());
    m_view.SetSel(p, p + len);
    const CharFormat hitFormat = m_view.GetSelectionCharFormat();
    const bool bold = (hitFormat.mask & platform::kCharMaskBold) && (hitFormat.effects & platform::kCharEffectBold);

    // The head run: bold characters in the Tamil face from the start of the view.
    std::string head;
    const int viewLength = m_view.GetTextLength();
    for (int i = 0; i < viewLength; ++i) {
        m_view.SetSel(i, i + 1);
        if (!IsBoldTamFace(m_view.GetSelectionCharFormat())) break;
        head += m_view.GetSelText();
    }
    const bool inHead = head.find(l) != std::string::npos;
    int q = -1;
    if (inHead) {
        const int n = static_cast<int>(head.size());
        q = m_view.FindText(platform::kFindMatchCase, {std::max(0, n - 1), viewLength}, l).min;
    }
    // A bold hit lies inside the headword and is never coloured; a word of the headword colours its
    // first occurrence after the head instead.
    if (!bold && !(inHead && q < 0)) {
        const int at = inHead ? q : p;
        m_view.SetSel(at, at + len);
        StoreFormat(m_cfRun, kHighlightTamilFormat);
        m_view.SetSelectionCharFormat(m_cfRun);
    }
    m_view.SetSel(0, 0);
}

void EntryRenderer::HighlightEnglishHit(int s, int e) {
    if (!IsOnLetterBoundaries(m_view, s, e)) {
        m_view.SetSel(0, 0);
        return;
    }
    m_view.SetSel(s, e);
    const CharFormat hitFormat = m_view.GetSelectionCharFormat();
    // Tamil text is not coloured for an English word.
    if ((hitFormat.mask & platform::kCharMaskFace) && hitFormat.faceName == kTamFace) return;
    std::string word;
    // A hit inside a stretch of more than 25 characters without a boundary gives no word: not coloured.
    if (GetWordAtSelection(s, e, word) != 1 || TrimBlanks(word).empty()) return;
    // The hit's own extent, not the typed length (which counts the removed blanks and hyphens).
    m_view.SetSel(s, e);
    CharFormat cf = m_view.GetSelectionCharFormat();
    cf.color = kRed;
    m_view.SetSelectionCharFormat(cf);
    m_view.SetSel(0, 0);
}

int EntryRenderer::GetWordAtSelection(int start, int end, std::string& word) {
    word.clear();
    const platform::CharRange selection = m_view.GetSel();
    if (selection.max - selection.min >= 30) return 0;
    constexpr int kLongest = 25;
    int i = 0;
    while (start - i >= 0 && start > 0 && !IsBoundaryInView(m_view, start - i)) {
        if (++i > kLongest) return 1;
    }
    const int begin = start - i + 1;
    const int length = m_view.GetTextLength();
    int j = 0;
    while (end < length && !IsBoundaryInView(m_view, end + j - 1)) {
        if (++j > kLongest) return 1;
    }
    const int stop = end + j - 1;
    if (stop > begin) word = m_view.GetTextRange(begin, stop);
    m_view.SetSel(start, end);
    return 1;
}

bool IsOnLetterBoundaries(RichEditModel& control, int start, int end) {
    const int length = control.GetTextLength();
    const unsigned char before = start <= 0 ? ' ' : ReadCharBySelection(control, start - 1);
    const unsigned char after = end + 1 < length ? ReadCharBySelection(control, end) : ' ';
    const unsigned char inner = end < 2 ? ' ' : ReadCharBySelection(control, end - 2);
    control.SetSel(start, end);
    return KeepsLetterBoundaries(before, after, inner);
}
