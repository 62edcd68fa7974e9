// The look of our pictures where it stood in the reader's way: cream option captions on a dark
// background, notices that fill their borderless windows, decoration strips without stray edge lines,
// a speaker-off picture unlike EXIT's, "Previous" in the size of "Next", a readable Quit and Appendix.
#include "browser/BrowserResources.h"
#include "platform/DialogTemplate.h"
#include "platform/Resources.h"
#include "qt/QtFaces.h"
#include "qt/QtPaint.h"
#include "qt/QtSession.h"
#include "resources/DictionaryResources.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace platform;

namespace {

double Luminance(Color c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
}

double Contrast(Color a, Color b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CaptionContrast, CreamCaptionsCanBeReadOnTheBackgroundPicture)
{
    RegisterDictionaryResources();
    const Picture* bg = Resources::Get().FindPicture("BG");
    ASSERT_NE(bg, nullptr);
    // The readable contrast of body text (4.5 : 1).
    EXPECT_GE(Contrast(bg->face, Rgb(255, 251, 240)), 4.5);
    Resources::Get().Clear();
}

QImage Drawn(const Picture* picture)
{
    QImage image(picture->size.cx, picture->size.cy, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    qt::DrawPicture(painter, picture, QRect(0, 0, picture->size.cx, picture->size.cy));
    return image;
}

// Rows holding dark ink.
int InkHeight(const QImage& image)
{
    int top = -1, bottom = -1;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(PictureLook, NoticesFillTheirWindowsWithAFrameAndAButton)
{
    RegisterDictionaryResources();
    const Resources& res = Resources::Get();
    const struct {
        int dialog;
        int number;
        const char* name;
    } notices[] = {{IDD_EMPTY_INPUT, 220, ""}, {IDD_EMPTY_INPUT, 221, ""}, {IDD_WORD_NOT_FOUND, 312, ""},
                   {IDD_WORD_NOT_FOUND, 316, ""}, {IDD_SIMILAR_WORDS, 0, "PHONETICENG"}, {IDD_SIMILAR_WORDS, 0, "PHONETICTAM"}};
    for (const auto& n : notices) {
        const DialogTemplate* dlg = res.FindDialog(n.dialog);
        ASSERT_NE(dlg, nullptr);
        const Picture* picture = n.number ? res.FindPicture(n.number) : res.FindPicture(n.name);
        ASSERT_NE(picture, nullptr);
        const Rect window = MapDialogRect(0, 0, dlg->cx, dlg->cy);
        EXPECT_EQ(picture->size.cx, window.Width()) << n.dialog;
        EXPECT_EQ(picture->size.cy, window.Height()) << n.dialog;   // taller ones lost their bottom edge
        EXPECT_TRUE(picture->framed) << n.dialog;
        ASSERT_EQ(picture->cells.size(), 1u) << n.dialog;            // OK drawn as a button
    }
    Resources::Get().Clear();
}

TEST(PictureLook, DecorationStripsAreOneFlatColour)
{
    qt::DesktopSession session;
    const Picture strip(186, {6, 300}, "");
    const QImage image = Drawn(&strip);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours.size(), 1u);
}

TEST(PictureLook, SpeakerOffIsNotTheExitPictureAndPreviousMatchesNext)
{
    qt::DesktopSession session;
    RegisterDictionaryResources();
    RegisterBrowserResources();
    const Resources& res = Resources::Get();
    const Picture* off = res.FindPicture("SPEAKER1U");
    const Picture* exit = res.FindPicture("EXITU");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(exit, nullptr);
    Picture offAtExitSize = *off;
    offAtExitSize.size = exit->size;
    EXPECT_NE(Drawn(&offAtExitSize), Drawn(exit));
    // "Previous" fits its button in the bold size that "Next" gets from the same height.
    const Picture* previous = res.FindPicture("PREV_EU");
    const Picture* next = res.FindPicture("NEXT_EU");
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(previous->size.cy, next->size.cy);
    QFont bold(qt::LatinFamily());
    bold.setBold(true);
    bold.setPixelSize(next->size.cy * 6 / 10);
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Previous")), previous->size.cx - 4);
    EXPECT_EQ(InkHeight(Drawn(previous)), InkHeight(Drawn(next)));
    // The farewell's Quit keeps its template's 33 x 11 pixels: its word takes nearly all the height.
    const Picture* quit = res.FindPicture("QUITU");
    ASSERT_NE(quit, nullptr);
    EXPECT_GE(InkHeight(Drawn(quit)), 6);
    // The Tamil Appendix caption, six letters, gets a button wide enough for letters of a readable size.
    const Picture* appendix = res.FindPicture("APPENDIXU");
    ASSERT_NE(appendix, nullptr);
    EXPECT_GE(InkHeight(Drawn(appendix)), 8);
    Resources::Get().Clear();
}

} // namespace
