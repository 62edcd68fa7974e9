// Templates and pictures of the main dictionary window and its dialogs.
#include "resources/DictionaryResources.h"
#include "resources/HelpTexts.h"

#include <string>

#include "platform/DialogTemplate.h"
#include "platform/Resources.h"

using namespace platform;

namespace {

// Builds the dialog templates of the dictionary window and its dialogs and registers them, with
// their pictures and the main help text, in the shared Resources store. Ctl and Dlg fill plain
// structs that the template functions assemble; Named, Numbered, AddButton and AddNotice do the
// same for pictures, and RegisterDictionaryResources drives them all. A template refers to a
// picture just by a caption or a number, so both sides have to agree on these, and the compiler
// checks none of it. Template rectangles are in dialog units, picture sizes in pixels.
ControlTemplate Ctl(ControlKind kind, int id, std::string caption, int x, int y, int cx, int cy,
                    unsigned styles = kStyleNone, int picture = 0)
{
    ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.caption = std::move(caption);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.styles = styles;
    c.picture = picture;
    return c;
}

// The template comes back without controls; the callers append them. The four numbers are left,
// top, width and height, not two corners.
DialogTemplate Dlg(int id, int x, int y, int cx, int cy, unsigned styles)
{
    DialogTemplate d;
    d.id = id;
    d.x = x;
    d.y = y;
    d.cx = cx;
    d.cy = cy;
    d.styles = styles;
    return d;
}

// The main window, 372 x 226: input and buttons along the top, results on the left, the meaning view
// (and in its place the help pane and the start pictures) on the right.
DialogTemplate MainWindowTemplate()
{
    DialogTemplate d = Dlg(190, 0, 0, 372, 226, kDlgBorder);
    auto& c = d.controls;
    const unsigned hidden = kHidden;
    c.push_back(Ctl(ControlKind::StaticPicture, 1156, "", 0, 0, 3, 226, kStyleNone, 236));
    c.push_back(Ctl(ControlKind::StaticPicture, 1147, "", 8, 3, 160, 18, hidden | kNotify, 1147));
    // The Tamil title has the same rectangle as the English one above, and both start hidden, so
    // one of them has to be shown to match the interface language. This one is found by name, the
    // other by number.
    c.push_back(Ctl(ControlKind::StaticPicture, 1150, "TITLE", 8, 3, 160, 18, hidden | kNotify));
    c.push_back(Ctl(ControlKind::RichEdit, 1129, "", 8, 26, 150, 14, kBorder | kTabStop));
    c.push_back(Ctl(ControlKind::BitmapButton, 1136, "SEARCH", 162, 26, 40, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, 1138, "EXTENDEDSEARCH", 204, 26, 56, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, 1137, "CLEAR", 262, 26, 36, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, 1139, "KB", 300, 26, 24, 14));
    c.push_back(Ctl(ControlKind::BitmapButton, 1135, "V", 326, 26, 14, 14));
    // The two lists share one rectangle and start hidden. They run from 162 to 324, the left edge
    // of SEARCH to the right edge of KB, so an open list covers those buttons but leaves V, which
    // begins at 326, free.
    c.push_back(Ctl(ControlKind::ListBox, 1132, "", 162, 26, 162, 90, hidden | kNotify | kVScroll | kBorder));
    c.push_back(Ctl(ControlKind::ListBox, 1133, "", 162, 26, 162, 90, hidden | kNotify | kVScroll | kBorder));
    c.push_back(Ctl(ControlKind::BitmapButton, 1009, "TAMIL", 176, 4, 34, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1134, "ENGLISH", 212, 4, 40, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1111, "HELP", 254, 4, 26, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1141, "CMD_OPTION", 282, 4, 34, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1142, "END", 318, 4, 20, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1140, "MINBUT", 342, 4, 12, 12));
    c.push_back(Ctl(ControlKind::BitmapButton, 1163, "SEXIT", 356, 4, 12, 12));
    c.push_back(Ctl(ControlKind::RichEdit, 1131, "", 8, 46, 104, 11, kDisabled | kReadOnly));
    c.push_back(Ctl(ControlKind::ListBox, 1130, "", 8, 59, 104, 150, kNotify | kVScroll | kBorder));
    c.push_back(Ctl(ControlKind::StaticPicture, 216, "", 116, 44, 250, 2, kStyleNone, 216));
    // The meaning view, the help pane and both start pictures share this rectangle. Just the help
    // pane starts hidden, so showing one of them means hiding the others. The bottom edge, 47 +
    // 162 = 209, is also that of the result list, 59 + 150.
    c.push_back(Ctl(ControlKind::RichEdit, 1119, "", 116, 47, 250, 162,
                    kMultiLine | kVScroll | kHScroll | kReadOnly | kBorder));
    c.push_back(Ctl(ControlKind::HelpPane, 1124, "HELP_MAIN", 116, 47, 250, 162, hidden | kVScroll | kBorder));
    c.push_back(Ctl(ControlKind::StaticPicture, 1154, "", 116, 47, 250, 162, kStyleNone, 213));
    c.push_back(Ctl(ControlKind::StaticPicture, 1155, "", 116, 47, 250, 162, kStyleNone, 214));
    c.push_back(Ctl(ControlKind::BitmapButton, 1143, "PREV", 116, 212, 30, 11));
    c.push_back(Ctl(ControlKind::BitmapButton, 1144, "NEXT", 336, 212, 30, 11));
    c.push_back(Ctl(ControlKind::PushButton, 1, "OK", 0, 0, 1, 1, hidden | kDefault));
    c.push_back(Ctl(ControlKind::RichEdit, 1128, "", 0, 0, 1, 1, hidden | kMultiLine));
    return d;
}

// A notice: two pictures at the top left, the one of the interface language shown.
// Each picture is named, or numbered when its name is empty.
DialogTemplate NoticeTemplate(int id, int cy, int englishId, int tamilId, const char* englishName, int englishNumber,
                              const char* tamilName, int tamilNumber)
{
    // Both pictures fill the whole window and neither starts hidden, so the one for the other
    // language has to be hidden before the notice reads properly. kNotify lets a picture report
    // clicks, which the notice needs because it has no button control.
    DialogTemplate d = Dlg(id, 45, 80, 183, cy, kDlgNone);
    d.controls.push_back(Ctl(ControlKind::StaticPicture, englishId, englishName, 0, 0, 183, cy, kNotify, englishNumber));
    d.controls.push_back(Ctl(ControlKind::StaticPicture, tamilId, tamilName, 0, 0, 183, cy, kNotify, tamilNumber));
    return d;
}

DialogTemplate ProgressTemplate()
{
    // The standard buttons 1 and 2 are hidden and one unit in size; what the user can click is one
    // of the two cancel pictures. Those start hidden too, so cancelling by mouse needs one of them
    // shown first.
    DialogTemplate d = Dlg(IDD_PROGRESS, 50, 80, 138, 62, kDlgVisible | kDlgModalFrame);
    auto& c = d.controls;
    c.push_back(Ctl(ControlKind::PushButton, 1, "OK", 0, 0, 1, 1, kHidden | kDefault));
    c.push_back(Ctl(ControlKind::PushButton, 2, "CANCEL", 0, 0, 1, 1, kHidden));
    c.push_back(Ctl(ControlKind::ProgressBar, 1164, "", 43, 21, 50, 7, kBorder));
    c.push_back(Ctl(ControlKind::StaticPicture, 1165, "CANCEL_EU", 45, 39, 15, 13, kHidden | kNotify));
    c.push_back(Ctl(ControlKind::StaticPicture, 1166, "CANCEL_TU", 46, 39, 15, 13, kHidden | kNotify));
    return d;
}

DialogTemplate OptionsTemplate()
{
    // The radios form three groups, each inside the area of a hidden group box: 1020 and 1021 in
    // 1040, 1023 to 1026 in 1039, 1049 and 1050 in 1051. Their faces are numbered pictures, so the
    // captions given here are not picture names registered below.
    DialogTemplate d = Dlg(IDD_OPTIONS, 40, 50, 193, 118, kDlgModalFrame);
    auto& c = d.controls;
    c.push_back(Ctl(ControlKind::BitmapButton, 1, "SARI", 41, 104, 50, 14, kDefault));
    c.push_back(Ctl(ControlKind::BitmapButton, 2, "RATHU", 101, 104, 50, 14));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1020, "THAMIZ", 16, 14, 40, 9));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1021, "AANGILAM", 16, 29, 60, 9));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1023, "Whole", 16, 58, 59, 11));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1024, "Partial", 16, 72, 106, 11));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1026, "Noun/Verb", 16, 87, 109, 11));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1049, "", 99, 16, 64, 10));
    c.push_back(Ctl(ControlKind::BitmapRadio, 1050, "", 99, 29, 89, 11));
    c.push_back(Ctl(ControlKind::GroupBox, 1039, "", 8, 54, 121, 49, kHidden));
    c.push_back(Ctl(ControlKind::GroupBox, 1040, "", 8, 12, 76, 30, kHidden));
    c.push_back(Ctl(ControlKind::GroupBox, 1051, "", 86, 13, 104, 28, kHidden));
    return d;
}

