// The renderer's formats, replacements, highlighting and letter-boundary tests on a bare rich-edit model.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/EntryRenderer.h"
#include "tamiltext/Codec.h"
#include "tests/dictionary/renderer_support.h"

namespace {

using platform::CharFormat;
using platform::RichEditModel;

#define KADAL "\xe8\xec\xf4\xa2"
#define MARAM "\xf1\xf3\xf1\xa2"

// Tamil runs are converted on their way into the view, so the tests look for this converted form
// and not for the store bytes they pass in.
const std::string kKadalTam = ConvertToTamFontText(KADAL);
const std::string kMaramTam = ConvertToTamFontText(MARAM);

class RendererTest : public ::testing::Test {
protected:
    // The paragraph format is set up once per test, before the first ShowEntry; googletest builds
    // a new fixture for each test, so no run format carries over from one test to another.
    RendererTest() : renderer(view) { renderer.InitParaFormat(); }

    std::string Text() const { return std::string(view.GetText()); }
    CharFormat At(int pos) const { return view.CharFormatAt(pos); }
    // Case-sensitive search from a position to the end of the text. The result is negative when
    // nothing is found, which is why several tests assert it is at least 0 before using it as a
    // position.
    int Find(const std::string& what, int from = 0) const {
        return view.FindText(platform::kFindMatchCase, {from, -1}, what).min;
    }
    // Colours are stored with red in the lowest byte, so 0xFF is pure red.
    bool IsRed(int pos) const { return At(pos).color == 0xFF; }

    // An input box holding word in the Tamil face or in Arial.
    void Type(const std::string& word, bool tamil) {
        // The face is what tells a Tamil word from an English one: HighlightMatches gets only this
        // box and a flag, and the Tamil and the partial English tests both pass 0.
        input.SetFont(tamil ? kTamFace : kArialFace, 280);
        input.SetText(word);
    }

