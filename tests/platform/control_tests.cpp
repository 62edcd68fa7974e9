// Controls (list box, bitmap buttons and radios, pictures, progress bar, rich edit control) and the
// recording services.
#include "ExampleDialogs.h"

#include "platform/HeadlessDriver.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;
using namespace example;

namespace {

// A path in the temporary folder, unique to this test process.
std::string TemporaryPath(const std::string& name)
{
    // The process id keeps test processes that run at the same time from using each other's files.
    return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))).string();
}

// Gives each test fresh resources, a driver and a main dialog. The driver is declared before the
// dialog, so it is constructed first and destroyed last.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterExampleResources(); }
    void TearDown() override { Resources::Get().Clear(); }
    // Runs `body` inside the main dialog's modal loop, then ends the dialog.
    template <class F>
    void InMain(F body)
    {
        // The step is only queued here and runs once DoModal is looping. Capturing body by
        // reference works because DoModal returns before this function does.
        driver.Then([&] {
            body();
            main.EndDialog(0);
        });
        main.DoModal();
    }
    HeadlessDriver driver;
    MainDlg main;
};

// The list is never attached to a window, so this covers its contents and selection alone.
// Inserting at 1 while item 2 is selected moves the selection to 3, so it follows the item and not
// the index.
TEST_F(ControlTest, ListBoxEditingAndProgrammaticSelection)
{
    ListBox list;
    list.AddString("b");
    EXPECT_EQ(list.InsertString(0, "a"), 0);
    EXPECT_EQ(list.InsertString(99, "z"), 2);     // past the end appends
    EXPECT_EQ(list.InsertString(-1, "end"), 3);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "z", "end"}));
    EXPECT_EQ(list.SetCurSel(2), 2);
    EXPECT_EQ(list.InsertString(1, "new"), 1);
    EXPECT_EQ(list.GetCurSel(), 3);                // the selection stays on "z"
    // The return value is the number of items left: five minus one. Deleting the selected item
    // leaves no selection.
    EXPECT_EQ(list.DeleteString(3), 4);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.DeleteString(9), LB_ERR);
    std::string text;
    EXPECT_EQ(list.GetText(7, text), LB_ERR);
    EXPECT_EQ(list.GetText(1), "new");
    EXPECT_EQ(list.SetCurSel(42), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), -1);
    // A start of -1 searches from the top. The items are now a, new, b, end, so the match is at 3.
    EXPECT_EQ(list.FindStringExact(-1, "end"), 3);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), -1);
}

// The in-place edits: a rewrite of each item keeps the selection and the scrolling; an edit of the
// whole list ends as SetItems of the edited list does. Only an item that can be on screen asks for a
// repaint when it is added.
TEST_F(ControlTest, ListBoxInPlaceEditsEndAsTheCopyingOnes)
{
    InMain([&] {
        ListBox& list = main.m_results;
        for (const char* word : {"d", "c", "b", "a", "e", "f", "g", "h"})
            list.AddString(word);
        // A top row and a selection other than the defaults make it visible if the rewrite resets
        // either of them.
        list.SetTopIndex(1);
        list.SetCurSel(2);
        const unsigned long long before = list.Revision();
        list.RewriteItems([](std::string& item) { item += "!"; });
        EXPECT_EQ(list.GetText(0), "d!");
        EXPECT_EQ(list.GetCurSel(), 2);
        EXPECT_EQ(list.GetTopIndex(), 1);
        EXPECT_NE(list.Revision(), before);

        // The copy gets the same contents through SetItems, so the comparison covers the selection
        // and top row that such a replacement leaves, as well as the text.
        ListBox copied;
        copied.SetItems(list.Items());
        std::vector<std::string> sorted = list.Items();
        std::sort(sorted.begin(), sorted.end());
        copied.SetItems(sorted);
        list.EditItems([](std::vector<std::string>& items) { std::sort(items.begin(), items.end()); });
        EXPECT_EQ(list.Items(), copied.Items());
        EXPECT_EQ(list.GetCurSel(), copied.GetCurSel());
        EXPECT_EQ(list.GetTopIndex(), copied.GetTopIndex());

        list.ResetContent();
        // Handles pending messages first, so that the count below starts from a settled state.
        driver.RunUntilIdle();
        int invalidations = driver.invalidations;
        list.AddString("first");
        EXPECT_GT(driver.invalidations, invalidations);  // the top row
        for (int i = 0; i < 200; ++i)
            list.AddString("more");
        // The list holds 201 items here, so the next one becomes row 201, far outside the rows
        // shown from the top.
        invalidations = driver.invalidations;
        list.AddString("far below");
        EXPECT_EQ(driver.invalidations, invalidations);
        list.SetTopIndex(150);
        invalidations = driver.invalidations;
        list.AddString("seen again");
        EXPECT_EQ(driver.invalidations, invalidations);  // row 202, below the rows from 150 on
    });
}

