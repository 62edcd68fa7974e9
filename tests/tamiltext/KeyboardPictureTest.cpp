// The keyboard pictures: the key bands of the Tamil 99 picture and its clicks typing into the input box.
#include "platform/Dialog.h"
#include "platform/HeadlessDriver.h"
#include "platform/Resources.h"
#include "tamiltext/CRomanizedKeyboardDlg.h"
#include "tamiltext/CTamil99KeyboardDlg.h"
#include "tamiltext/CTamilEdit.h"
#include "tamiltext/KeyboardPictures.h"
#include "tamiltext/TamilTypingLinks.h"
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace codectest;
using namespace typingtest;

namespace {

// Tests the Tamil 99 picture at three levels: which key a point stands for, what clicks on the
// picture type into an input box, and which dialog templates and pictures get registered. The
// click tests run a real host dialog under a headless driver. They share the resource registry and
// three global pointers with the keyboard dialog, so the fixture fills the registry before each
// test and clears both afterwards.
TEST(KeyboardPicture, KeyBands)
{
    struct Case {
        const char* name;
        int x, y;
        // The character typed, with 8, 9 and 10 for Backspace, Tab and line feed; 0 means that the
        // point types nothing.
        unsigned ch;
    };
    // Points sit on both sides of the band edges: x 56 is still Tab and 57 is Q, x 73 is Caps Lock
    // and 74 is a. The outer edges belong to the picture, so x 640 and y 200 hit a key while 641
    // and 201 do not. Height picks the shifted or plain character of a key: at x 330, y 100 gives
    // H and y 120 gives h.
    const Case cases[] = {
        {"tilde", 0, 0, '~'},          {"grave", 44, 30, '`'},         {"one", 45, 30, '1'},
        {"backspace upper", 640, 21, 8}, {"backspace lower", 601, 43, 8}, {"right of the picture", 641, 10, 0},
        {"tab", 56, 50, 9},            {"Q", 57, 50, 'Q'},             {"bar", 620, 60, '|'},
        {"backslash", 620, 88, '\\'},  {"caps lock", 73, 120, 0},      {"a", 74, 120, 'a'},
        {"H upper half", 330, 100, 'H'}, {"h lower half", 330, 120, 'h'}, {"line feed", 640, 134, 10},
        {"left shift", 86, 140, 0},    {"Z", 87, 140, 'Z'},            {"question mark", 555, 155, '?'},
        {"right shift", 556, 170, 0},  {"slash", 508, 178, '/'},       {"blank", 3, 190, ' '},
        {"blank far right", 640, 200, ' '}, {"below the picture", 10, 201, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Tamil99KeyAtPoint(c.x, c.y), c.ch) << c.name;
}

constexpr int kHostTemplate = 9002;
// The id links the control in the template with the Attach call in Run; both must use the same
// number.
constexpr int kIdInput = 1129;

struct Click {
    int x, y;
};

struct ClickCase {
    const char* name;
    unsigned char typing;
    // Set to 1, the romanised scheme is active and clicks on this picture type nothing.
    int romanized;
    std::vector<Click> clicks;
    std::string bytes;
};

class KeyboardClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::DialogTemplate t;
        t.id = kHostTemplate;
        t.title = "Host";
        t.cx = 200;
        t.cy = 60;
        t.controls = {{platform::ControlKind::RichEdit, kIdInput, "", 10, 10, 150, 12, platform::kTabStop}};
        // Clearing has to come first, since it would also remove the host template added next.
        platform::Resources::Get().Clear();
        platform::Resources::Get().AddDialog(t);
        RegisterKeyboardPictureResources();
    }
    void TearDown() override
    {
        platform::Resources::Get().Clear();
        // These pointers refer to locals of Run, which no longer exist once it has returned.
        g_pbTamilTyping = nullptr;
        g_pnRomanizedKeyboard = nullptr;
        g_pInputBox = nullptr;
    }

