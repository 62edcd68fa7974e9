// The browser's letter pad: key handlers, the prefix composer, the letter boxes and the syllable table.
#include "browser/CBrowserDlg.h"

#include <string_view>

#include "tamiltext/Codec.h"

using namespace platform;

// One byte per consonant key: key c takes the byte at index c - 1, so the order here must follow
// the key numbers 1 to 24.
const std::string g_strConsonantGlyphs =
    "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x98\x99\x9A\x9B\x9C\x9F\xA1\x76\x77\x78\x79\x7A\xFF";
// Keys 1 to 11 take the byte at index v - 1, key 12 takes the two bytes at indexes 11 and 12, and
// key 13 the byte at index 13. Adding or removing a byte shifts the fixed offsets in OnVowelKey.
const std::string g_strVowelGlyphs = "\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE5\xF7\xE7";

namespace {

// The letter codes' first characters in row order (for a vowel its second character).
constexpr std::string_view kRowLetters = "ABCDEFGHIJKLMNOPQRVUSWXTabcdefghijklm";

// The list holds ints because values above 0x7F in a braced list of signed char would be narrowing
// errors; the cast is done byte by byte instead.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// Cell (c, v) of the syllable table: consonant key c (1..24) joined with vowel key v (1..13).
std::string SyllableCell(int c, int v)
{
    // Key 13 joins with no consonant, so its column stays empty. This test comes before the one
    // for consonant 24, which makes cell (24, 13) empty too.
    if (v == 13)
        return {};
    // Consonant 24 has one glyph whatever the vowel key from 1 to 12.
    if (c == 24)
        return "\xFF";
    // Base glyph of the consonant: key 1 gives 0xE8 and key 23 gives 0xFE. The vowels without a
    // ready-made joined glyph add their marks before or after this byte.
    const int g = 0xE7 + c;
    switch (v) {
        case 1: return Bytes({g});
        case 2: return Bytes({g, 0xA3});
        // The joined glyphs lie in two runs with key 5 apart from both: keys 1 to 4 give 0x41 to
        // 0x44, key 5 gives 0xAE, and keys 6 to 23 give 0x45 to 0x56. Case 4 is built the same
        // way.
        case 3: return Bytes({c <= 4 ? 0x41 + (c - 1) : c == 5 ? 0xAE : 0x45 + (c - 6)});
        case 4: return Bytes({c <= 4 ? 0x57 + (c - 1) : c == 5 ? 0xAF : 0x61 + (c - 6)});
        // Consonants 1 to 18 have joined glyphs in runs with gaps between them, so key 7 gives
        // 0xB6 but key 8 gives 0xB8. Keys 19 to 23 fall back to the base glyph and a trailing
        // mark; case 6 has one more run but the same fallback.
        case 5:
            if (c <= 7) return Bytes({0xB0 + (c - 1)});
            if (c <= 18) return Bytes({0xB8 + (c - 8)});
            return Bytes({g, 0xA7});
        case 6:
            if (c <= 7) return Bytes({0xC3 + (c - 1)});
            if (c <= 12) return Bytes({0xCB + (c - 8)});
            if (c <= 18) return Bytes({0xD6 + (c - 13)});
            return Bytes({g, 0xA8});
        // From here on a sign stands before the consonant, and cases 10 to 12 put a second mark
        // after it. GetFirstLetterLength depends on this byte order when it measures a letter.
        case 7: return Bytes({0xAA, g});
        case 8: return Bytes({0xAB, g});
        case 9: return Bytes({0xAC, g});
        case 10: return Bytes({0xAA, g, 0xA3});
        case 11: return Bytes({0xAB, g, 0xA3});
        case 12: return Bytes({0xAA, g, 0xF7});
        default: return {};
    }
}

CharFormat LetterBoxFormat()
{
    CharFormat cf;
    // The mask names the attributes to be set. Bold is in the mask but not in the effects, so it
    // is switched off explicitly and not inherited from the text before.
    cf.mask = kCharMaskSize | kCharMaskColor | kCharMaskFace | kCharMaskProtected | kCharMaskBold;
    cf.effects = kCharEffectProtected;
    cf.height = 375;
    cf.color = 0xFFFFFF;
    cf.faceName = "TAM_VILARO_Marvidu Bold";
    return cf;
}

// The caret is tested first so that repeated messages do not pile up hide calls.
void KeepCaretHidden(RichEditControl& view)
{
    if (view.IsCaretShown())
        view.HideCaret();
}

} // namespace

