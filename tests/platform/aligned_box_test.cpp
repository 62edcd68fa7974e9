// One-line rich edits with right or centred alignment place their text within their width.
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/HeadlessDriver.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Shows three one-line rich edits of equal size, differing in alignment, gives each the same short
// text and compares where the first character lands. The checks run as a driver step inside the
// modal loop, because the boxes exist only while the dialog is up, and that step must end the
// dialog.
constexpr int kTemplate = 7301;
constexpr int kRight = 10, kCentre = 11, kLeft = 12;

} // namespace

TEST(AlignedBox, OneLineBoxesAlignWithinTheirWidth)
{
    DialogTemplate t;
    t.id = kTemplate;
    t.title = "Aligned";
    t.cx = 200;
    t.cy = 80;
    t.controls = {{ControlKind::RichEdit, kRight, "", 10, 10, 60, 12, kAlignRight},
                  {ControlKind::RichEdit, kCentre, "", 10, 30, 60, 12, kAlignCentre | kReadOnly},
                  {ControlKind::RichEdit, kLeft, "", 10, 50, 60, 12, kStyleNone}};
    Resources::Get().AddDialog(t);
    HeadlessDriver driver;
    Dialog dialog(kTemplate);
    driver.Then([&] {
        int first[3] = {};
        int width = 0;
        const int ids[3] = {kRight, kCentre, kLeft};
        for (int i = 0; i < 3; ++i) {
            auto* box = dialog.GetDlgItemAs<RichEditControl>(ids[i]);
            ASSERT_NE(box, nullptr);
            box->SetWindowText("12");
            // The positions include the one after the last character, so the text \"12\" gives at
            // least three and the last entry marks where the text ends.
            const std::vector<int> xs = box->Model().GetLineCharX(0);
            ASSERT_GE(xs.size(), 3u);
            first[i] = xs.front();
            width = box->GetClientRect().Width();
            // Leaves up to four pixels between the end of the text and the edge of the box.
            if (ids[i] == kRight) {
                EXPECT_GE(xs.back(), width - 4) << "right-aligned text ends at the right edge";
            }
            EXPECT_EQ(box->Model().GetLineCount(), 1);
        }
        // Unaligned text starts at zero, which gives the baseline for the two comparisons below.
        EXPECT_EQ(first[2], 0);
        EXPECT_GT(first[1], width / 4);      // centred
        EXPECT_GT(first[0], first[1]);       // right of the centred text
        dialog.EndDialog(0);
    });
    dialog.DoModal();
    // This test has no fixture, so it empties the shared store itself to keep its template from
    // reaching later tests.
    Resources::Get().Clear();
}
