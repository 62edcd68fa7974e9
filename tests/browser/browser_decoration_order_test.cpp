// The browser's decorations lie under the controls they overlap: a later control is drawn over an
// earlier one, and the page view's first line and the letter pad's first column run under them.
#include <gtest/gtest.h>

#include "browser/BrowserResources.h"
#include "platform/DialogTemplate.h"
#include "platform/Resources.h"

namespace {

bool Overlap(const platform::ControlTemplate& a, const platform::ControlTemplate& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

TEST(BrowserDecorationOrder, NoDecorationIsDrawnOverAControl)
{
    RegisterBrowserResources();
    const platform::DialogTemplate* t = platform::Resources::Get().FindDialog(IDD_BROWSER);
    ASSERT_NE(t, nullptr);
    const auto& c = t->controls;
    int checked = 0;
    for (size_t d = 0; d < c.size(); ++d) {
        if (c[d].kind != platform::ControlKind::StaticPicture || (c[d].styles & platform::kNotify))
            continue;
        for (size_t k = 0; k < d; ++k) {
            if (c[k].kind == platform::ControlKind::StaticPicture || (c[k].styles & platform::kHidden &&
                                                                       c[k].id != IDC_PAGE_VIEW))
                continue;
            EXPECT_FALSE(Overlap(c[k], c[d])) << "picture " << c[d].id << " over control " << c[k].id;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    platform::Resources::Get().Clear();
}