void CBrowserDlg::FillSyllableTable()
{
    // Key numbers start at 1 and table indexes at 0, hence the - 1 on both; the syllable look-up
    // in ComposeLetters subtracts in the same way.
    for (int c = 1; c <= kConsonantKeys; ++c)
        for (int v = 1; v <= kVowelKeys; ++v)
            m_astrSyllable[c - 1][v - 1] = SyllableCell(c, v);
}

// Rebuilds the stage from the stored numbers. Only stage number 1 needs the kind as well, where 2
// means a vowel; an unknown number counts as Empty.
ComposeStage CBrowserDlg::Stage() const
{
    switch (m_nComposeStage) {
        case 1: return m_nComposeKind == 2 ? ComposeStage::VowelInBox1 : ComposeStage::ConsonantInBox1;
        case 2: return ComposeStage::Box1Final;
        case 3: return ComposeStage::ConsonantInBox2;
        case 4: return ComposeStage::BothFinal;
        default: return ComposeStage::Empty;
    }
}

void CBrowserDlg::SetStage(ComposeStage stage)
{
    // Each row holds stage, box and kind, and is picked by the enumerator's value, so the rows
    // must stay in the order of ComposeStage. Stage() must map each row back to the same
    // enumerator: {1, 0, 2} reads back as VowelInBox1.
    static constexpr int kValues[6][3] = {{0, 0, 0}, {1, 0, 1}, {1, 0, 2}, {2, 1, 0}, {3, 1, 1}, {4, 2, 2}};
    const int* v = kValues[static_cast<int>(stage)];
    m_nComposeStage = v[0];
    m_nComposeBox = v[1];
    m_nComposeKind = v[2];
}

// Drops pending keys and the last composed letter. The stage, the prefix and the text in the boxes
// are not touched here.
void CBrowserDlg::ResetComposer()
{
    m_bConsonantPending = 0;
    m_bVowelPending = 0;
    m_bKey13Pending = 0;
    m_strLetter.clear();
    m_nLetterBox = 0;
    m_bRowChange = 0;
}

// Any number but 1 or 2 gives null, including the 0 that means no box is chosen; ShowLetterInBox
// then writes nothing.
RichEditModel* CBrowserDlg::LetterBox(int box)
{
    if (box == 1)
        return &m_ctlFirstLetter.Model();
    if (box == 2)
        return &m_ctlSecondLetter.Model();
    return nullptr;
}

void CBrowserDlg::OnLetterKey(int id)
{
    // Control ids are matched through LetterKeyId, so they need not be consecutive. Consonants
    // come first: with 24 of them, key 25 becomes vowel key 1. An id that matches no key is
    // ignored.
    for (int k = 1; k <= kLetterKeyCount; ++k) {
        if (LetterKeyId(k) != id)
            continue;
        if (k <= kConsonantKeys)
            OnConsonantKey(k);
        else
            OnVowelKey(k - kConsonantKeys);
        return;
    }
}

void CBrowserDlg::OnConsonantKey(int c)
{
    if (c < 1 || c > kConsonantKeys)
        return;
    // 1.
    if (m_ctlSecondLetter.GetTextLength() > 0 || m_bConsonantPending)
        return;
    // 2.
    ShowPageView();
    // The lock hides the steps in between from the reader. Its result is kept because only a call
    // that obtained the lock may release it; ShowPage below does the same with its own attempt.
    const bool locked = m_ctlPageView.LockWindowUpdate();
    // 3.-5.
    m_bConsonantPending = 1;
    // The glyph must be stored before ComposeLetters, which places it in a box.
    m_strConsonantGlyph = g_strConsonantGlyphs.substr(c - 1, 1);
    ComposeLetters(c);
    if (m_bRowChange)
        m_nRow = c - 1;
    // This also rebuilds m_strPrefix from the boxes, so it has to run before the page search that
    // uses the prefix.
    ShowLetterInBox(m_strLetter, m_nLetterBox);
    // 6.
    const int idx = FindPageForPrefix(m_strPrefix, m_nRow);
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    // Page indexes start at 0 while the current page shown to the reader starts at 1. The counter
    // is updated last because ShowPage refreshes the page count.
    m_nCurrentPage = idx + 1;
    UpdatePageCounter();
    if (locked)
        m_ctlPageView.UnlockWindowUpdate();
    m_ctlPageView.SetFocus();
}

