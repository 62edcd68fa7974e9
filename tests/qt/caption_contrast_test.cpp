// The options dialog writes its group captions in cream (255, 251, 240) on the "BG" picture, and the
// farewell and progress windows draw on it too: the picture is dark enough for cream text to be read.
#include "platform/Resources.h"
#include "resources/DictionaryResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

} // namespace
