// The Tamil 99 picture shows each key where a click types it: a key's cell lies over its band.
#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "tamiltext/KeyboardPictures.h"

#include <string>

namespace {

const platform::Picture::Cell* CellAt(const platform::Picture& picture, int x, int y)
{
    for (const auto& cell : picture.cells)
        if (cell.rect.Contains({x, y})) return &cell;
    return nullptr;
}

} // namespace

TEST(KeyboardPictureCells, EveryPointTypesTheKeyItsCellShows)
{
    RegisterKeyboardPictureResources();
    const platform::Picture* picture = platform::Resources::Get().FindPicture(IDB_TAMIL99_KEYBOARD);
    ASSERT_NE(picture, nullptr);
    // With only a caption the letters stood in rows of their own, away from the bands that clicks use.
    EXPECT_TRUE(picture->caption.empty());
    int keys = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 640; ++x) {
            const unsigned key = Tamil99KeyAtPoint(x, y);
            const platform::Picture::Cell* cell = CellAt(*picture, x, y);
            if (key == 0) {
                // Shift and Caps Lock: no cell, or a cell of a key that types nothing.
                if (cell) {
                    EXPECT_EQ(Tamil99KeyAtPoint(cell->rect.left, cell->rect.top), 0u) << x << "," << y;
                }
                continue;
            }
            ASSERT_NE(cell, nullptr) << "no key drawn at " << x << "," << y;
            const std::string& label = cell->tamilText;
            if (key > ' ') {
                EXPECT_EQ(label.substr(0, 1), std::string(1, char(key))) << x << "," << y;
            }
            ++keys;
        }
    }
    EXPECT_GT(keys, 0);
    // The lower half of h shows the letter it types.
    const platform::Picture::Cell* h = CellAt(*picture, 330, 120);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->tamilText, "h க");
    platform::Resources::Get().Clear();
}

// Labels that can be read: keys of two rows are one cell (room for "Backspace"), and a sign alone
// stands on a dotted circle.
TEST(KeyboardPictureCells, TallKeysAreOneCellAndSignsStandOnACircle)
{
    RegisterKeyboardPictureResources();
    const platform::Picture* picture = platform::Resources::Get().FindPicture(IDB_TAMIL99_KEYBOARD);
    ASSERT_NE(picture, nullptr);
    const struct {
        int x, y;
        int top, bottom;
    } tall[] = {{620, 5, 0, 44}, {620, 40, 0, 44}, {20, 50, 44, 89}, {600, 130, 89, 135}};
    for (const auto& t : tall) {
        const platform::Picture::Cell* cell = CellAt(*picture, t.x, t.y);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rect.top, t.top) << t.x << "," << t.y;
        EXPECT_EQ(cell->rect.bottom, t.bottom) << t.x << "," << t.y;
    }
    const platform::Picture::Cell* f = CellAt(*picture, 240, 120);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tamilText, "f \xE2\x97\x8C\xE0\xAF\x8D");   // f ◌்
    platform::Resources::Get().Clear();
}