TEST_F(ControlTest, ListBoxReportsOnlyTheUsersSelections)
{
    InMain([&] {
        for (const char* word : {"one", "two", "three"})
            main.m_results.AddString(word);
        main.m_results.SetCurSel(0);               // programmatic: no notification
        // Aims at the second row: one item height plus two pixels below the top of the list,
        // converted to the dialog's coordinates because the driver sends the mouse there.
        const Rect r = main.m_results.GetWindowRect();
        const Point second = main.ScreenToClient(Point{r.left + 5, r.top + main.m_results.GetItemHeight() + 2});
        driver.MouseDown(main, second);
        driver.MouseUp(main, second);
        driver.MouseDown(main, second);            // the same item again: no change
        driver.MouseUp(main, second);
        driver.MouseDoubleClick(main, second);
        driver.MouseUp(main, second);
        driver.Key(kKeyDown);                      // the list has the focus now
        driver.RunUntilIdle();
    });
    // Setting row 0 from code and pressing row 1 a second time leave no entry. The arrow key then
    // moves from row 1 to row 2.
    EXPECT_EQ(main.log, (std::vector<std::string>{"selchange 1", "dblclk", "selchange 2"}));
}

TEST_F(ControlTest, BitmapButtonsFindPicturesByCaptionAndLanguageSuffix)
{
    InMain([&] {
        EXPECT_EQ(main.m_search.UpName(), "SEARCHU");
        EXPECT_EQ(main.m_search.DownName(), "SEARCHD");
        EXPECT_EQ(main.m_search.GetRectInParent().Width(), 60);   // sized to the up picture
        // Loads by full picture name, which bypasses the caption rule that AutoLoad uses.
        EXPECT_TRUE(main.m_search.LoadBitmaps("SEARCH_EU", "SEARCH_ED"));
        EXPECT_EQ(main.m_search.CurrentPicture()->name, "SEARCH_EU");
        // CLEAR has no pictures: it draws nothing but still clicks.
        BitmapButton clear;
        // AutoLoad reports failure because of the pictures, yet the button is attached, which is
        // why it can be clicked next.
        EXPECT_FALSE(clear.AutoLoad(kIdClear, main));
        EXPECT_EQ(clear.CurrentPicture(), nullptr);
        driver.Click(clear);
        // A missing control id attaches nothing.
        BitmapButton none;
        EXPECT_FALSE(none.AutoLoad(777, main));
        // Has to run while the local button is still alive, since messages for a window that is
        // gone are dropped.
        driver.RunUntilIdle();
    });
    EXPECT_EQ(main.log, (std::vector<std::string>{"clear"}));
}

// Borrows the farewell template for its bitmap button, without the timer and sound of FarewellDlg.
// The double click arrives as one full click followed by the double-click notice, so a pager steps
// to the next page before it jumps to the last.
TEST_F(ControlTest, BitmapButtonDoubleClickFollowsOneClick)
{
    struct Pager : Dialog {
        Pager() : Dialog(kFarewellTemplate) {}
        std::vector<std::string> log;
        void OnNext() { log.push_back("next"); }
        void OnLast() { log.push_back("last"); }
        const MessageMap* GetMessageMap() const override
        {
            static const MessageMap map = {on::Clicked(kIdQuit, &Pager::OnNext),
                                           on::DoubleClicked(kIdQuit, &Pager::OnLast)};
            return &map;
        }
    } pager;
    driver.Then([&] {
        driver.DoubleClick(pager, kIdQuit);
        driver.RunUntilIdle();
        pager.EndDialog(0);
    });
    pager.DoModal();
    EXPECT_EQ(pager.log, (std::vector<std::string>{"next", "last"}));
}