DialogTemplate QuitTemplate()
{
    // Ids 1009 and 1111 also belong to TAMIL and HELP in the main window, so an id identifies a
    // control only together with its template.
    DialogTemplate d = Dlg(IDD_QUIT, 0, 0, 400, 290, kDlgBorder | kDlgCentre);
    d.controls.push_back(Ctl(ControlKind::BitmapButton, 1009, "QUIT", 366, 275, 22, 7));
    d.controls.push_back(Ctl(ControlKind::PushButton, 1111, "CANCEL", 335, 14, 43, 22, kHidden));
    return d;
}

// Leaves the number at its default, as Numbered leaves the name, so a picture is looked up by one
// key or the other.
Picture Named(const std::string& name, int cx, int cy, const std::string& caption, const std::string& tamil = {},
              bool pressed = false)
{
    Picture p;
    p.name = name;
    p.size = {cx, cy};
    p.caption = caption;
    p.tamilCaption = tamil;
    p.pressed = pressed;
    return p;
}

Picture Numbered(int number, int cx, int cy, const std::string& caption, const std::string& tamil = {})
{
    Picture p;
    p.number = number;
    p.size = {cx, cy};
    p.caption = caption;
    p.tamilCaption = tamil;
    return p;
}

// A button's four pictures: Tamil captions under "U"/"D", English ones under "_EU"/"_ED".
void AddButton(const std::string& caption, int cx, int cy, const std::string& english, const std::string& tamil)
{
    auto& r = Resources::Get();
    // A button without Tamil wording puts its English text in the ordinary caption of the U and D
    // pictures, so they are not blank. V therefore gets the same text in all four, while SEARCH
    // has Tamil text in SEARCHU and "Search" in SEARCH_EU.
    r.AddPicture(Named(caption + "U", cx, cy, tamil.empty() ? english : "", tamil));
    r.AddPicture(Named(caption + "D", cx, cy, tamil.empty() ? english : "", tamil, true));
    r.AddPicture(Named(caption + "_EU", cx, cy, english));
    r.AddPicture(Named(caption + "_ED", cx, cy, english, {}, true));
}

