// The size a caption is drawn in: the same as trying every size from the largest down until the text
// fits, for the program's own captions, in both weights, over boxes of many widths and heights, when
// found and when asked again.
#include "platform/Resources.h"
#include "qt/QtFaces.h"
#include "qt/QtPaint.h"
#include "resources/DictionaryResources.h"

#include <QFont>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kLargestTried = 160;

struct CaptionRow {
    const char* picture;   // a picture name, or empty for a number
    int number;
    bool tamil;            // its Tamil caption (else its English one)
};

// Long and short, Latin and Tamil: the start pictures, the notices and some buttons.
const CaptionRow kCaptions[] = {
    {"", 213, false},      {"", 214, true},       {"", 221, true},        {"EXTENDEDSEARCH_EU", 0, false},
    {"V_EU", 0, false},    {"HELP_EU", 0, false}, {"END_EU", 0, false},   {"TAMILU", 0, true},
};

// The plain search: every size from the largest down, the first whose width fits; 6 when none does.
int SizeByTryingEvery(const std::vector<qreal>& widthAt, int largest, int width)
{
    if (largest <= 6)
        return largest;
    for (int size = largest; size > 6; --size)
        if (widthAt[static_cast<std::size_t>(size)] <= width)
            return size;
    return 6;
}

TEST(FittedCaptionSize, SameAsTryingEverySizeFromTheLargestDown)
{
    RegisterDictionaryResources();
    const Resources& res = Resources::Get();
    for (const CaptionRow& row : kCaptions) {
        const Picture* picture = row.picture[0] ? res.FindPicture(row.picture) : res.FindPicture(row.number);
        ASSERT_NE(picture, nullptr) << row.picture << row.number;
        const QString text = QString::fromUtf8(row.tamil ? picture->tamilCaption.c_str() : picture->caption.c_str());
        ASSERT_FALSE(text.isEmpty()) << row.picture << row.number;
        for (const bool bold : {true, false}) {
            QFont font(row.tamil ? qt::TamilFamily() : qt::LatinFamily());
            font.setBold(bold);
            std::vector<qreal> widthAt(kLargestTried + 1, 0);
            for (int size = 7; size <= kLargestTried; ++size) {
                font.setPixelSize(size);
                widthAt[static_cast<std::size_t>(size)] = qt::MixedTextWidth(text, font);
            }
            // Twice over: the second time every answer is one kept from the first.
            for (int pass = 0; pass < 2; ++pass) {
                for (const int largest : {6, 7, 9, 12, 18, 33, 157}) {
                    // The widths at which the answer changes, just under them, and far out.
                    std::set<int> widths = {0, 1, 3, 5000};
                    for (int size = 7; size <= largest; size += size < 20 ? 1 : 9) {
                        const int edge = static_cast<int>(std::ceil(widthAt[static_cast<std::size_t>(size)]));
                        widths.insert({edge - 1, edge});
                    }
                    for (const int width : widths)
                        EXPECT_EQ(qt::FittedPixelSize(text, font, largest, width), SizeByTryingEvery(widthAt, largest, width))
                            << text.toStdString() << (bold ? " bold" : "") << " largest " << largest << " width " << width;
                }
            }
        }
    }
    Resources::Get().Clear();
}

} // namespace