TEST_F(ControlTest, RichEditFilterCanSwallowAndSubclassHooksSeeInput)
{
    // The Tamil-typing edit's shape: default handling first, then its own work.
    struct UpperEdit : RichEditControl {
        void OnChar(unsigned c, unsigned r, unsigned f) override
        {
            // The default handling must come first: it inserts the letter that the code below
            // selects and replaces with its capital.
            RichEditControl::OnChar(c, r, f);
            if (c >= 'a' && c <= 'z') {
                // Takes the last character as the one just typed, which holds only while the caret
                // is at the end of the text.
                const int end = GetTextLength();
                SetSel(end - 1, end);
                ReplaceSel(std::string(1, static_cast<char>(c - 'a' + 'A')));
            }
        }
        void OnKeyDown(unsigned key, unsigned r, unsigned f) override
        {
            // Returning without calling the base keeps the character, so a text ending in X cannot
            // be shortened with Backspace.
            if (key == kKeyBack && GetTextLength() > 0 && GetWindowText().back() == 'X')
                return;   // consumed: no default handling
            RichEditControl::OnKeyDown(key, r, f);
        }
    } input;
    InMain([&] {
        main.GetDlgItemAs<RichEditControl>(kIdInput)->SetWindowText("q");
        // The member takes the place of the control made from the template, and from here on typed
        // keys reach its overrides.
        ASSERT_TRUE(main.Attach(kIdInput, input));
        EXPECT_EQ(input.GetWindowText(), "q");     // the state moved into the member
        EXPECT_EQ(main.GetDlgItem(kIdInput), &input);
        input.SetSel(1, 1);
        input.SetFocus();
        driver.Type("ab");
        driver.Key(kKeyBack);
        driver.Type("x");
        driver.Key(kKeyBack);                      // swallowed by the hook
        driver.RunUntilIdle();
        // The text goes from q to qA and qAB, back to qA, then to qAX, where the last Backspace
        // has no effect.
        EXPECT_EQ(input.GetWindowText(), "qAX");
    });
    // The change notifications still reach the dialog from the attached member.
    EXPECT_GE(std::count(main.log.begin(), main.log.end(), "change"), 4);
    // The member outlives the dialog, but its window is gone once DoModal has returned.
    EXPECT_FALSE(input.Exists());
}

TEST_F(ControlTest, ProgressBarClampsToItsRange)
{
    ProgressBar bar;
    bar.SetRange(0, 100);
    // SetPos returns the previous position, so the second call gives 2 although it asks for 150,
    // which is cut to 100.
    EXPECT_EQ(bar.SetPos(2), 0);
    EXPECT_EQ(bar.SetPos(150), 2);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(-5);
    EXPECT_EQ(bar.GetPos(), 0);
}

