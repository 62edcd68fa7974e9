// Template 130 of the page browser, its pictures and its pane texts.
#include "browser/BrowserResources.h"
#include "resources/HelpTexts.h"

#include <array>
#include <string>

#include "platform/DialogTemplate.h"
#include "platform/Resources.h"
#include "tamiltext/UnicodeTamil.h"

using namespace platform;

namespace {

// Describes the browser window as data: one function lays out the controls in dialog units, and
// the registration function hands that template, the pictures and the pane texts to the shared
// Resources store. Buttons and pictures meet by name: a control captioned EXIT goes with the
// pictures EXITU and EXITD, so a renamed caption needs renamed pictures. Decorations and the Tamil
// title are tied by picture number instead.
constexpr std::array<int, kLetterKeyCount> kLetterKeyIds = {
    1000, 1001, 1002, 1003, 1005, 1006, 1007, 1004, 1015, 1016, 1017, 1014, 1019,
    1020, 1021, 1018, 1023, 1024, 1025, 1022, 1027, 1028, 1029, 1026, 1031, 1032,
    1033, 1030, 1063, 1064, 1065, 1062, 1067, 1068, 1069, 1066, 1070,
};

// The glyph each letter key shows (TAM font text), in key order.
constexpr const char* kKeyGlyphs[kLetterKeyCount] = {
    "\x82", "\x83", "\x84", "\x85", "\x86", "\x87", "\x88", "\x89", "\x8A", "\x8B", "\x8C", "\x98", "\x99",
    "\x9A", "\x9B", "\x9C", "\x9F", "\xA1", "\x76", "\x77", "\x78", "\x79", "\x7A", "\xFF", "\xDC", "\xDD",
    "\xDE", "\xDF", "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "\xE5", "\xE6", "\xE5\xF7", "\xE7",
};

ControlTemplate Ctl(ControlKind kind, int id, std::string caption, int x, int y, int cx, int cy,
                    unsigned styles = kStyleNone, int picture = 0)
{
    return ControlTemplate(kind, id, std::move(caption), x, y, cx, cy, styles, picture);
}

DialogTemplate BrowserTemplate()
{
    DialogTemplate d;
    d.id = IDD_BROWSER;
    d.cx = 426;
    d.cy = 298;
    d.styles = kDlgBorder | kDlgCentre;
    auto& c = d.controls;
    // The decorations first: a later control is drawn over an earlier one, and they overlap the page
    // view's first line and the letter pad's first column.
    c.push_back(Ctl(ControlKind::StaticPicture, -1, "", 288, 5, 27, 291, kStyleNone, 181));
    c.push_back(Ctl(ControlKind::StaticPicture, IDC_DECORATION_183, "", 288, 172, 24, 122, kStyleNone, 183));
    c.push_back(Ctl(ControlKind::StaticPicture, IDC_DECORATION_184, "", 4, 5, 285, 20, kStyleNone, 184));
    c.push_back(Ctl(ControlKind::StaticPicture, IDC_DECORATION_186, "", 4, 11, 3, 406, kStyleNone, 186));
    // Page view, appendix pane and help pane cover nearly the same area, so they have to take
    // turns. The appendix pane is not marked kHidden here; OnInitDialog hides it.
    c.push_back(Ctl(ControlKind::RichEdit, IDC_PAGE_VIEW, "", 7, 12, 285, 282, kMultiLine | kReadOnly | kHidden));
    c.push_back(Ctl(ControlKind::HelpPane, IDC_APPENDIX_PANE, "BROWSER_APPENDIX", 8, 12, 280, 282, kVScroll));
    c.push_back(Ctl(ControlKind::HelpPane, IDC_HELP_PANE_BROWSER, "BROWSER_HELP", 8, 12, 280, 282, kHidden | kVScroll));
    for (int k = 1; k <= kLetterKeyCount; ++k) {
        // Six keys to a row, 19 units apart: key 8 has (8 - 1) % 6 = 1, so x is 325. Keys 1 to 24
        // fill four rows from y 45 to y 96, and key 25 restarts at y 118, which leaves a gap
        // between the two blocks.
        int x = 306 + 19 * ((k - 1) % 6);
        int y = k <= 24 ? 45 + 17 * ((k - 1) / 6) : 118 + 17 * ((k - 25) / 6);
        // The formula would put key 37 at the left edge, x 306 and y 152, alone on its row. It is
        // placed by hand near the middle instead.
        if (k == 37) {
            x = 354;
            y = 153;
        }
        c.push_back(Ctl(ControlKind::BitmapButton, LetterKeyId(k), "LETTER" + std::to_string(k), x, y, 17, 16));
    }
    c.push_back(Ctl(ControlKind::RichEdit, IDC_FIRST_LETTER, "", 318, 183, 45, 27, kReadOnly | kAlignRight));
    c.push_back(Ctl(ControlKind::RichEdit, IDC_SECOND_LETTER, "", 367, 183, 45, 27, kReadOnly));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_ARROW1, "ARROW1", 319, 221, 13, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_ARROW2, "ARROW2", 403, 222, 13, 12));
    c.push_back(Ctl(ControlKind::RichEdit, IDC_PAGE_NUMBER, "", 334, 226, 28, 12, kAlignRight));
    c.push_back(Ctl(ControlKind::RichEdit, IDC_PAGE_COUNT, "", 363, 226, 41, 12, kAlignCentre | kReadOnly));
    c.push_back(Ctl(ControlKind::PushButton, IDC_GO_TO_PAGE, "OK", 409, 266, 15, 5, kDefault | kHidden));
    // Both speaker buttons share one rectangle and start hidden; OnInitDialog and OnSpeaker show
    // one and hide the other.
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_SPEAKER, "SPEAKER", 318, 250, 13, 12, kHidden));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_SPEAKER1, "SPEAKER1", 318, 250, 13, 12, kHidden));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_APPENDIX, "APPENDIX", 343, 250, 31, 9));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_HELP1, "HELP1", 400, 250, 15, 11));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_MINIMIZE, "MINIMIZE", 318, 277, 16, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_SEARCH1, "SEARCH1", 359, 277, 16, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, IDC_EXIT, "EXIT", 398, 277, 16, 14));
    c.push_back(Ctl(ControlKind::PushButton, IDC_BROWSER_CANCEL, "CANCEL", 417, 32, 7, 7, kHidden));
    c.push_back(Ctl(ControlKind::StaticPicture, IDC_TITLE_TAMIL, "", 318, 5, 93, 34, kStyleNone, 273));
    c.push_back(Ctl(ControlKind::StaticPicture, IDC_TITLE_ENGLISH, "TITLE_E", 318, 5, 93, 34, kHidden));
    c.push_back(Ctl(ControlKind::RichEdit, IDC_OWN_TEXT_STORE, "", 309, 154, 41, 11, kMultiLine | kHidden));
    c.push_back(Ctl(ControlKind::RichEdit, IDC_UNUSED_EDIT, "", 417, 14, 7, 12, kHidden));
    c.push_back(Ctl(ControlKind::StaticText, IDC_MEDIA, "", 418, 5, 6, 6, kHidden));
    return d;
}

