// The clipboard's Unicode for font text, and copy and paste in the Tamil-typing box: a copy gives
// Unicode Tamil, a paste gives the font text of the box's face within the length a search takes.
#include "platform/Dialog.h"
#include "platform/HeadlessDriver.h"
#include "platform/Keys.h"
#include "platform/Resources.h"
#include "tamiltext/CTamilEdit.h"
#include "tamiltext/ClipboardText.h"
#include "tamiltext/Codec.h"
#include "tamiltext/PhoneticTyper.h"
#include "tamiltext/TamilTypingLinks.h"
#include "tamiltext/UnicodeTamil.h"
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace codectest;
using namespace typingtest;

namespace {

// No pieces give an empty string, which is what the rows with nothing to convert expect.
std::string Joined(const std::vector<std::string>& pieces)
{
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

// Builds expected bytes through the codec, so the rows check the converter against it rather than
// against literal bytes. Only the codes are used, not the ok flag, so the argument has to be valid
// Tamil.
std::string TamFontText(const char* unicode) { return CodesToTamFontText(UnicodeToCodes(unicode).codes); }

class ClipboardTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The codec's tables are filled before a test converts anything. Building them again for
        // each test is harmless, as the builders write the same values every time.
        BuildGlyphTable();
        BuildFontDecodeTables();
    }
    TamilFaceTextConverter converter;
};

TEST_F(ClipboardTextTest, UnicodeBecomesTheFontTextOfTheFace)
{
    struct Case {
        const char* name;
        const char* face;
        std::string unicode;
        std::string fontText;
        std::size_t pieces;
    };
    // A piece is one letter as a reader sees it: அம்மா splits into அ, ம் and மா, so 3. In the TAM
    // face "sea 1" loses s, e and a, leaving the space and the 1, so 2. The overlong rows matter
    // because a lax decoder would turn C1 81 into 'A' and E0 81 A1 into 'a'; here they must give
    // nothing at all.
    const Case cases[] = {
        {"Tamil letter by letter in a TAM face", kTamFace, "அம்மா", TamFontText("அம்மா"), 3},
        {"Tamil in a TAB face", kTabFace, "மா", CodesToTabFontText(UnicodeToCodes("மா").codes), 1},
        {"English as it is", kTabFace, "sea 1", "sea 1", 5},
        {"a TAM face keeps what it shows as itself", kTamFace, "sea 1", " 1", 2},
        {"Tamil and English mixed", kTabFace, "a அ", "a " + CodesToTabFontText(UnicodeToCodes("அ").codes), 3},
        {"no Tamil in a Latin face", "Arial", "அம்மா sea", " sea", 4},
        {"Latin-1 in a Latin face", "Arial", "caf\xC3\xA9", "caf\xE9", 4},
        {"characters no face maps", kTamFace, "\xC3\xA9\xF0\x9F\x98\x80\xE4\xB8\x80", "", 0},
        {"malformed bytes", "Arial", "\xFF\xC3", "", 0},
        {"an overlong form of a letter", "Arial", "\xC1\x81", "", 0},
        {"an overlong form in a TAB face", kTabFace, "\xE0\x81\xA1", "", 0},
        {"a surrogate", "Arial", "\xED\xA0\x80", "", 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> pieces = converter.FromUnicode(c.unicode, c.face);
        EXPECT_EQ(Show(Joined(pieces)), Show(c.fontText)) << c.name;
        // The joined text is the same however it is cut, so the number of pieces needs its own
        // check.
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    }
}

TEST_F(ClipboardTextTest, FontTextBecomesUnicode)
{
    EXPECT_EQ(converter.ToUnicode(TamFontText("அம்மா"), kTamFace), "அம்மா");
    // In a TAB face Latin letters stand for themselves, so the " x" after the Tamil word comes
    // back unchanged.
    EXPECT_EQ(converter.ToUnicode(CodesToTabFontText(UnicodeToCodes("வீடு").codes) + " x", kTabFace), "வீடு x");
    // A byte that stands for no letter is left out, not copied as a replacement character.
    EXPECT_EQ(converter.ToUnicode(TamFontText("அ") + Bytes({128}), kTamFace), "அ");
    // Without a Tamil face the byte is read as Latin-1: E9 becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(converter.ToUnicode("caf\xE9", "Arial"), "caf\xC3\xA9");
}

constexpr int kTemplate = 9002;
constexpr int kIdInput = 1129;

// Keys for the box: a letter types itself, 'V' 'C' 'X' 'A' with Control are the edit commands.
struct Step {
    // Type sends the whole text, Control uses only its first character as the key, and ShiftDelete
    // ignores it.
    enum Kind { Type, Control, ShiftDelete } kind;
    std::string text;
};

struct PasteCase {
    const char* name;
    const char* face;
    std::string before;     // font text in the box, caret at its end
    std::string clipboard;  // UTF-8
    std::vector<Step> steps;
    std::string after;      // font text in the box
    std::string clipboardAfter;
    // Empty means the row does not check the primary selection, not that it expects it to be
    // empty.
    std::string selectionAfter = {};   // the primary selection
};

class TamilEditPasteTest : public ClipboardTextTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp hides the base one, so it has to be called here or the codec tables
        // would not be built for these tests.
        ClipboardTextTest::SetUp();
        platform::DialogTemplate t;
        t.id = kTemplate;
        t.cx = 200;
        t.cy = 60;
        t.controls = {{platform::ControlKind::RichEdit, kIdInput, "", 10, 10, 150, 12, platform::kTabStop}};
        platform::Resources::Get().Clear();
        platform::Resources::Get().AddDialog(t);
    }
    void TearDown() override
    {
        platform::Resources::Get().Clear();
        // These were set to locals of the loop in the test body, which no longer exist by now.
        g_pbTamilTyping = nullptr;
        g_pnTamil99Keyboard = g_pnRomanizedKeyboard = nullptr;
    }
};

