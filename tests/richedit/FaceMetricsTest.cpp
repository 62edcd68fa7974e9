// The committed face metrics: every face the program sets has a measured table, and the default
// layout measures with it.
#include <gtest/gtest.h>

#include "platform/FaceMetrics.h"
#include "platform/RichEditModel.h"

using namespace platform;

namespace {

TEST(FaceMetrics, EveryScreenFaceHasAMeasuredTable) {
    for (const ScreenFace& face : ScreenFaces()) {
        for (int style = 0; style < 4; ++style) {
            const FaceMetrics& m = CommittedFaceMetrics(face.name, style & 1, style & 2);
            EXPECT_GT(m.ascent, 500) << face.name;
            EXPECT_GT(m.descent, 50) << face.name;
            EXPECT_EQ(m.advance['\n'], 0) << face.name;
            EXPECT_GT(m.advance[' '], 0) << face.name;
            // TAM glyph bytes of consonants ("\xe8" is 'Aa') are drawn as Tamil letters.
            if (face.tamil) EXPECT_GT(m.advance[0xE8], m.advance[' ']) << face.name;
            else EXPECT_GT(m.advance['W'], m.advance['i']) << face.name;
        }
    }
    EXPECT_EQ(&FindScreenFace("no such face"), &ScreenFaces()[0]) << "unknown names fall back";
    EXPECT_TRUE(FindScreenFace("TAB_SOMETHING").tamil);
}

TEST(FaceMetrics, HeavyFacesAndBoldAreWider) {
    const FaceMetrics& regular = CommittedFaceMetrics("Arial", false, false);
    const FaceMetrics& bold = CommittedFaceMetrics("Arial", true, false);
    const FaceMetrics& black = CommittedFaceMetrics("Arial Black", false, false);
    EXPECT_GT(bold.advance['t'], regular.advance['t']);
    EXPECT_EQ(black.advance['t'], bold.advance['t']);
}

TEST(FaceMetrics, DefaultLayoutUsesTheCommittedWidths) {
    RichEditModel m;
    m.SetFont("Arial", 300);  // 20 pixels to the em
    m.SetText("WWWW iiii");
    const FaceMetrics& arial = CommittedFaceMetrics("Arial", false, false);
    // x in thousandths of a twip: advance * 300, 15000 to the pixel.
    EXPECT_EQ(m.PosFromChar(4).x, 4 * arial.advance['W'] * 300 / 15000);
    EXPECT_EQ(m.PosFromChar(9).x, (4 * arial.advance['W'] + arial.advance[' '] + 4 * arial.advance['i']) * 300 / 15000);
}

} // namespace
