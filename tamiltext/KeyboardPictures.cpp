// The keyboard pictures: their templates, their captions drawn from the layouts, and the key bands of
// the Tamil 99 picture.
#include "tamiltext/KeyboardPictures.h"

#include "platform/DialogTemplate.h"
#include "platform/Resources.h"
#include "tamiltext/Tamil99Typing.h"
#include "tamiltext/UnicodeTamil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One band of keys: a pixel row range and its keys from left to right, each with its last x.
struct KeyBand {
    int top;
    int bottom;
    int left;            // x of the first key's left edge
    const char* keys;    // one character per key
    const int* rights;   // last x of each key
};

// Backspace, Tab and line feed stand in the key strings as '\b', '\t' and '\n'.
constexpr int kNumberRights[] = {44, 90, 135, 184, 231, 277, 324, 370, 414, 462, 508, 555, 600, 640};
constexpr int kUpperRights[] = {56, 104, 151, 198, 245, 292, 340, 385, 432, 478, 524, 567, 607, 640};
constexpr int kHomeRights[] = {121, 168, 216, 263, 308, 355, 401, 449, 495, 542, 587, 640};
constexpr int kLowerRights[] = {134, 181, 227, 274, 321, 366, 414, 462, 507, 555};

constexpr KeyBand kBands[] = {
    {0, 21, 0, "~!@#$%^&*()_+\b", kNumberRights},
    {22, 43, 0, "`1234567890-=\b", kNumberRights},
    {44, 65, 0, "\tQWERTYUIOP{}|", kUpperRights},
    {66, 88, 0, "\tqwertyuiop[]\\", kUpperRights},
    {89, 111, 74, "ASDFGHJKL:\"\n", kHomeRights},
    {112, 134, 74, "asdfghjkl;'\n", kHomeRights},
    {135, 155, 87, "ZXCVBNM<>?", kLowerRights},
    {156, 178, 87, "zxcvbnm,./", kLowerRights},
    {179, 200, 0, " ", kNumberRights + 13}, // anywhere across the picture
};

// The label of one pictured key: the key and the letter it types.
std::string KeyLabel(char key)
{
    switch (key) {
    case '\b': return "\xE2\x86\x90 Back";   // the key spans two rows: an arrow over a short word
    case '\t': return "Tab";
    case '\n': return "Enter";
    case ' ': return "Space";
    default: break;
    }
    std::string label(1, key);
    const int glyph = g_aTamil99KeyMap[static_cast<unsigned char>(key)];
    if (glyph == 0 || glyph == static_cast<unsigned char>(key)) return label;
    // Glyphs without a Unicode letter (the symbol keys) show the key alone.
    const std::string letter = FontTextToUnicode(std::string(1, static_cast<char>(glyph)));
    if (letter.find("\xEF\xBF\xBD") != std::string::npos) return label;
    // A sign alone (the pulli, a vowel sign) stands on a dotted circle, so that it can be seen.
    const bool sign = letter.size() == 3 && letter[0] == '\xE0' &&
                      ((letter[1] == '\xAE' && (letter[2] == '\x82' || letter[2] == '\xBE' || letter[2] == '\xBF')) ||
                       (letter[1] == '\xAF' && static_cast<unsigned char>(letter[2]) <= 0x97));
    label += sign ? " \xE2\x97\x8C" + letter : " " + letter;
    return label;
}

// The Tamil 99 picture draws every key where its band lies, so a click types the key it shows.
std::vector<platform::Picture::Cell> Tamil99Cells()
{
    std::vector<platform::Picture::Cell> cells;
    for (const KeyBand& band : kBands) {
        int left = band.left;
        for (int k = 0; band.keys[k]; ++k) {
            const int right = band.rights[k] + 1;
            // Backspace, Tab and Enter fill both halves of their key: one cell from the band above down.
            auto above = std::find_if(cells.begin(), cells.end(), [&](const platform::Picture::Cell& c) {
                return c.rect.left == left && c.rect.right == right && c.rect.bottom == band.top && c.tamilText == KeyLabel(band.keys[k]);
            });
            if (above != cells.end() && (band.keys[k] == '\b' || band.keys[k] == '\t' || band.keys[k] == '\n'))
                above->rect.bottom = band.bottom + 1;
            else
                cells.push_back({{left, band.top, right, band.bottom + 1}, {}, KeyLabel(band.keys[k])});
            left = right;
        }
    }
    return cells;
}

platform::DialogTemplate KeyboardTemplate(int id, const char* title, int cx, int cy, int picture)
{
    platform::DialogTemplate d;
    d.id = id;
    d.title = title;
    d.cx = cx;
    d.cy = cy;
    d.styles = platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgBorder;
    d.controls = {{platform::ControlKind::StaticPicture, IDC_KEYBOARD_PICTURE, "", 0, 0, cx, cy,
                   platform::kStyleNone, picture}};
    return d;
}

} // namespace

unsigned Tamil99KeyAtPoint(int x, int y)
{
    for (const KeyBand& band : kBands) {
        if (y < band.top || y > band.bottom || x < band.left) continue;
        for (int k = 0; band.keys[k]; ++k) {
            if (x <= band.rights[k]) return static_cast<unsigned char>(band.keys[k]);
        }
        return 0;
    }
    return 0;
}

void RegisterKeyboardPictureResources()
{
    platform::Resources& r = platform::Resources::Get();
    // 640 x 200 and 616 x 153 pixels in dialog units (6 pixels per 4 across, 13 per 8 down).
    r.AddDialog(KeyboardTemplate(IDD_TAMIL99_KEYBOARD, "Tamil 99 Keyboard ", 427, 123, IDB_TAMIL99_KEYBOARD));
    r.AddDialog(KeyboardTemplate(IDD_ROMANIZED_KEYBOARD, "Romanized KeyBoard Layout", 411, 94, IDB_ROMANIZED_KEYBOARD));

    platform::Picture tamil99(IDB_TAMIL99_KEYBOARD, {640, 200}, "");
    tamil99.cells = Tamil99Cells();
    r.AddPicture(tamil99);
    const std::string romanized =
        "a அ  aa ஆ  i இ  ii ஈ  u உ  uu ஊ  e எ  ee ஏ  ai ஐ  o ஒ  oo ஓ  ow ஔ  K ஃ\n"
        "k க்  ng ங்  ch ச்  nj ஞ்  t ட்  n3 ண்  th த்  n ந்  p ப்  m ம்  y ய்  r ர்\n"
        "l ல்  v வ்  zh ழ்  L ள்  R ற்  N ன்  j ஜ்  sh ஷ்  s ஸ்  h ஹ்  ksh க்ஷ்  shri ஸ்ரீ\n"
        "ka க  kaa கா  ki கி  kii கீ  ku கு  kuu கூ  ke கெ  kee கே  kai கை  ko கொ  koo கோ  kow கௌ";
    r.AddPicture(platform::Picture(IDB_ROMANIZED_KEYBOARD, {616, 153}, romanized));
}