TEST_F(TamilEditPasteTest, CopyAndPasteThroughUnicode)
{
    // Longer than a paste may be. The box already holds "ab", so only kLongestPastedText - 2 of
    // the letters fit and the total comes to exactly the limit.
    const std::string sixty(60, 'e');
    // In the second row ka gives க, the paste adds ம, and the following a must give the
    // independent அ. If the paste left the typing state alone, that key could lengthen the vowel
    // of the earlier ka or attach to the pasted letter. Rows that only paste expect the clipboard
    // unchanged, while copy and cut expect it to hold Unicode, not font bytes.
    const PasteCase cases[] = {
        {"paste Tamil into a TAM face", kTamFace, "", "அம்மா", {{Step::Control, "V"}}, TamFontText("அம்மா"), "அம்மா"},
        {"pasted letters stay as pasted, the next key types its own letter", kTamFace, "", "ம",
         {{Step::Type, "ka"}, {Step::Control, "V"}, {Step::Type, "a"}},
         TamFontText("க") + TamFontText("ம") + TamFontText("அ"), "ம"},
        {"a paste stops where a search would ignore the word", "Arial", "ab", sixty, {{Step::Control, "V"}},
         "ab" + std::string(CTamilEdit::kLongestPastedText - 2, 'e'), sixty},
        {"Tamil in a Latin face pastes nothing", "Arial", "ab", "அம்மா", {{Step::Control, "V"}}, "ab", "அம்மா"},
        {"only the first line of a paste", "Arial", "", "sea\r\nland", {{Step::Control, "V"}}, "sea", "sea\r\nland"},
        {"select all and copy", kTamFace, TamFontText("வீடு"), "", {{Step::Control, "A"}, {Step::Control, "C"}},
         TamFontText("வீடு"), "வீடு", "வீடு"},
        {"select all and cut", kTamFace, TamFontText("வீடு"), "", {{Step::Control, "A"}, {Step::Control, "X"}}, "",
         "வீடு"},
        {"Shift+Delete cuts, it deletes no letter", kTamFace, TamFontText("வீடு"), "",
         {{Step::Control, "A"}, {Step::ShiftDelete, ""}}, "", "வீடு"},
    };
    for (const PasteCase& c : cases) {
        platform::HeadlessDriver driver;
        // Only the address is handed over; the converter belongs to the fixture and so outlives
        // the driver and dialog of every row.
        platform::System::Get().SetTextConverter(&converter);
        platform::Dialog dialog(kTemplate);
        CTamilEdit edit;
        unsigned char typing = 1;
        // Every row runs with the romanised engine, which is why the typed steps are spelled ka
        // and a.
        int tamil99 = 0, romanized = 1;
        g_pbTamilTyping = &typing;
        g_pnTamil99Keyboard = &tamil99;
        g_pnRomanizedKeyboard = &romanized;
        g_phoneticTyper.Reset();
        // The flag picks the buffer: false is the clipboard, true the primary selection. Setting
        // it even when the row's text is empty keeps the result of the row before from passing as
        // this one's.
        platform::System::Get().Clipboard().SetText(c.clipboard, false);
        std::string text;
        driver.Then([&] {
            ASSERT_TRUE(dialog.Attach(kIdInput, edit));
            edit.Model().SetFont(c.face, 240);
            edit.SetWindowText(c.before);
            // An empty selection at the end of the text puts the caret there, so pasted or typed
            // text follows what the box already holds.
            edit.SetSel(edit.GetTextLength(), edit.GetTextLength());
            edit.SetFocus();
            for (const Step& step : c.steps) {
                if (step.kind == Step::Type)
                    driver.Type(step.text);
                else if (step.kind == Step::Control)
                    driver.Key(step.text[0], platform::kModControl);
                else
                    driver.Key(platform::kKeyDelete, platform::kModShift);
            }
            // The queued keys have to be worked through before the box is read, and it is read
            // while the dialog is still open.
            driver.RunUntilIdle();
            text = edit.GetWindowText();
            dialog.EndDialog(0);
        });
        dialog.DoModal();
        EXPECT_EQ(Show(text), Show(c.after)) << c.name;
        EXPECT_EQ(platform::System::Get().Clipboard().Text(false), c.clipboardAfter) << c.name;
        if (!c.selectionAfter.empty()) {
            EXPECT_EQ(platform::System::Get().Clipboard().Text(true), c.selectionAfter) << c.name;
        }
    }
}

} // namespace
