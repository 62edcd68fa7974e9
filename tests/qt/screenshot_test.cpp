// Offscreen screenshots of the Qt backend: a dialog with Tamil text in a rich edit, picture buttons and
// a list is painted where the models put things.
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"
#include "qt/QtSession.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

constexpr int kTemplate = 950;
constexpr int kView = 1119;
constexpr int kSearch = 1136;
constexpr int kList = 1130;

// Must run before the dialog is built, as Dialog is given only the template id. The button text
// "SEARCH" is the stem of the SEARCHU and SEARCHD pictures, and the help pane's "DEMO_HELP" is the
// key of the text added below.
void RegisterDemo()
{
    Resources& res = Resources::Get();
    DialogTemplate dlg;
    dlg.id = kTemplate;
    dlg.cx = 300;
    dlg.cy = 200;
    dlg.styles = kDlgVisible | kDlgBorder;
    dlg.controls = {
        {ControlKind::RichEdit, kView, "", 10, 10, 200, 120, kMultiLine | kReadOnly | kVScroll},
        {ControlKind::BitmapButton, kSearch, "SEARCH", 220, 10, 60, 20},
        {ControlKind::ListBox, kList, "", 220, 40, 70, 45},
        {ControlKind::HelpPane, 1124, "DEMO_HELP", 220, 90, 75, 100, kVScroll | kBorder},
    };
    res.AddDialog(dlg);
    res.AddHelpText("DEMO_HELP", "# உதவி\nType a word and press Search. சொல்லைத் தட்டச்சு செய்யவும்.");
    res.AddPicture(Picture("SEARCHU", {70, 24}, "Search", "தேடு"));
    res.AddPicture(Picture("SEARCHD", {70, 24}, "Search", "தேடு").Pressed());
}

// Any difference from the background counts, so the soft edges of letters are ink too. QRect's
// bottom and right are inclusive, hence <=. The area must lie inside the image, since an outside
// pixel gives an invalid colour that would count as ink.
int CountInk(const QImage& image, QRect area, QColor background)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                ++ink;
    return ink;
}

TEST(Screenshot, TamilTextIsDrawnWhereTheModelLaidItOut)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    qt::DesktopSession session;
    RegisterDemo();
    Dialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create());
    BitmapButton search;
    ASSERT_TRUE(search.AutoLoad(kSearch, dialog));

    const UnicodeToCodesResult codes = UnicodeToCodes("தமிழ் கொடி கை ஸ்ரீ");
    ASSERT_TRUE(codes.ok) << codes.error;
    const std::string tam = CodesToTamFontText(codes.codes);
    auto* view = dialog.GetDlgItemAs<RichEditControl>(kView);
    // The colour is packed blue, green, red from the high byte down: 0xF0FBFF is red 255, green
    // 251, blue 240, the QColor counted against below.
    view->SetBackgroundColor(false, 0xF0FBFF);
    CharFormat format;
    format.mask = kCharMaskFace | kCharMaskSize | kCharMaskColor | kCharMaskBold;
    format.faceName = "TAM_VILARO_Marvidu";
    // Height is in twips: 300 is 15 points, or 20 pixels at 96 dpi.
    format.height = 300;
    format.effects = kCharEffectBold;
    format.color = 0;
    // The view is still empty, so the format set here applies to the text that ReplaceSel inserts
    // next.
    view->SetSel(0, -1);
    view->SetSelectionCharFormat(format);
    view->ReplaceSel(tam + "\n");
    CharFormat latin = format;
    latin.faceName = "Arial";
    // The copied mask still names bold, so zero effects switch bold off for the second line
    // instead of leaving it as it was.
    latin.effects = 0;
    latin.color = Rgb(0, 0, 200);
    view->SetSelectionCharFormat(latin);
    view->ReplaceSel("flag (n.)");
    dialog.GetDlgItemAs<ListBox>(kList)->AddString("one");

    qt::WindowWidget* widget = session.Backend().WidgetOf(dialog.Handle());
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QString::fromLatin1(TAMILDICT_BINARY_DIR "/screenshot_tamil.png"));
    // Equal widths mean one image pixel per window unit, so the models' coordinates can be used on
    // the image directly.
    ASSERT_EQ(image.width(), dialog.GetWindowRect().Width());

    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 10u);

    // The first line: ink over the characters' span, as the model measured it.
    const Rect viewRect = view->GetRectInParent();
    const LineBox first = view->Model().GetLineBox(0);
    const std::vector<int> xs = view->Model().GetLineCharX(0);
    const QColor background(0xFF, 0xFB, 0xF0);
    // The model measures from the view's corner and the image from the window's, so the view's
    // position is added to both coordinates.
    const QRect firstLine(viewRect.left + xs.front(), viewRect.top + first.top, xs.back() - xs.front(), first.height);
    EXPECT_GT(CountInk(image, firstLine, background), 50);
    // Below the last line the view is empty.
    const LineBox last = view->Model().GetLineBox(view->GetLineCount() - 1);
    // Starts four pixels under the last line, clear of descenders, where not a single pixel may
    // differ.
    const QRect empty(viewRect.left + 2, viewRect.top + last.top + last.height + 4, 100, 20);
    EXPECT_EQ(CountInk(image, empty, background), 0);
    // The help pane shows its text from the resources.
    const Rect help = dialog.GetDlgItem(1124)->GetRectInParent();
    // Starts inside the border and leaves out the rightmost 17 columns, on the scroll bar's side.
    EXPECT_GT(CountInk(image, QRect(help.left + 3, help.top + 3, help.Width() - 20, 40), background), 50);
    // The button's picture is drawn over its rectangle.
    const Rect button = search.GetRectInParent();
    // 70 is the picture's pixel width; the template asked for 60 dialog units, so AutoLoad has
    // fitted the button to its picture.
    EXPECT_EQ(button.Width(), 70);
    EXPECT_EQ(image.pixelColor(button.left + 2, button.top + button.Height() / 2), QColor(255, 251, 240));
    // Resources is shared by the whole process, so the demo entries would otherwise stay
    // registered for later tests.
    Resources::Get().Clear();
}

} // namespace