    // The view must stay declared before the renderer, because members are built in this order and
    // the renderer is constructed on it.
    RichEditModel view;
    RichEditModel input;
    EntryRenderer renderer;
};

TEST_F(RendererTest, HeadOnlyIsBoldColouredWithBlankAndLineEnd) {
    renderer.ShowEntry("#" KADAL "/");
    EXPECT_EQ(Text(), kKadalTam + " \n");
    EXPECT_EQ(renderer.m_strCurrentHeadword, kKadalTam);
    // The extra position takes in the blank after the head, which has the head's format too.
    // Heights are in twips, so 200 is 10 points.
    for (int i = 0; i < static_cast<int>(kKadalTam.size()) + 1; ++i) {
        EXPECT_EQ(At(i).faceName, kTamFace);
        EXPECT_EQ(At(i).effects & 1, 1u);
        EXPECT_EQ(At(i).height, 200);
        EXPECT_EQ(At(i).color, 0x3300CCu);
    }
    // The paragraph of the head: lines after the first indented by 150 twips.
    view.SetSel(0, 0);
    EXPECT_EQ(view.GetParaFormat().offset, 150);
}

TEST_F(RendererTest, HomonymDigitFollowsHeadWithoutBlank) {
    renderer.ShowEntry("#" KADAL "/~1");
    const int digit = static_cast<int>(kKadalTam.size());
    // The blank comes after the digit, not between head and digit: with a number the head's own
    // blank moves behind it.
    ASSERT_EQ(Text().substr(0, digit + 2), kKadalTam + "1 ");
    const CharFormat cf = At(digit);
    EXPECT_EQ(cf.faceName, kArialFace);
    EXPECT_EQ(cf.height, 150);
    EXPECT_EQ(cf.offset, 40);
    EXPECT_EQ(cf.effects & 2, 2u);  // italic; bold is not in its mask and stays the head's
    EXPECT_EQ(cf.color, 0x640064u);
}

TEST_F(RendererTest, RunColoursInheritAsTheMasksSay) {
    // A Tamil "^" run takes the colour last stored (the head's); an English "%" run keeps the colour in
    // force, here the "$" run's, which itself took the head's stored colour.
    renderer.ShowEntry("#" KADAL "/^" MARAM);
    EXPECT_EQ(At(Find(kMaramTam)).color, 0x3300CCu);
    EXPECT_EQ(At(Find(kMaramTam)).effects & 1, 0u);

    // Here an "@" run comes between the head and the English. It sets the colour to 0, and both
    // the "$" and the "%" run follow it; in the next entry, without the "@" run, the same two show
    // the head's 0x3300CC.
    renderer.ShowEntry("#" KADAL "/@" MARAM "$sea%deep^");
    EXPECT_EQ(At(Find(kMaramTam)).color, 0u);
    EXPECT_EQ(At(Find("sea")).color, 0u);
    EXPECT_EQ(At(Find("deep")).color, 0u);
    EXPECT_EQ(At(Find("deep")).effects & 2, 2u);

    renderer.ShowEntry("#" KADAL "/$sea%deep^");
    EXPECT_EQ(At(Find("sea")).color, 0x3300CCu);
    EXPECT_EQ(At(Find("deep")).color, 0x3300CCu);

    // After a homonym number the stored colour is its purple.
    renderer.ShowEntry("#" KADAL "/~1^" MARAM);
    EXPECT_EQ(At(Find(kMaramTam)).color, 0x640064u);
}

TEST_F(RendererTest, TamilBracketTailKeepsTheNumbersEffects) {
    renderer.ShowEntry("#" KADAL "/@[" MARAM "~2 \xe8\xa4]");
    // The search starts behind the head, so only the bracketed word can be found.
    const int word = Find(kMaramTam, static_cast<int>(kKadalTam.size()));
    ASSERT_GE(word, 0);
    EXPECT_EQ(At(word).effects & 1, 1u);
    const int number = Find("2", word);
    EXPECT_EQ(At(number).offset, 40);
    const int tail = number + 1;
    ASSERT_EQ(Text().substr(tail, 3), " \xe8\xa4");  // unconverted
    EXPECT_EQ(At(tail).faceName, kTamTailFace);
    // The mask picks bold (1), italic (2) and the 0x10 bit; 0x12 means the last two are set and
    // bold is clear, although the word before the number is bold.
    EXPECT_EQ(At(tail).effects & 0x13, 0x12u);  // not bold: the number's effects
    EXPECT_EQ(At(tail).height, 200);
    EXPECT_EQ(At(tail).offset, 0);
}

TEST_F(RendererTest, RunFormatCarriesOverBetweenCallsButEachEntryStartsAfresh) {
    renderer.ShowEntry("#" KADAL "/@" MARAM "$x~2");
    // The last run's fields stay in the run format after the call.
    EXPECT_EQ(renderer.m_cfRun.offset, 40);
    EXPECT_EQ(renderer.m_cfRun.color, 0x640064u);
    // No run is expected to store a character set, so an odd value put here by hand shows whether
    // the next call leaves such fields alone.
    renderer.m_cfRun.charSet = 7;
    // A "%" Tamil run stores no offset: the next call starts from offset 0, not the 40 left over, while
    // the fields that no step stores carry over.
    renderer.ShowEntry("%" MARAM "^");
    EXPECT_EQ(renderer.m_cfRun.offset, 0);
    EXPECT_EQ(renderer.m_cfRun.color, 0u);
    EXPECT_EQ(renderer.m_cfRun.charSet, 7);
}

TEST_F(RendererTest, EveryByteOfAnEntryWithUnhandledMarkersIsAccountedFor) {
    // The plain text between the unhandled markers is still shown.
    renderer.ShowEntry("#" KADAL "/$alpha& 12 *34 _ 56 { 78 } 90/ 11 @" MARAM);
    const std::string text = Text();
    for (const char* part : {"alph", " 12 ", "34 ", " 56 ", " 78 ", " 90", " 11 "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(text.find(kMaramTam), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(RendererTest, ReplacementThatHoldsItsSearchTextEnds) {
    view.SetText("a-b-c\n");
    // The new text holds the search text, so the search has to go on behind what was inserted;
    // starting again at the same place would never end. With "xx" the second hit directly follows
    // the first replacement, and it must still be replaced just once.
    renderer.ReplaceInView("-", "--");
    EXPECT_EQ(Text(), "a--b--c\n");
    view.SetText("xx\n");
    renderer.ReplaceInView("x", "xx");
    EXPECT_EQ(Text(), "xxxx\n");
}

TEST_F(RendererTest, ReplacementFollowsTheGrowingLength) {
    const std::string find = "\x4d\x2e\xba\x2e\xde\x2e\xaa\xea\xa3\x2e";
    const std::string with = "\x4d\x2e\xba\x2e\x20\xde\x2e\xaa\xea\xa3\x2e";
    // Each replacement adds one byte, so 40 bytes become 44. After three of them the last hit has
    // moved from 30 to 33 and ends at 43, past the old length: a search bounded by the length at
    // the start would miss it.
    view.SetText(find + find + find + find);
    renderer.ReplaceInView(find, with);
    EXPECT_EQ(Text(), with + with + with + with);
}

TEST_F(RendererTest, RunsOfA3CollapseToOne) {
    // Four signs have to shrink to one, which takes three replacements (4, 3, 2, 1). A single pass
    // that always went on behind the replacement would leave two, so this case and the growing
    // ones above pull the search position in opposite directions.
    view.SetText("\xa3\xa3\xa3\xa3 \xa3\xa3 \xa3");
    renderer.ReplaceInView("\xa3\xa3", "\xa3");
    EXPECT_EQ(Text(), "\xa3 \xa3 \xa3");
}

TEST_F(RendererTest, SymbolReplacementFormatsItsMiddleCharacter) {
    // In the entry the symbol is a backslash in parentheses. It becomes "(A)", where only the A
    // gets the symbol face and the parentheses keep the run's Arial.
    renderer.ShowEntry("#" KADAL "/$a (\\) b");
    const int at = Find("(A)");
    ASSERT_GE(at, 0);
    EXPECT_EQ(At(at + 1).faceName, "Trevasi");
    EXPECT_EQ(At(at + 1).effects & 0x10, 0x10u);
    EXPECT_EQ(At(at).faceName, kArialFace);
    EXPECT_EQ(At(at + 2).faceName, kArialFace);
}

// ---- Highlighting -----------------------------------------------------------------------------

TEST_F(RendererTest, TamilWordOfTheHeadwordColoursItsFirstOccurrenceAfterTheHead) {
    renderer.ShowEntry("#" MARAM "/@" KADAL "$tree@" MARAM "$wood@" MARAM);
    Type(kMaramTam, true);
    renderer.HighlightMatches(input, 0);
    const int head = 0;
    // Starting at 1 steps over the head at 0, which is the same word.
    const int first = Find(kMaramTam, 1);
    const int second = Find(kMaramTam, first + 1);
    EXPECT_FALSE(IsRed(head));
    EXPECT_TRUE(IsRed(first));
    EXPECT_TRUE(IsRed(first + static_cast<int>(kMaramTam.size()) - 1));
    // The character right behind the hit is checked as well, so colouring one character too many
    // would fail.
    EXPECT_FALSE(IsRed(first + static_cast<int>(kMaramTam.size())));
    EXPECT_FALSE(IsRed(second));
}

TEST_F(RendererTest, TamilWordOutsideTheHeadwordColoursEachHitButNeverABoldOne) {
    // The word stands in a plain run, in brackets and in a plain run again. Brackets make it bold,
    // so the middle hit must be skipped without ending the search for the third.
    renderer.ShowEntry("#" KADAL "/@" MARAM "$x@[" MARAM "]@" MARAM);
    Type(kMaramTam, true);
    renderer.HighlightMatches(input, 0);
    const int a = Find(kMaramTam, 1);
    const int bold = Find(kMaramTam, a + 1);
    const int c = Find(kMaramTam, bold + 1);
    EXPECT_TRUE(IsRed(a));
    EXPECT_EQ(At(bold).effects & 1, 1u);
    EXPECT_FALSE(IsRed(bold));
    EXPECT_TRUE(IsRed(c));
}

TEST_F(RendererTest, EnglishWholeWordAndPartial) {
    renderer.ShowEntry("#" KADAL "/$water waterfall Water");
    Type("water", false);
    // With 1 only whole words count and case is ignored: "Water" is coloured and "waterfall" is
    // not. With 0, further down, a part of a word is enough but case must match, so the two swap.
    renderer.HighlightMatches(input, 1);
    EXPECT_TRUE(IsRed(Find("water ")));
    EXPECT_FALSE(IsRed(Find("waterfall")));
    EXPECT_TRUE(IsRed(Find("Water")));

    // The entry is shown again to get rid of the red from the first pass.
    renderer.ShowEntry("#" KADAL "/$water waterfall Water");
    renderer.HighlightMatches(input, 0);
    EXPECT_TRUE(IsRed(Find("water ")));
    EXPECT_TRUE(IsRed(Find("waterfall")));
    EXPECT_FALSE(IsRed(Find("waterfall") + 5));
    EXPECT_FALSE(IsRed(Find("Water")));
}

TEST_F(RendererTest, EnglishColouringCoversTheHitNotTheTypedLength) {
    renderer.ShowEntry("#" KADAL "/$sea water here");
    // Blanks and hyphens are taken out before the search, leaving "water". Colouring by the typed
    // length would run on over the blank and the "h" of "here", which are the two positions
    // checked last.
    Type("wa - ter", false);  // eight characters typed, five searched
    renderer.HighlightMatches(input, 1);
    const int hit = Find("water");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsRed(hit + i)) << i;
    EXPECT_FALSE(IsRed(hit + 5));
    EXPECT_FALSE(IsRed(hit + 6));
}

TEST_F(RendererTest, EnglishWordIsNotColouredInTamilText) {
    // TAM font text can hold the bytes of Latin letters: these are the Tamil glyphs of "bed".
    renderer.ShowEntry("#" KADAL "/@\xee\xa6\xf1\xa6\xf0\xa6$bed");
    const int tamil = Find("bed");
    ASSERT_GE(tamil, 0);
    // Without the Tamil face on the first hit the test would prove nothing, so this is asserted
    // before highlighting.
    ASSERT_EQ(At(tamil).faceName, kTamFace);
    const int english = Find("bed", tamil + 1);
    ASSERT_GE(english, 0);
    Type("bed", false);
    renderer.HighlightMatches(input, 0);
    EXPECT_FALSE(IsRed(tamil));
    EXPECT_TRUE(IsRed(english));
}

TEST_F(RendererTest, EmptyWordHighlightsNothingAndReturns) {
    // The entry holds a blank and a hyphen on purpose: if typed words like " " were searched as
    // they are, they would be found here. Once blanks and hyphens are removed nothing is left, and
    // the view must stay as it was.
    renderer.ShowEntry("#" KADAL "/$a - b");
    const std::string before = renderer_test::DumpView(view);
    for (const char* typed : {"", " ", "- -", "---"}) {
        Type(typed, false);
        renderer.HighlightMatches(input, 0);
        EXPECT_EQ(renderer_test::DumpView(view), before) << typed;
    }
}

TEST_F(RendererTest, EnglishHitInsideAnOverlongWordIsNotColoured) {
    // Twenty-six letters stand before "water" without a boundary, 31 characters in all. The hit
    // stays uncoloured even though partial matches are allowed; WordAtSelection below shows that
    // no word is delivered for so long a run.
    renderer.ShowEntry("#" KADAL "/$abcdefghijklmnopqrstuvwxyzwater");
    Type("water", false);
    renderer.HighlightMatches(input, 0);
    EXPECT_FALSE(IsRed(Find("water")));
}

TEST_F(RendererTest, EnglishHitNextToALetterSignIsNotColoured) {
    // A hit right after a prefix sign (0xAA) would cut a letter.
    renderer.ShowEntry("#" KADAL "/$x \xaa" "abc \xab" "abc abc");
    Type("abc", false);
    renderer.HighlightMatches(input, 0);
    const int a = Find("abc");
    const int b = Find("abc", a + 1);
    const int c = Find("abc", b + 1);
    EXPECT_FALSE(IsRed(a));
    EXPECT_FALSE(IsRed(b));
    EXPECT_TRUE(IsRed(c));
}

// ---- Letter boundaries and the word at the selection ----------------------------------------

struct BoundaryCase {
    const char* name;
    std::string text;
    // The range is half open: in "xabcx.." 1 to 4 covers "abc", and the character at 4 is the one
    // that may belong to the last letter.
    int start, end;
    bool expected;
};

class LetterBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(LetterBoundaries, Decides) {
    RichEditModel control;
    control.SetText(GetParam().text);
    EXPECT_EQ(IsOnLetterBoundaries(control, GetParam().start, GetParam().end), GetParam().expected);
    // The check leaves the control's selection on the tested range whatever its answer, so a
    // caller that needs the old selection must save and restore it.
    EXPECT_EQ(control.GetSel(), (platform::CharRange{GetParam().start, GetParam().end}));
}

// In the "au" rows one letter is written as \xaa \xe8 \xf7: the range 1 to 3 leaves its last sign
// outside and is refused, 1 to 4 takes all of it and is accepted. The dots at the end keep end + 1
// inside the text; in "sign_as_last_character" the length is 5 and end + 1 is 5 too, so the sign
// goes unread.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterBoundaries,
    ::testing::Values(BoundaryCase{"plain", "xabcx..", 1, 4, true},
                      BoundaryCase{"prefix_before", "\xaa" "abcx..", 1, 4, false},
                      BoundaryCase{"prefix_ab_before", "\xab" "abcx..", 1, 4, false},
                      BoundaryCase{"prefix_ac_before", "\xac" "abcx..", 1, 4, false},
                      BoundaryCase{"dot_after", "xabc\xa2..", 1, 4, false},
                      BoundaryCase{"sign_a3_after", "xabc\xa3..", 1, 4, false},
                      BoundaryCase{"sign_a4_after", "xabc\xa4..", 1, 4, false},
                      BoundaryCase{"sign_a6_after", "xabc\xa6..", 1, 4, false},
                      BoundaryCase{"sign_a7_after_is_fine", "xabc\xa7..", 1, 4, true},
                      BoundaryCase{"au_split", "x\xaa\xe8\xf7..", 1, 3, false},
                      BoundaryCase{"au_whole", "x\xaa\xe8\xf7..", 1, 4, true},
                      BoundaryCase{"at_start", "abc\xa7", 0, 3, true},
                      // The character at end is read only while end + 1 is inside the text.
                      BoundaryCase{"sign_as_last_character", "xabc\xa2", 1, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, WordAtSelection) {
    view.SetText("one (water) two\n");
    std::string word;
    view.SetSel(5, 10);
    EXPECT_EQ(renderer.GetWordAtSelection(5, 10, word), 1);
    EXPECT_EQ(word, "water");
    // The word is found without disturbing the user's selection: it is the same after the call as
    // before.
    EXPECT_EQ(view.GetSel(), (platform::CharRange{5, 10}));
    // This selects only "at" inside "water"; the range grows both ways to the parentheses, which
    // act as boundaries and stay out of the word.
    view.SetSel(6, 8);
    EXPECT_EQ(renderer.GetWordAtSelection(6, 8, word), 1);
    EXPECT_EQ(word, "water");

    // A selection of 30 characters or more gives 0.
    view.SetText(std::string(40, 'x') + "\n");
    // The arguments below span just two characters, so the 0 comes from the view's own selection
    // and not from the range passed in.
    view.SetSel(0, 30);
    EXPECT_EQ(renderer.GetWordAtSelection(2, 4, word), 0);
    // More than 25 characters without a boundary: 1 without a word.
    view.SetSel(30, 32);
    // A return of 1 therefore doesn't promise a word; a caller has to check for an empty string
    // too.
    EXPECT_EQ(renderer.GetWordAtSelection(30, 32, word), 1);
    EXPECT_TRUE(word.empty());
}

}  // namespace
