// The Tamil-typing edit in a dialog: window-system keys reach the engine chosen by the typing flag and the
// keyboard settings, and Backspace reaches the letter-aware deletion before the default handling.
#include "platform/Dialog.h"
#include "platform/HeadlessDriver.h"
#include "platform/Resources.h"
#include "tamiltext/CTamilEdit.h"
#include "tamiltext/TamilTypingLinks.h"
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

using namespace codectest;
using namespace typingtest;

namespace {

constexpr int kTemplate = 9001;
constexpr int kIdInput = 1129;

// The three numbers reach the edit through global pointers, and bytes is the font text expected in
// the box once the keys are handled.
struct DispatchCase {
    const char* name;
    unsigned char typing;
    int tamil99;
    int romanized;
    const char* face;
    std::string keys; // '\b' is a Backspace press
    std::string bytes;
};

class CTamilEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::DialogTemplate t;
        t.id = kTemplate;
        t.title = "Input";
        t.cx = 200;
        t.cy = 60;
        t.controls = {{platform::ControlKind::RichEdit, kIdInput, "", 10, 10, 150, 12, platform::kTabStop}};
        platform::Resources::Get().Clear();
        platform::Resources::Get().AddDialog(t);
    }
    void TearDown() override
    {
        platform::Resources::Get().Clear();
        // The globals point at locals of Run, which are gone once it returns, so they are cleared
        // here.
        g_pbTamilTyping = nullptr;
        g_pnTamil99Keyboard = g_pnRomanizedKeyboard = nullptr;
    }

    // Plays one row in a fresh dialog and returns the text of its box. The typing is queued before
    // DoModal, which then runs the dialog until the queued step ends it.
    std::string Run(const DispatchCase& c)
    {
        platform::HeadlessDriver driver;
        platform::Dialog dialog(kTemplate);
        CTamilEdit edit;
        unsigned char typing = c.typing;
        int tamil99 = c.tamil99, romanized = c.romanized;
        g_pbTamilTyping = &typing;
        g_pnTamil99Keyboard = &tamil99;
        g_pnRomanizedKeyboard = &romanized;
        // Both engines keep their state outside the edit, so a letter begun in one row could
        // otherwise join the first key of the next.
        ResetTamil99Engine();
        g_phoneticTyper.Reset();
        std::string text;
        driver.Then([&] {
            EXPECT_TRUE(dialog.Attach(kIdInput, edit));
            edit.Model().SetFont(c.face, 240);
            edit.SetFocus();
            for (char k : c.keys) {
                if (k == '\b') driver.Key(platform::kKeyBack);
                else driver.Type(std::string(1, k));
            }
            // Keys must be handled before the text is read, and the text read before the dialog
            // ends.
            driver.RunUntilIdle();
            text = edit.GetWindowText();
            dialog.EndDialog(0);
        });
        dialog.DoModal();
        return text;
    }
};

TEST_F(CTamilEditTest, DispatchBySettings)
{
    // With Tamil 99, h gives 232, q adds the sign 163, and one Backspace takes 163 off again. With
    // typing off the same keys are plain letters, so "h" is left. With both settings 0 the
    // romanised engine runs, and one Backspace after koo removes the whole vowel although it took
    // two keys.
    const DispatchCase cases[] = {
        {"no settings: romanised", 1, 0, 0, kTamFace, "ka", Bytes({232})},
        {"romanised setting", 1, 0, 1, kTamFace, "kaa", Bytes({232, 163})},
        {"Tamil 99 setting", 1, 1, 0, kTamFace, "hq", Bytes({232, 163})},
        {"Tamil typing off: plain edit", 0, 1, 0, kTamFace, "hq\b", "h"},
        {"Tamil 99 Backspace takes the sign back", 1, 1, 0, kTamFace, "hq\b", Bytes({232})},
        {"romanised Backspace takes the sign back", 1, 0, 0, kTabFace, "koo\b", Bytes({232})},
        {"Backspace in a Latin face by default", 1, 1, 0, "Arial", "hq\b", Bytes({232})},
    };
    for (const auto& c : cases) EXPECT_EQ(Show(Run(c)), Show(c.bytes)) << c.name;
}

} // namespace