Size PixelsOf(int cx, int cy) { return Size{DialogUnitsToPixelsX(cx), DialogUnitsToPixelsY(cy)}; }

constexpr Size kAppendixSize{78, 18};

// Registers the released and pressed pictures of one button. A Tamil text wins over an English
// one: if tamil is not empty, english is dropped. The pressed picture reuses the caption already
// chosen for the released one, so both states show the same text.
void AddPair(const std::string& name, Size size, const std::string& english, const std::string& tamil)
{
    auto& r = Resources::Get();
    Picture up(name + "U", size, tamil.empty() ? english : "", tamil);
    r.AddPicture(up);
    r.AddPicture(Picture(name + "D", size, up.caption, tamil).Pressed());
}

} // namespace

// Keys count from 1 and the array from 0, so key 8 reads index 7 and gives 1004; the ids do not
// follow key order. A key outside 1..37 gives 0.
int LetterKeyId(int key) { return key >= 1 && key <= kLetterKeyCount ? kLetterKeyIds[key - 1] : 0; }

// Runs at each DoModal, before the dialog is created, and adds the same entries under the same
// names again.
void RegisterBrowserResources()
{
    auto& r = Resources::Get();
    r.AddDialog(BrowserTemplate());
    for (int k = 1; k <= kLetterKeyCount; ++k)
        AddPair("LETTER" + std::to_string(k), PixelsOf(17, 16), "", FontTextToUnicode(kKeyGlyphs[k - 1]));
    AddPair("ARROW1", PixelsOf(13, 12), "<", "");
    AddPair("ARROW2", PixelsOf(13, 12), ">", "");
    AddPair("SPEAKER", PixelsOf(13, 12), "\xE2\x99\xAA", "");
    // Sound off: the note struck through (the x is EXIT's).
    for (const char* state : {"U", "D"}) {
        Picture off(std::string("SPEAKER1") + state, PixelsOf(13, 12), "\xE2\x99\xAA");
        off.struck = true;
        off.pressed = state[0] == 'D';
        r.AddPicture(off);
    }
    // Wider than its template rectangle (the button takes its picture's size; the row has room up to
    // the help button): six Tamil letters are not legible in 46 pixels.
    AddPair("APPENDIX", kAppendixSize, "", "\xE0\xAE\xAA\xE0\xAE\xBF\xE0\xAE\xA9\xE0\xAF\x8D\xE0\xAE\xA9\xE0\xAE\xBF"
                                              "\xE0\xAE\xA3\xE0\xAF\x88\xE0\xAE\xAA\xE0\xAF\x8D\xE0\xAE\xAA\xE0\xAF\x81");
    // No control in the template carries this caption: OnInitDialog loads the pair into the
    // appendix button for the English interface. It has the size of the Tamil pair, so both
    // languages fill the same extent.
    AddPair("APPENDIXE", kAppendixSize, "Appendix", "");
    AddPair("HELP1", PixelsOf(15, 11), "?", "");
    AddPair("MINIMIZE", PixelsOf(16, 14), "_", "");
    AddPair("SEARCH1", PixelsOf(16, 14), "\xE2\x86\xA9", "");
    AddPair("EXIT", PixelsOf(16, 14), "\xC3\x97", "");
    Picture background(245, Size{640, 484}, "");
    background.tile = true;
    r.AddPicture(background);
    r.AddPicture(Picture(273, PixelsOf(93, 34), "", "\xE0\xAE\xA4\xE0\xAE\xAE\xE0\xAE\xBF\xE0\xAE\xB4\xE0\xAF\x8D "
                                                    "\xE0\xAE\x85\xE0\xAE\x95\xE0\xAE\xB0\xE0\xAE\xBE\xE0\xAE\xA4\xE0\xAE\xBF"));
    r.AddPicture(Picture("TITLE_E", PixelsOf(93, 34), "Tamil Dictionary"));
    // These sizes repeat the template's rectangles in dialog units, so a decoration resized there
    // has to be resized here as well.
    r.AddPicture(Picture(181, PixelsOf(27, 291), ""));
    r.AddPicture(Picture(183, PixelsOf(24, 122), ""));
    r.AddPicture(Picture(184, PixelsOf(285, 20), ""));
    r.AddPicture(Picture(186, PixelsOf(3, 406), ""));
    // The names must equal the captions of the two HelpPane controls in the template.
    r.AddHelpText("BROWSER_HELP", g_szBrowserHelpText);
    r.AddHelpText("BROWSER_APPENDIX", g_szBrowserAppendixText);
}