void CBrowserDlg::OnVowelKey(int v)
{
    if (v < 1 || v > kVowelKeys)
        return;
    // 1.
    if (m_bVowelPending || (v == 13 && m_ctlSecondLetter.GetTextLength() > 0))
        return;
    // 2.
    ShowPageView();
    const bool locked = m_ctlPageView.LockWindowUpdate();
    // 3.
    m_bVowelPending = 1;
    // Key 12 is the one vowel with a two-byte glyph, so the general one-byte rule would cut it in
    // half.
    if (v == 12) {
        m_strVowelGlyph = g_strVowelGlyphs.substr(11, 2);
    } else if (v == 13) {
        m_strVowelGlyph = g_strVowelGlyphs.substr(13, 1);
        // Key 13 raises both pending flags; ComposeLetters uses this one to keep it away from the
        // rules that join a vowel to a consonant.
        m_bKey13Pending = 1;
    } else {
        m_strVowelGlyph = g_strVowelGlyphs.substr(v - 1, 1);
    }
    // 4.
    ComposeLetters(v);
    if (m_bRowChange)
        m_nRow = v + 23;
    // 5.
    if (m_strLetter.empty()) {
        // An empty letter means that the key changed nothing, for example a vowel after a finished
        // first letter. The page, the prefix and the counter stay, but the lock must still be
        // released on this way out.
        if (locked)
            m_ctlPageView.UnlockWindowUpdate();
        return;
    }
    // 6.
    ShowLetterInBox(m_strLetter, m_nLetterBox);
    const int idx = FindPageForPrefix(m_strPrefix, m_nRow);
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    m_nCurrentPage = idx + 1;
    UpdatePageCounter();
    if (locked)
        m_ctlPageView.UnlockWindowUpdate();
}

// Turns one pending key into a letter, its box and the next stage. Consonant key 3 on empty boxes
// puts its glyph in box 1 and requests a row change; vowel key 2 then replaces it with bytes 0xEA
// 0xA3 and makes box 1 final. Most rules clear the pending flag they consume; a flag left set
// makes the key handlers refuse later keys of that kind.
void CBrowserDlg::ComposeLetters(int key)
{
    m_nComposeKey = key;
    m_bRowChange = 0;
    // The flags are copied before any rule clears them. Key 13 is excluded from vowel, so a single
    // press cannot match both groups of rules.
    const bool consonant = m_bConsonantPending;
    const bool vowel = m_bVowelPending && !m_bKey13Pending;
    const bool key13 = m_bVowelPending && m_bKey13Pending;
    const ComposeStage stage = Stage();
    const auto place = [&](const std::string& letter, int box, ComposeStage next) {
        m_strLetter = letter;
        m_nLetterBox = box;
        SetStage(next);
    };
    // Joins the consonant remembered from an earlier key with the vowel key now pressed. Numbers
    // outside the table give an empty string instead of a read past its end.
    const auto syllable = [&]() -> std::string {
        const int c = m_nComposeConsonant;
        return c >= 1 && c <= kConsonantKeys && key >= 1 && key <= kVowelKeys ? m_astrSyllable[c - 1][key - 1]
                                                                               : std::string();
    };
    using S = ComposeStage;
    // The rules in their order; the first that matches the pending key and the stage applies.
    if (consonant && stage == S::Empty) {                                         // 1
        place(m_strConsonantGlyph, 1, S::ConsonantInBox1);
        // Remembered because the vowel that completes this syllable arrives in a later call.
        m_nComposeConsonant = key;
        m_bRowChange = 1;
        m_bConsonantPending = 0;
    } else if (vowel && stage == S::Empty) {                                      // 2
        place(m_strVowelGlyph, 1, S::VowelInBox1);
        m_bRowChange = 1;
        m_bVowelPending = 0;
    } else if (consonant && (stage == S::ConsonantInBox1 || stage == S::VowelInBox1 ||
                             stage == S::Box1Final)) {                            // 3, 5, 7
        place(m_strConsonantGlyph, 2, S::ConsonantInBox2);
        m_nComposeConsonant = key;
        m_bConsonantPending = 0;
    } else if (vowel && stage == S::ConsonantInBox1) {                            // 4
        // No row change here: the row already belongs to the consonant, and the vowel only narrows
        // the prefix within it.
        place(syllable(), 1, S::Box1Final);
        m_bVowelPending = 0;
    } else if (vowel && stage == S::VowelInBox1) {                                // 6
        // A second vowel replaces the first instead of joining it, so the row has to follow the
        // new vowel.
        place(m_strVowelGlyph, 1, S::VowelInBox1);
        m_bRowChange = 1;
        m_bVowelPending = 0;
    } else if (vowel && stage == S::Box1Final) {                                  // 8
        // A finished first letter takes no further vowel. The empty letter tells OnVowelKey to
        // stop before it touches the boxes or the page.
        place(std::string(), 2, S::Box1Final);
        m_bVowelPending = 0;
    } else if (consonant && stage == S::ConsonantInBox2) {                        // 9
        m_bConsonantPending = 0;
    } else if (vowel && stage == S::ConsonantInBox2) {                            // 10
        place(syllable(), 2, S::BothFinal);
        m_bVowelPending = 0;
    } else if ((consonant || vowel) && stage == S::BothFinal) {                   // 11, 12
        // Kept: further keys of this kind are refused until a box click or a page turn.
    } else if (key13 && stage == S::Empty) {                                      // 13
        place(m_strVowelGlyph, 1, S::VowelInBox1);
        m_bRowChange = 1;
        m_bVowelPending = 0;
        m_bKey13Pending = 0;
    } else if (key13 && (stage == S::ConsonantInBox1 || stage == S::VowelInBox1 ||
                         stage == S::Box1Final)) {                                // 14, 15
        place(m_strVowelGlyph, 2, S::BothFinal);
        m_bVowelPending = 0;
        m_bKey13Pending = 0;
    } else if (key13) {                                                           // 16, 17
        m_bKey13Pending = 0;
    }
}