// A notice picture of the size of its window: the wording above, the button word in a box below.
void AddNotice(int number, const std::string& name, int cy, const std::string& text, const std::string& button, bool tamil)
{
    // A number other than zero wins and the name is ignored; zero selects the name. The wording
    // goes into one caption field and the other stays empty.
    Picture p = number ? Numbered(number, 275, cy, tamil ? "" : text, tamil ? text : "") : Named(name, 275, cy, tamil ? "" : text, tamil ? text : "");
    p.framed = true;
    Picture::Cell ok;
    // Corners in pixels: 105 and 170 leave 105 free on either side of a width of 275, so the box
    // is centred. With cy at 94 it runs from 64 to 86.
    ok.rect = Rect{105, cy - 30, 170, cy - 8};
    (tamil ? ok.tamilText : ok.text) = button;
    p.cells.push_back(ok);
    Resources::Get().AddPicture(p);
}

} // namespace

void RegisterDictionaryResources()
{
    // Templates hold just names and numbers of pictures, so they can be registered before the
    // pictures exist.
    auto& r = Resources::Get();
    r.AddDialog(MainWindowTemplate());
    r.AddDialog(NoticeTemplate(IDD_EMPTY_INPUT, 58, 1055, 1056, "", 220, "", 221));
    r.AddDialog(NoticeTemplate(IDD_WORD_NOT_FOUND, 59, 1161, 1162, "", 312, "", 316));
    // Arguments go by language, not by number: the English control 1158 comes before the Tamil
    // 1157. The zeros go with names, here matching the two PHONETIC pictures added below.
    r.AddDialog(NoticeTemplate(IDD_SIMILAR_WORDS, 57, 1158, 1157, "PHONETICENG", 0, "PHONETICTAM", 0));
    r.AddDialog(ProgressTemplate());
    r.AddDialog(OptionsTemplate());
    r.AddDialog(QuitTemplate());

    // Main window buttons (sizes in pixels of their template rectangles). The window switches only some
    // of them to their English pictures; KB, HELP and END keep one picture in both interfaces, so
    // theirs are drawn without words of either language.
    AddButton("SEARCH", 60, 23, "Search", "தேடு");
    // Sizes follow 1.5 pixels per dialog unit across and 1.625 down, rounded: the 56 by 14 button
    // gives 84 by 22.75, so 84 by 23. Resizing a button in the template means changing its picture
    // here as well.
    AddButton("EXTENDEDSEARCH", 84, 23, "Extended search", "விரிவான தேடல்");
    AddButton("CLEAR", 54, 23, "Clear", "அழி");
    // The space after \x85 also ends the hex escape; without it the A would be read as one more
    // hex digit.
    AddButton("KB", 36, 23, "\xE0\xAE\x85 A", "");   // அ A: the keyboards of both scripts
    AddButton("V", 21, 23, "V", "");
    AddButton("TAMIL", 51, 20, "Tamil", "தமிழ்");
    AddButton("ENGLISH", 60, 20, "English", "ஆங்கிலம்");
    AddButton("HELP", 39, 20, "?", "");
    AddButton("CMD_OPTION", 51, 20, "Options", "தேர்வுகள்");
    AddButton("END", 30, 20, "1 2 3", "");   // the numbered pages
    AddButton("MINBUT", 18, 20, "_", "");
    AddButton("SEXIT", 18, 20, "X", "");
    // Wide enough for "Previous" in the size of "Next" (the button takes its picture's size).
    AddButton("PREV", 66, 18, "Previous", "முந்தைய");
    AddButton("NEXT", 45, 18, "Next", "அடுத்த");

    // Backgrounds, strips, titles and start pictures.
    // Dark, so that the cream captions the options dialog writes on it can be read.
    Picture bg = Named("BG", 12, 11, "");
    bg.tile = true;
    bg.face = Rgb(92, 28, 64);
    r.AddPicture(bg);
    r.AddPicture(Numbered(236, 5, 366, ""));
    r.AddPicture(Numbered(216, 401, 5, ""));
    r.AddPicture(Numbered(1147, 240, 29, "Tamil - English Dictionary"));
    r.AddPicture(Named("TITLE", 240, 29, "", "தமிழ் - ஆங்கில அகராதி"));
    // Start pictures for controls 1154 (English) and 1155 (Tamil); 250 by 162 units become 375 by
    // 263 pixels.
    r.AddPicture(Numbered(213, 375, 263, "Type a Tamil or an English word and press Search"));
    r.AddPicture(Numbered(214, 375, 263, "", "ஒரு சொல்லைத் தட்டச்சு செய்து தேடு பொத்தானை அழுத்தவும்"));

    // Notices: the size of their windows (183 dialog units wide, 58, 59 and 57 high), framed, since the
    // windows have no border, with the word the reader clicks drawn as a button.
    AddNotice(220, "", 94, "Type a word for searching", "OK", false);
    AddNotice(221, "", 94, "தேட ஒரு சொல்லைத் தட்டச்சு செய்யவும்", "சரி", true);
    AddNotice(312, "", 96, "Word Not Found", "OK", false);
    AddNotice(316, "", 96, "சொல் கிடைக்கவில்லை", "சரி", true);
    // Number 0 makes AddNotice register these two under their names, which must stay equal to
    // those passed to NoticeTemplate.
    AddNotice(0, "PHONETICENG", 93, "Word Not Found. Phonetically similar Words are given.", "OK", false);
    AddNotice(0, "PHONETICTAM", 93, "சொல் கிடைக்கவில்லை. ஒலி ஒத்த சொற்கள் தரப்பட்டுள்ளன.", "சரி", true);

    // Progress cancel pictures.
    r.AddPicture(Named("CANCEL_EU", 23, 21, "Cancel"));
    r.AddPicture(Named("CANCEL_TU", 23, 21, "", "ரத்து"));

    // Options: OK and Cancel, and the radio pictures by number.
    r.AddPicture(Named("SARIU", 75, 23, "", "சரி"));
    r.AddPicture(Named("SARID", 75, 23, "", "சரி", true));
    r.AddPicture(Named("SARI_EU", 75, 23, "OK"));
    r.AddPicture(Named("SARI_ED", 75, 23, "OK", {}, true));
    r.AddPicture(Named("RATHUU", 75, 23, "", "ரத்து"));
    r.AddPicture(Named("RATHUD", 75, 23, "", "ரத்து", true));
    r.AddPicture(Named("RATHU_EU", 75, 23, "Cancel"));
    r.AddPicture(Named("RATHU_ED", 75, 23, "Cancel", {}, true));
    // Each radio has a Tamil picture followed by its English one, both sized to the radio's
    // rectangle. The numbers follow no order by language: 234 is Tamil and 231 English, but 212 is
    // Tamil and 215 English.
    r.AddPicture(Numbered(234, 60, 15, "", "தமிழ்"));
    r.AddPicture(Numbered(231, 60, 15, "Tamil"));
    r.AddPicture(Numbered(212, 90, 15, "", "ஆங்கிலம்"));
    r.AddPicture(Numbered(215, 90, 15, "English"));
    r.AddPicture(Numbered(229, 89, 18, "", "முழுச் சொல்"));
    r.AddPicture(Numbered(237, 89, 18, "Whole"));
    r.AddPicture(Numbered(230, 159, 18, "", "பகுதிச் சொல்"));
    r.AddPicture(Numbered(222, 159, 18, "Partial"));
    r.AddPicture(Numbered(228, 164, 18, "", "வேர்ச் சொல்"));
    r.AddPicture(Numbered(227, 164, 18, "Root / Main Word"));
    r.AddPicture(Numbered(233, 96, 16, "", "தமிழ் 99"));
    r.AddPicture(Numbered(232, 96, 16, "Tamil '99"));
    r.AddPicture(Numbered(226, 134, 18, "", "ஒலிபெயர்ப்பு"));
    r.AddPicture(Numbered(225, 134, 18, "Romanized"));

    // Farewell.
    r.AddPicture(Named("QUITU", 33, 11, "Quit"));
    Picture tile = Numbered(151, 12, 11, "");
    tile.tile = true;
    r.AddPicture(tile);
    // These two carry both wordings in one picture, unlike the pairs above, so a single number
    // serves either language.
    r.AddPicture(Numbered(140, 556, 128, "Tamil - English Dictionary", "தமிழ் - ஆங்கில அகராதி"));
    r.AddPicture(Numbered(141, 553, 345, "Thank you for using the dictionary", "நன்றி"));

    // The key equals the caption of help pane 1124 in the main window template; change both
    // together.
    r.AddHelpText("HELP_MAIN", g_szMainHelpText);
}