    // Plays one row's clicks inside a modal host dialog and returns the text of the input box.
    std::string Run(const ClickCase& c)
    {
        platform::HeadlessDriver driver;
        platform::Dialog host(kHostTemplate);
        CTamilEdit input;
        CTamil99KeyboardDlg keyboard;
        // Copies are needed because the globals are pointers to non-const values and the row is
        // const.
        unsigned char typing = c.typing;
        int romanized = c.romanized;
        g_pbTamilTyping = &typing;
        g_pnRomanizedKeyboard = &romanized;
        ResetTamil99Engine();
        std::string text;
        // The step is queued before DoModal because that call blocks; the driver runs it while the
        // dialog is open, when the input control exists and can be attached.
        driver.Then([&] {
            EXPECT_TRUE(host.Attach(kIdInput, input));
            // The expected bytes are those of a TAM face, and the engine composes by face.
            input.Model().SetFont(kTamFace, 240);
            g_pInputBox = &input;
            EXPECT_TRUE(keyboard.Create());
            keyboard.ShowWindow(platform::kSwShow);
            for (const Click& k : c.clicks) {
                driver.MouseDown(keyboard, {k.x, k.y});
                driver.MouseUp(keyboard, {k.x, k.y});
            }
            // Pending events are worked off before the text is read, so the result includes the
            // last click.
            driver.RunUntilIdle();
            text = input.GetWindowText();
            // Ends the modal loop; without it DoModal would not return.
            host.EndDialog(0);
        });
        host.DoModal();
        return text;
    }
};

// kH and kUpperH lie on the same key, in its lower and upper half; kQ is in the lower half of its
// key and so types q, not Q.
constexpr Click kH{330, 120}, kUpperH{330, 100}, kQ{80, 80}, kC{200, 170}, kBackspace{620, 30}, kBlank{300, 190},
    kShift{20, 145};

TEST_F(KeyboardClickTest, ClicksType)
{
    // h then c writes 170, 232, 163, and one Backspace click removes both added glyphs, leaving
    // 232.
    const ClickCase cases[] = {
        {"h", 1, 0, {kH}, Bytes({232})},
        {"H types nothing", 1, 0, {kUpperH}, ""},
        {"h then q composes", 1, 0, {kH, kQ}, Bytes({232, 163})},
        {"Backspace after hc leaves the consonant", 1, 0, {kH, kC, kBackspace}, Bytes({232})},
        {"blank stays", 1, 0, {kH, kBlank}, Bytes({232, ' '})},
        {"shift types nothing", 1, 0, {kShift}, ""},
        {"romanised setting: nothing", 1, 1, {kH}, ""},
        {"Tamil typing off: nothing", 0, 0, {kH}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Show(Run(c)), Show(c.bytes)) << c.name;
}

TEST(KeyboardPicture, TemplatesAndPictures)
{
    RegisterKeyboardPictureResources();
    const platform::Resources& r = platform::Resources::Get();
    // ASSERT stops the test here on a null result, which the next line would dereference.
    ASSERT_NE(r.FindDialog(IDD_TAMIL99_KEYBOARD), nullptr);
    // The trailing space is part of the title.
    EXPECT_EQ(r.FindDialog(IDD_TAMIL99_KEYBOARD)->title, "Tamil 99 Keyboard ");
    EXPECT_EQ(r.FindDialog(IDD_ROMANIZED_KEYBOARD)->title, "Romanized KeyBoard Layout");
    ASSERT_NE(r.FindPicture(IDB_TAMIL99_KEYBOARD), nullptr);
    EXPECT_EQ(r.FindPicture(IDB_TAMIL99_KEYBOARD)->size.cx, 640);
    EXPECT_EQ(r.FindPicture(IDB_ROMANIZED_KEYBOARD)->size.cy, 153);
    // The keys are drawn as labelled cells (see KeyboardPictureCellsTest.cpp).
    EXPECT_FALSE(r.FindPicture(IDB_TAMIL99_KEYBOARD)->cells.empty());
    // This test does not use the fixture, so it empties the shared registry itself.
    platform::Resources::Get().Clear();
}

} // namespace