void CBrowserDlg::ShowLetterInBox(std::string letter, int box)
{
    // Callers pass both raw glyph bytes and text already in the TAM font; going through the codes
    // brings both to the same form.
    letter = CodesToTamFontText(FontTextToCodes(letter));
    if (RichEditModel* model = LetterBox(box)) {
        model->SetSel(0, -1);
        model->ReplaceSel("");
        // The format is set on the emptied box so that the letter inserted next takes it.
        model->SetSelectionCharFormat(LetterBoxFormat());
        model->ReplaceSel(letter);
    }
    // The prefix is what the boxes really show, both joined. While box 1 is empty the previous
    // prefix is kept.
    if (m_ctlFirstLetter.GetTextLength() > 0)
        m_strPrefix = m_ctlFirstLetter.GetWindowText() + m_ctlSecondLetter.GetWindowText();
}

void CBrowserDlg::OnMsgFilterFirstLetter(MsgFilter* filter, long* result)
{
    if (result)
        *result = 0;
    if (filter && filter->msg == Msg::LButtonDown) {
        // A click on the first box starts over: the second letter depends on the first, so both
        // go. The page on view and its row stay until the next key.
        m_ctlFirstLetter.SetWindowText("");
        m_ctlSecondLetter.SetWindowText("");
        m_strLetter.clear();
        m_bConsonantPending = 0;
        m_bVowelPending = 0;
        SetStage(ComposeStage::Empty);
        m_nLetterBox = 0;
    }
    m_ctlPageView.SetFocus();
    KeepCaretHidden(m_ctlPageView);
}

void CBrowserDlg::OnMsgFilterSecondLetter(MsgFilter* filter, long* result)
{
    if (result)
        *result = 0;
    // A second letter cannot be started without a first, so the stage must not move to Box1Final
    // here.
    if (m_ctlFirstLetter.GetTextLength() == 0)
        return;
    if (filter && filter->msg == Msg::LButtonDown) {
        m_ctlSecondLetter.SetWindowText("");
        m_strLetter.clear();
        m_bConsonantPending = 0;
        m_bVowelPending = 0;
        // Box 1 now counts as finished even if it holds a bare consonant: the next consonant goes
        // into box 2, and a vowel no longer joins box 1.
        SetStage(ComposeStage::Box1Final);
        m_nLetterBox = 0;
    }
    m_ctlPageView.SetFocus();
    KeepCaretHidden(m_ctlPageView);
}

