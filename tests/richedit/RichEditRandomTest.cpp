// Random sequences of every kind of model call keep the model's invariants (run under the sanitizers).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Keys.h"
#include "platform/RichEditModel.h"

using namespace platform;

namespace {

// Makes 3000 random calls on one model and checks after each that selection, lines and hit-testing
// still agree. State carries over from step to step, so a call meets whatever text, formats,
// scroll position and layout the earlier ones left. The queries at the end of a step also make the
// model lay out its lines, and the next edit then starts from an existing layout. Arguments go
// outside the valid ranges on purpose; expected values are not computed, only relations that must
// hold for any text.
TEST(RichEditRandom, InvariantsHoldUnderMixedCalls) {
    // A fixed seed lets a failure be repeated with the same build, and the step number in the
    // message tells where it occurred.
    std::mt19937 rng(23);
    RichEditModel m;  // the committed face metrics, as on screen
    m.SetWrapWidth(120);
    m.SetViewHeight(60);
    const char* faces[] = {"Arial", "TAM_VILARO_Marvidu", "Arial Black", "Trevasi"};
    const char bytes[] = "ab \n\xe8\xa2\xaa\t-#";
    // Yields -2 to n - 3. With len + 5 that is -2 to len + 2, which takes in the special value -1
    // as well as positions on both sides of the text. n must be above 0.
    auto any = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)) - 2; };
    for (int step = 0; step < 3000; ++step) {
        const int len = m.GetTextLength();
        switch (rng() % 12) {
        case 0: m.SetSel(any(len + 5), any(len + 5)); break;
        case 1: {
            std::string t;
            // Up to 11 bytes; the - 1 leaves out the array's terminating zero.
            for (unsigned n = rng() % 12; n > 0; --n) t += bytes[rng() % (sizeof bytes - 1)];
            m.ReplaceSel(t);
            break;
        }
        case 2: {
            CharFormat f;
            f.mask = static_cast<std::uint32_t>(rng()) & kCharMaskAll;
            f.effects = static_cast<std::uint32_t>(rng());
            f.height = 100 + static_cast<int>(rng() % 300);
            f.offset = static_cast<int>(rng() % 80) - 40;
            f.faceName = faces[rng() % 4];
            m.SetSelectionCharFormat(f);
            break;
        }
        case 3: {
            ParaFormat p;
            // The relative indent bit is added to the full mask, so absolute and relative indents
            // mix, negative ones included.
            p.mask = static_cast<std::uint32_t>(rng()) & (kParaMaskAll | kParaMaskOffsetIndent);
            p.startIndent = static_cast<int>(rng() % 600) - 300;
            p.offset = static_cast<int>(rng() % 600) - 300;
            p.rightIndent = static_cast<int>(rng() % 600) - 100;
            m.SetParaFormat(p);
            break;
        }
        // Goes up to 299, past the range of a byte, and includes control codes.
        case 4: m.DefaultChar(rng() % 300); break;
        case 5: {
            const int keys[] = {kKeyBack, kKeyDelete, kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyHome, kKeyEnd,
                                kKeyPrior, kKeyNext};
            m.DefaultKeyDown(keys[rng() % 10], rng() % 4);
            break;
        }
        case 6: m.DefaultLButtonDown({any(200), any(200)}, rng() % 2); break;
        case 7: m.DefaultMouseMove({any(200), any(200)}, rng() % 2); break;
        case 8: m.DefaultLButtonDblClk({any(200), any(200)}); break;
        case 9: m.LineScroll(any(10)); break;
        case 10: (void)m.FindText(rng() % 8, {any(len + 4), any(len + 4)}, std::string(1 + rng() % 2, bytes[rng() % 4])); break;
        default:
            // These stay rare so that text can build up: this branch runs about 250 times in 3000
            // steps, giving some 12 width changes and one or two calls of Empty.
            if (rng() % 20 == 0) m.SetWrapWidth(static_cast<int>(rng() % 200));
            if (rng() % 50 == 0) m.SetFocused(rng() % 2);
            if (rng() % 200 == 0) m.Empty();
        }
        const int n = m.GetTextLength();
        const CharRange sel = m.GetSel();
        ASSERT_TRUE(0 <= sel.min && sel.min <= sel.max && sel.max <= n) << step;
        const int lines = m.GetLineCount();
        ASSERT_GE(lines, 1);
        ASSERT_EQ(m.LineIndex(0), 0);
        ASSERT_EQ(m.LineIndex(lines), -1);
        const int l = static_cast<int>(rng() % static_cast<unsigned>(lines));
        ASSERT_EQ(m.LineFromChar(m.LineIndex(l)), l) << step;
        if (l > 0) {
            // Strictly rising starts mean that each line before the last holds at least one
            // character.
            ASSERT_LT(m.LineIndex(l - 1), m.LineIndex(l)) << step;
        }
        ASSERT_GE(m.GetFirstVisibleLine(), 0);
        ASSERT_LT(m.GetFirstVisibleLine(), lines);
        const int hit = m.CharFromPos({any(300), any(300)});
        ASSERT_TRUE(hit >= 0 && hit <= n) << step;
        // A line has one x for each character plus one for its end, so an empty line still yields
        // one.
        ASSERT_EQ(m.GetLineCharX(l).size(), static_cast<std::size_t>(m.GetLineBox(l).end - m.GetLineBox(l).start + 1));
    }
}

} // namespace