TEST_F(ControlTest, MessageBoxRecorderKeepsTheExactText)
{
    // The driver records the box and answers OK at once, so no user is needed. The leading space
    // is part of the text and must survive.
    EXPECT_EQ(MessageBox(" Unable to copy Font"), IDOK);
    ASSERT_EQ(driver.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(driver.messageBoxes.shown[0].text, " Unable to copy Font");
}

TEST_F(ControlTest, SoundHasOneChannelAndMissingFilesAreSilent)
{
    const std::string wav = TemporaryPath("platform_test_b") + ".wav";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is played.
    std::ofstream(wav) << "RIFF";
    PlaySound(wav.c_str(), kSndAsync | kSndLoop);
    EXPECT_TRUE(driver.sound.IsPlaying());
    EXPECT_TRUE(driver.sound.Looping());
    PlaySound("no-such.wav", kSndAsync);          // replaces the loop with silence
    EXPECT_FALSE(driver.sound.IsPlaying());
    PlaySound(wav.c_str(), kSndAsync);
    EXPECT_EQ(driver.sound.Current(), wav);
    EXPECT_FALSE(driver.sound.Looping());
    PlaySound(nullptr, kSndAsync);
    EXPECT_FALSE(driver.sound.IsPlaying());
    // Four requests were made, and the one for the missing file is recorded too, at index 1 and
    // marked as not found.
    ASSERT_EQ(driver.sound.calls.size(), 4u);
    EXPECT_FALSE(driver.sound.calls[1].found);
    std::remove(wav.c_str());
}

TEST_F(ControlTest, DirectoryFontRegistryInstallsRealFontFilesOnly)
{
    const std::string dir = TemporaryPath("platform_test_fonts");
    const std::string font = dir + "/src.ttf";
    const std::string junk = dir + "/junk.ttf";
    {
        // The inner scope ends this registry before a second one opens the same folder, so the
        // face must come from what was stored on disk.
        DirectoryFontRegistry fonts(dir);
        const std::string system = fonts.SystemDirectory();
        // The length is given because the data contains zero bytes, at which a plain string write
        // would stop. The first four bytes are the TrueType signature, which the junk file lacks.
        std::ofstream(font, std::ios::binary).write("\0\1\0\0rest", 8);
        std::ofstream(junk) << "not a font";
        EXPECT_TRUE(fonts.CopyFile(font, system + "/Tam_mvdn.ttf"));
        EXPECT_TRUE(fonts.CopyFile(font, system + "/Tam_mvdn.ttf"));   // overwrites
        EXPECT_FALSE(fonts.CopyFile(dir + "/missing.ttf", system + "/x.ttf"));
        // The result is the number of fonts added, so a file that is junk or missing gives 0.
        EXPECT_EQ(fonts.AddFontResource(system + "/Tam_mvdn.ttf"), 1);
        EXPECT_EQ(fonts.AddFontResource(junk), 0);
        EXPECT_EQ(fonts.AddFontResource(dir + "/missing.ttf"), 0);
        EXPECT_TRUE(fonts.WriteProfileString("Fonts", "TAM_VILARO_Marvidu", system + "/Tam_mvdn.ttf"));
        EXPECT_EQ(fonts.BroadcastFontChange(), 1);
    }
    // The profile outlives the object: the next start knows the face.
    DirectoryFontRegistry again(dir);
    EXPECT_EQ(again.FontFileOf("TAM_VILARO_Marvidu"), dir + "/Tam_mvdn.ttf");
    EXPECT_EQ(again.FontFileOf("Trevasi"), "");
    // With an error code, a failed cleanup does not throw and so cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A font file that another program has open (the font library maps them) must not be truncated
// under it when the same file is installed again: the copy replaces the file instead.
TEST_F(ControlTest, ReinstalledFontLeavesAnOpenCopyWhole)
{
    const std::string dir = std::string(TAMILDICT_BINARY_DIR) + "/platform_test_fonts_open";
    DirectoryFontRegistry fonts(dir);
    const std::string system = fonts.SystemDirectory();
    const std::string first = dir + "/first.ttf";
    const std::string second = dir + "/second.ttf";
    std::ofstream(first, std::ios::binary) << "old font bytes";
    std::ofstream(second, std::ios::binary) << "new";
    ASSERT_TRUE(fonts.CopyFile(first, system + "/Tam_mvdn.ttf"));
    // Opened before the second copy and read only after it. The open stream must still see the old
    // bytes, while a new one sees the replacement.
    std::ifstream open(system + "/Tam_mvdn.ttf", std::ios::binary);
    ASSERT_TRUE(fonts.CopyFile(second, system + "/Tam_mvdn.ttf"));
    std::string seen((std::istreambuf_iterator<char>(open)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "old font bytes");
    std::ifstream now(system + "/Tam_mvdn.ttf", std::ios::binary);
    std::string replaced((std::istreambuf_iterator<char>(now)), std::istreambuf_iterator<char>());
    EXPECT_EQ(replaced, "new");
    // The copy must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(system + "/Tam_mvdn.ttf.part"));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A one-line box scrolls sideways so that its caret stays in view, and back when the caret goes home.
TEST_F(ControlTest, OneLineBoxKeepsItsCaretInView)
{
    InMain([&] {
        auto* input = main.GetDlgItemAs<RichEditControl>(kIdInput);
        ASSERT_NE(input, nullptr);
        input->SetFocus();
        const int width = input->GetRect().Width();
        driver.Type(std::string(80, 'm'));
        driver.RunUntilIdle();
        const int caret = input->Model().GetCaretPos().x;
        // Without text longer than the box, the scrolling checks below would pass without testing
        // anything.
        ASSERT_GT(caret, width);   // the text is longer than the box
        // Subtracting the scroll offset turns the caret's place in the text into its place within
        // the box, which must lie between 0 and the width.
        const int shown = caret - input->HorizontalOffset();
        EXPECT_GE(shown, 0);
        EXPECT_LE(shown, width);
        driver.Key(kKeyHome);
        driver.RunUntilIdle();
        // At the start of the line the box must be scrolled all the way back, not just far enough
        // to show the caret.
        EXPECT_EQ(input->HorizontalOffset(), 0);
        driver.Key(kKeyEnd);
        driver.RunUntilIdle();
        EXPECT_LE(input->Model().GetCaretPos().x - input->HorizontalOffset(), width);
    });
}

TEST_F(ControlTest, PaintLockDefersRedrawsUntilTheLastUnlock)
{
    InMain([&] {
        const int before = driver.invalidations;
        // Locks are counted: after two of them the first unlock still holds the redraw back, and
        // only the second lets it out.
        main.LockWindowUpdate();
        main.LockWindowUpdate();
        main.GetDlgItem(kIdTitle)->ShowWindow(kSwHide);
        main.UnlockWindowUpdate();
        EXPECT_EQ(driver.invalidations, before);
        main.UnlockWindowUpdate();
        EXPECT_GT(driver.invalidations, before);
        {
            // The wait cursor lasts as long as this object, so leaving the block brings the arrow
            // back.
            WaitCursor wait;
            EXPECT_EQ(System::Get().Cursor(), CursorShape::Wait);
        }
        EXPECT_EQ(System::Get().Cursor(), CursorShape::Arrow);
    });
}

} // namespace

namespace {

TEST(PaintTest, PaintHandlerDrawsIntoTheDisplayList)
{
    HeadlessDriver driver;
    // Must come before the template and help text are added, because it empties the store.
    RegisterExampleResources();
    DialogTemplate tpl;
    tpl.id = 960;
    tpl.cx = 100;
    tpl.cy = 60;
    tpl.controls = {{ControlKind::HelpPane, 1124, "MAIN_HELP", 0, 0, 100, 60}};
    Resources::Get().AddDialog(tpl);
    Resources::Get().AddHelpText("MAIN_HELP", "# Help\nType a word.");
    struct Painted : Dialog {
        Painted() : Dialog(960) {}
        void OnPaint()
        {
            PaintDC dc(*this);
            // The paint list records the picture by name, so the check works although no picture
            // called BG is registered.
            dc.StretchPicture("BG", GetClientRect());
            dc.SetTextColor(Rgb(255, 251, 240));
            dc.TextOut(Point{10, 5}, "Interface :");
        }
        const MessageMap* GetMessageMap() const override
        {
            static const MessageMap map = {on::Paint(&Painted::OnPaint)};
            return &map;
        }
    } dialog;
    // Created without a modal loop, so the test asks for painting and pumps messages itself.
    ASSERT_TRUE(dialog.Create());
    dialog.SendPaint();
    dialog.SendPaint();   // a new paint replaces the old list
    ASSERT_EQ(dialog.DisplayList().size(), 2u);
    EXPECT_EQ(dialog.DisplayList()[0].picture, "BG");
    EXPECT_EQ(dialog.DisplayList()[0].rect, dialog.GetClientRect());
    EXPECT_EQ(dialog.DisplayList()[1].text, "Interface :");
    EXPECT_EQ(dialog.DisplayList()[1].color, Rgb(255, 251, 240));

    auto* pane = dialog.GetDlgItemAs<HelpPane>(1124);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Text(), "# Help\nType a word.");
    pane->SetFocus();
    driver.KeyDownOnly(kKeyDown);
    driver.KeyDownOnly(kKeyDown);
    driver.KeyDownOnly(kKeyUp);
    driver.RunUntilIdle();
    EXPECT_EQ(pane->FirstVisibleLine(), 1);
    // An unknown name gives an empty text and does not keep the old one.
    pane->SetTextName("NO_SUCH_TEXT");
    EXPECT_EQ(pane->Text(), "");
    Resources::Get().Clear();
}

} // namespace