int CBrowserDlg::GetLetterRow(const std::string& word)
{
    const std::string codes = FontTextToCodes(word);
    if (codes.empty())
        return 38;
    // A vowel's code starts with '@' and its letter follows, so "@a" is looked up as 'a' and gives
    // row 24, while 'V' gives row 18. A lone '@' yields no letter and ends as 38, the value for no
    // row.
    const char ch = codes[0] == '@' ? (codes.size() > 1 ? codes[1] : '\0') : codes[0];
    const std::size_t at = ch ? kRowLetters.find(ch) : std::string_view::npos;
    return at == std::string_view::npos ? 38 : static_cast<int>(at);
}

// Counts the bytes of the first letter in TAB font text, where marks may stand on either side of a
// consonant. 0xAA 0xE8 0xA3 is one letter of 3 bytes, but 0xAA 0xE8 0xDC gives 2, as the third
// byte starts another letter.
int CBrowserDlg::GetFirstLetterLength(const std::string& text)
{
    const std::size_t n = text.size();
    if (n <= 1)
        return static_cast<int>(n);
    // Reading past the end gives 0, which matches none of the marks, so short text needs no
    // separate tests.
    const auto at = [&](std::size_t i) { return i < n ? static_cast<unsigned char>(text[i]) : 0; };
    const unsigned char b0 = at(0), b1 = at(1), b2 = at(2);
    int length = 1;
    if (b1 == 0xA2 || b1 == 0xA3 || b1 == 0xA4 || b1 == 0xA6 || b1 == 0xA7 || b1 == 0xA8)
        length = 2;
    else if (b0 == 0xAC)
        length = 2;
    // ஔ: the length mark after ஒ belongs to the letter (otherwise row 35's pages name row 34's letter).
    else if (b0 == 0xE5 && b1 == 0xF7)
        length = 2;
    else if (b0 == 0xAA || b0 == 0xAB)
        length = (b2 == 0xA3 || b2 == 0xF7) ? 3 : 2;
    return std::min(length, static_cast<int>(n));
}

void CBrowserDlg::ShowPageInitials(const std::string& headword)
{
    // GetFirstLetterLength compares TAB bytes, so the headword is converted before it is measured.
    const std::string w = CodesToTabFontText(FontTextToCodes(headword));
    const int k1 = GetFirstLetterLength(w);
    ShowLetterInBox(w.substr(0, k1), 1);
    const std::size_t n = w.size();
    if (n <= 1) {
        m_ctlSecondLetter.SetWindowText("");
        return;
    }
    // For longer words a slice of k1 + 3 bytes is enough, since a letter has at most 3. When the
    // first letter is the whole word, the rest is empty and so is box 2.
    const std::string rest = n >= 6 ? w.substr(k1, k1 + 3) : w.substr(k1);
    const int k2 = GetFirstLetterLength(rest);
    std::string second = rest.substr(0, k2);
    // A hyphen is no letter; box 2 is left blank for it.
    if (second == "-")
        second.clear();
    ShowLetterInBox(second, 2);
}

void CBrowserDlg::ShowWordInitials(const std::string& word)
{
    // Works on codes, where each letter takes two characters: 0 and 1 fill box 1, 2 and 3 fill box
    // 2. Unlike ShowPageInitials it also sets the stage, so key presses continue from the word
    // shown. With fewer than two codes the boxes and the stage stay as they were.
    const std::string codes = FontTextToCodes(word);
    if (codes.size() >= 2) {
        const std::string first = CodesToTamFontText(codes.substr(0, 2));
        m_strLetter = first;
        SetStage(ComposeStage::Box1Final);
        m_nLetterBox = 1;
        ShowLetterInBox(first, 1);
    }
    if (codes.size() >= 4) {
        const std::string second = CodesToTamFontText(codes.substr(2, 2));
        m_strLetter = second;
        SetStage(ComposeStage::BothFinal);
        m_nLetterBox = 2;
        ShowLetterInBox(second, 2);
    }
}
