// The page renderer: markup walk with the browser's run formats, sense labels, replacements, padding.
#include "browser/PageRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tamiltext/Codec.h"

using platform::CharFormat;
using platform::RichEditModel;

int g_nLastHeadwordLines = 0;

namespace {

constexpr const char* kTamFace = "TAM_VILARO_Marvidu";
constexpr const char* kTamTailFace = "TAM_VILARO-Marvidu";
constexpr const char* kArialFace = "Arial";

// The characters that can open a run or stand as a sense code ('a' is never a marker).
constexpr std::string_view kMarkerAlphabet =
    "bcdefghijklmnopqrstuvwxyz~@ABCDEFGHIJKLMNOPQRSTUVWXYZ#$%^&*_{}[]/";
constexpr std::string_view kEndAfterBracket = "]";
constexpr std::string_view kEndAfterPercent = "^";
constexpr std::string_view kEndAfterText = "~@#$%^&*_{}[]/";
constexpr std::string_view kEndAfterOther =
    "bcdefghijklmnopqrstuvwxyz~@#$%^&*_{}[]/ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string_view EndSet(char marker)
{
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

// The fields a run stores into the run format; an empty field keeps what an earlier run left.
struct RunFormat {
    std::uint32_t mask;
    std::optional<std::uint32_t> effects;
    std::optional<int> twips;
    std::optional<int> offset;
    std::optional<const char*> face;
    std::optional<std::uint32_t> colour;
};

constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kHeadColour = 0x3300CC;
constexpr std::uint32_t kNumberColour = 0x640064;

constexpr RunFormat kHeadFormat{0xF0000001, 1, 200, 0, kTamFace, kHeadColour};
constexpr RunFormat kHomonymFormat{0xF0030012, 0x12, 150, 40, kArialFace, kNumberColour};
constexpr RunFormat kPercentEnglishFormat{0xF0000012, 0x12, 200, 0, kArialFace, kBlack};
constexpr RunFormat kPercentTamilFormat{0xE0000013, 0x12, 200, std::nullopt, kTamFace, kBlack};
constexpr RunFormat kBracketEnglishFormat{0xF0000011, 0x11, 200, 0, kArialFace, kBlack};
constexpr RunFormat kBracketWordFormat{0xF0000001, 1, 200, 0, kTamFace, kBlack};
constexpr RunFormat kBracketNumberFormat{0xF0030012, 0x12, 150, 40, kArialFace, kBlack};
// The browser's tail is bold.
constexpr RunFormat kBracketTailFormat{0xF0000001, 1, 200, 0, kTamTailFace, kBlack};
constexpr RunFormat kAtFormat{0xE0000001, 0, 200, 0, kTamFace, kBlack};
// Colour and effects are those the last run left.
constexpr RunFormat kCaretTamilFormat{0xF0000001, std::nullopt, 200, 0, kTamFace, std::nullopt};
constexpr RunFormat kCaretEnglishFormat{0xF0000013, 0x10, 200, 0, kArialFace, kBlack};
constexpr RunFormat kDollarFormat{0xF0000003, 0, 200, 0, kArialFace, std::nullopt};
constexpr RunFormat kCloseTamilFormat{0xF0000001, 0, 200, 0, kTamFace, kBlack};
constexpr RunFormat kCloseEnglishFormat{0xF0000013, 0x10, 200, 0, kArialFace, kBlack};

void StoreFormat(CharFormat& cf, const RunFormat& f)
{
    cf.mask = f.mask;
    if (f.effects) cf.effects = *f.effects;
    if (f.twips) cf.height = *f.twips;
    if (f.offset) cf.offset = *f.offset;
    if (f.face) cf.faceName = *f.face;
    if (f.colour) cf.color = *f.colour;
}

// Sense labels as font text, byte for byte those of the main window. Upper codes: 'A', then 'B'..'Z'
// numbered 1..25.
std::string UpperLabel(int index)
{
    if (index == 0) return "\xaa\xf0\x2e";
    return "\x4d\x28" + std::to_string(index) + "\x29\x2e";
}

// Lower codes 'b'..'h' have their own labels; 'i'..'z' are numbered 1..18.
std::string LowerLabel(int index)
{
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

std::string WithoutRunMarks(std::string_view run)
{
    std::string out;
    out.reserve(run.size());
    for (char c : run)
        if (c != '$' && c != '@') out += c;
    return out;
}

std::string ToTam(const std::string& fontText) { return CodesToTamFontText(FontTextToCodes(fontText)); }

} // namespace

PageRenderer::PageRenderer(RichEditModel& view) : m_view(view)
{
    m_cfRun.size = platform::kCharFormat2Size;
    m_cfSymbol.mask = 0xA0000010;
    m_cfSymbol.effects = 0x10;
    m_cfSymbol.height = 200;
    m_cfSymbol.offset = 0;
    m_cfSymbol.faceName = "Trevasi";
}

void PageRenderer::InitParaFormat()
{
    m_pfEntry.mask = 0x80000805;
    m_pfEntry.startIndent = -1;
    m_pfEntry.rightIndent = 10;
    m_pfEntry.offset = 150;
}

void PageRenderer::InsertRun(const std::string& text)
{
    m_view.SetSelectionCharFormat(m_cfRun);
    m_view.ReplaceSel(text);
}

void PageRenderer::InsertSenseLabel(char code)
{
    std::string label;
    if (code >= 'A' && code <= 'Z')
        label = UpperLabel(code - 'A');
    else if (code >= 'b' && code <= 'z')
        label = LowerLabel(code - 'b');
    else
        return;
    // A record of its own: the run format keeps the values of the run before the label.
    CharFormat cf;
    cf.size = platform::kCharFormatSize;
    cf.mask = 0xF0000013;
    cf.effects = 0x12;
    cf.height = 200;
    cf.offset = 0;
    cf.faceName = kTamFace;
    cf.color = kBlack;
    m_view.SetSelectionCharFormat(cf);
    m_view.ReplaceSel(ToTam(label));
}

void PageRenderer::RenderEntryText(const std::string& text)
{
    // 1. Red Arial Black at the insertion point; the caller has emptied the view.
    m_cfRun.size = platform::kCharFormat2Size;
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

    // 2. The pass. Every step drops at least one character, so it ends within L steps.
    bool tamil = true;
    std::string u = text;
    const std::size_t steps = text.size();
    for (std::size_t step = 0; step < steps; ++step) {
        if (u.size() <= 1) break;
        const std::size_t w = u.find_first_of(kMarkerAlphabet);
        if (w == std::string::npos) break;
        const char q = u[w];
        if (q == '@') tamil = true;
        if (q == '$') tamil = false;
        if (IsAsciiLetter(q)) {
            InsertSenseLabel(q);
            u.erase(0, 1);
            continue;
        }
        const std::string_view s = std::string_view(u).substr(w + 1);
        if (s.empty()) break;
        const std::size_t x = s.find_first_of(EndSet(q));
        const bool ended = x != std::string_view::npos;
        const char p = ended ? s[x] : '\0';
        std::string run;
        if (!ended) {
            run = std::string(s);
        } else if (x == 0) {
            if (q == '@' && p == '[') m_view.ReplaceSel(" ");
            u.erase(0, 1);
            continue;
        } else {
            // A marker at w >= 1 is cut where it stands: the run reaches w characters past the next
            // marker, and the w characters in front of the marker are consumed with it.
            run = u.substr(w + 1, x + w);
        }
        m_strRun = WithoutRunMarks(run);
        const std::size_t r = m_strRun.size();
        std::size_t dropped = r + 1;

        switch (q) {
            case '#':
                if (p != '/') {
                    InsertUnhandledRun(m_strRun, tamil);
                    break;
                }
                // Every headword opens a line of its own.
                m_view.ReplaceSel("\n");
                m_view.SetParaFormat(m_pfEntry);
                StoreFormat(m_cfRun, kHeadFormat);
                InsertRun(ToTam(m_strRun) + (x + 1 < s.size() && s[x + 1] == '~' ? "" : " "));
                g_nLastHeadwordLines = m_view.GetLineCount();
                dropped = r + 2;
                break;
            case '~':
                StoreFormat(m_cfRun, kHomonymFormat);
                InsertRun(m_strRun + " ");
                break;
            case '%':
                if (tamil) {
                    StoreFormat(m_cfRun, kPercentTamilFormat);
                    InsertRun(ToTam(m_strRun));
                } else {
                    StoreFormat(m_cfRun, kPercentEnglishFormat);
                    InsertRun(" " + m_strRun + (ended ? " " : ""));
                }
                break;
            case '[':
                if (tamil) {
                    InsertTamilBracketRun(m_strRun);
                } else {
                    StoreFormat(m_cfRun, kBracketEnglishFormat);
                    InsertRun(" " + m_strRun);
                }
                break;
            case '@':
                StoreFormat(m_cfRun, kAtFormat);
                InsertRun(" " + ToTam(m_strRun) + " ");
                break;
            case '^':
                if (tamil) {
                    StoreFormat(m_cfRun, kCaretTamilFormat);
                    InsertRun(ToTam(m_strRun));
                } else {
                    StoreFormat(m_cfRun, kCaretEnglishFormat);
                    InsertRun(" " + m_strRun + " ");
                }
                break;
            case '$':
                StoreFormat(m_cfRun, kDollarFormat);
                InsertRun(" " + m_strRun + " ");
                break;
            case ']':
                if (tamil) {
                    StoreFormat(m_cfRun, kCloseTamilFormat);
                    InsertRun(ToTam(m_strRun));
                } else {
                    StoreFormat(m_cfRun, kCloseEnglishFormat);
                    InsertRun(m_strRun);
                }
                break;
            default:  // "&", "*", "_", "{", "}" and a "/" without its head
                InsertUnhandledRun(m_strRun, tamil);
                break;
        }
        u.erase(0, std::min(dropped, u.size()));
    }

    // 3. What is left of U is not shown; the caller applies its own replacements.
    InsertRun("\n");
}

// A marker that opens no run of its own: its run is shown as plain text of the current language in
// the format in force, as the main window does, so nothing of the entry is lost.
void PageRenderer::InsertUnhandledRun(const std::string& run, bool tamil)
{
    m_view.ReplaceSel(tamil ? ToTam(run) : run);
}

// A Tamil "[" run: word, homonym number and tail, split at its first "~" unless that is its first
// character. A run without such a "~" is all word.
void PageRenderer::InsertTamilBracketRun(const std::string& run)
{
    const std::size_t tilde = run.find('~');
    m_view.SetParaFormat(m_pfEntry);
    if (tilde == std::string::npos || tilde == 0) {
        StoreFormat(m_cfRun, kBracketWordFormat);
        InsertRun(ToTam(run));
        return;
    }
    const std::string after = run.substr(tilde + 1);
    const std::size_t blank = after.find(' ');
    StoreFormat(m_cfRun, kBracketWordFormat);
    InsertRun(ToTam(run.substr(0, tilde)));
    StoreFormat(m_cfRun, kBracketNumberFormat);
    InsertRun(after.substr(0, blank));
    if (blank != std::string::npos && blank != 0) {
        StoreFormat(m_cfRun, kBracketTailFormat);
        InsertRun(after.substr(blank));
    }
}

void PageRenderer::ReplaceInView(const std::string& find, const std::string& replacement)
{
    if (find.empty()) return;
    // A replacement that holds its own search text would be found again: search on behind it.
    const bool holdsFind = replacement.find(find) != std::string::npos;
    int from = 0;
    while (true) {
        // The length follows the replacements, so occurrences pushed towards the end are not missed.
        const auto hit = m_view.FindText(platform::kFindMatchCase, {from, m_view.GetTextLength()}, find);
        if (hit.min < 0) break;
        m_view.SetSel(hit.min, hit.max);
        m_view.ReplaceSel(replacement);
        if (replacement == "(A)") {
            m_view.SetSel(hit.min + 1, hit.min + 2);
            m_view.SetSelectionCharFormat(m_cfSymbol);
        }
        // Occurrences before the hit were none; a new one can start only where the replacement overlaps.
        from = holdsFind ? hit.min + static_cast<int>(replacement.size())
                         : std::max(0, hit.min - static_cast<int>(find.size()) + 1);
    }
}

void ClearPageView(RichEditModel& view)
{
    view.SetText("");
    view.SetSel(0, 0);
    platform::ParaFormat pf;
    pf.mask = platform::kParaMaskAll;
    view.SetParaFormat(pf);
    view.SetSelectionCharFormat(view.GetDefaultCharFormat());
}

void ApplyPageReplacements(PageRenderer& renderer)
{
    for (const PageReplacement& pair : kPageReplacements)
        renderer.ReplaceInView(pair.find, pair.replacement);
}

void PadBlankLines(RichEditModel& view)
{
    int lines = view.GetLineCount();
    // The empty line after the closing line end is no line of text: widening a blank for it would
    // change the last line of every rendered range, so that a range would not keep the letter's lines.
    const int length = view.GetTextLength();
    if (lines > 1 && length > 0 && view.CharAt(length - 1) == '\n')
        --lines;
    for (int i = 1; i < lines; ++i) {
        const int a = view.LineIndex(i);
        if (a < 0) break;
        if (view.LineLength(a) > 1) continue;
        for (int p = a - 3; p >= 0; --p) {
            if (view.CharAt(p) != ' ') continue;
            view.SetSel(p, p + 1);
            view.ReplaceSel("   ");
            break;
        }
    }
}
