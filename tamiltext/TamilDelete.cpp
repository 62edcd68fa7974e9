// Backspace takes back the last thing typed (a sign, a dot, a cluster); Delete removes the whole letter.
#include "tamiltext/TamilDelete.h"

#include "platform/Keys.h"
#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"
#include "tamiltext/Tamil99Typing.h"

#include <algorithm>
#include <string>

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Latin text in a TAB font, or any face that is not a Tamil one, is left to the default handling.
bool DeclinesFace(const platform::RichEditModel& edit, int pos)
{
    const std::string& face = edit.CharFormatAt(pos).faceName;
    if (!IsTamilFace(face)) return true;
    return IsTabFace(face) && IsAsciiLetter(edit.CharAt(pos));
}

bool IsClusterPair(int last, int before)
{
    return (last == 'A' && before == 'B') || (last == 'C' && before == 'D') || (last == 'E' && before == 'F') ||
           (last == 'G' && before == 'H') || (last == 'I' && before == 'J') || (last == 'Q' && before == 'R');
}

void Replace(platform::RichEditModel& edit, int start, int end, std::string_view text)
{
    edit.SetSel(start, end);
    edit.ReplaceSel(text);
}

bool Backspace(platform::RichEditModel& edit)
{
    const platform::CharRange sel = edit.GetSel();
    const int e = sel.max;
    if (sel.min != sel.max || e == 0) return false;
    edit.SetSel(e - 1, e);
    if (DeclinesFace(edit, e - 1)) return false;

    const auto rec = AnalyseFontLetters(edit.GetTextRange(std::max(e - 3, 0), e), true);
    const FontLetter& l0 = rec[0];
    const FontLetter& l1 = rec[1];
    if (l0.second == 'a' && l0.first >= 'A' && l0.first <= 'R' && l1.second == '`') {
        const int both = l0.glyphs + l1.glyphs;
        if (l1.first == l0.first) {
            Replace(edit, e - both, e, LetterToTamFontText(static_cast<char>(l0.first), 'a'));
            return true;
        }
        if (IsClusterPair(l0.first, l1.first)) {
            Replace(edit, e - both, e, LetterToTamFontText(static_cast<char>(l1.first), 'a'));
            return true;
        }
    }
    edit.SetSel(e - l0.glyphs, e);
    if (l0.first == '@' || l0.first == '0') return false;
    // A vowel sign or a dot goes and the base glyph stays; a lone sign has no base and goes whole.
    if (l0.second != 'a' && l0.first != 'X') edit.ReplaceSel(LetterToTamFontText(static_cast<char>(l0.first), 'a'));
    else edit.ReplaceSel("");
    return true;
}

bool Delete(platform::RichEditModel& edit)
{
    const platform::CharRange sel = edit.GetSel();
    const int e = sel.min;
    if (sel.min != sel.max) return false;
    edit.SetSel(e, e + 1);
    if (DeclinesFace(edit, e)) return false;

    const std::string after = edit.GetTextRange(e, e + 3);
    const FontLetter l0 = AnalyseFontLetters(after, false)[0];
    if (l0.first == '0' || after.starts_with("\r\n")) {
        edit.SetSel(e, e);
        return false;
    }
    Replace(edit, e, e + l0.glyphs, "");
    return true;
}

} // namespace

bool DeleteTamilLetter(platform::RichEditModel* edit, unsigned key)
{
    if (!edit) return false;
    if (key == platform::kKeyBack) return Backspace(*edit);
    if (key == platform::kKeyDelete) return Delete(*edit);
    return false;
}
