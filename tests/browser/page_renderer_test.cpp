// The page renderer's own formats and the points where it differs from the main window's renderer.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "browser/PageRenderer.h"
#include "dictionary/EntryRenderer.h"
#include "tamiltext/Codec.h"

using platform::CharFormat;

namespace {

class Render : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildFontDecodeTables();
        BuildGlyphTable();
        renderer.InitParaFormat();
    }
    std::string Text() const { return std::string(view.GetText()); }
    // The format of the first occurrence of what in the view.
    CharFormat FormatOf(const std::string& what) const
    {
        const int at = static_cast<int>(Text().find(what));
        EXPECT_GE(at, 0) << what;
        return view.CharFormatAt(std::max(at, 0));
    }
    static bool Bold(const CharFormat& cf) { return cf.effects & platform::kCharEffectBold; }

    platform::RichEditModel view;
    PageRenderer renderer{view};
};

const std::string kHead = "\xE8\xA3";  // a headword in TAB font text
std::string Tam(const std::string& s) { return CodesToTamFontText(FontTextToCodes(s)); }

} // namespace

TEST_F(Render, TextsWithoutMarkersGiveOneLineEnd)
{
    for (const std::string& text : {std::string(), std::string("x"), std::string("0123 456")}) {
        ClearPageView(view);
        renderer.RenderEntryText(text);
        EXPECT_EQ(Text(), "\n") << text;
    }
}

TEST_F(Render, EveryHeadwordOpensALineOfItsOwn)
{
    renderer.RenderEntryText("#" + kHead + "/@\xE9$word#" + kHead + "/@\xEA$other");
    ASSERT_EQ(view.CharAt(0), '\n');
    const CharFormat first = view.CharFormatAt(0);
    EXPECT_EQ(first.faceName, "Arial Black");
    EXPECT_EQ(first.height, 300);
    EXPECT_EQ(first.color, 0xFFu);
    EXPECT_EQ(view.LineIndex(1), 1);
    const CharFormat head = view.CharFormatAt(1);
    EXPECT_EQ(head.color, 0x3300CCu);
    EXPECT_EQ(head.faceName, "TAM_VILARO_Marvidu");
    EXPECT_TRUE(Bold(head));
    EXPECT_EQ(Text().substr(1, Tam(kHead).size() + 1), Tam(kHead) + " ");
    view.SetSel(1, 1);
    EXPECT_EQ(view.GetParaFormat().offset, 150);
    // The second headword stands on a line of its own, and the count was taken right after it.
    const int second = static_cast<int>(Text().find(Tam(kHead), 2));
    EXPECT_EQ(view.CharAt(second - 1), '\n');
    EXPECT_EQ(g_nLastHeadwordLines, view.LineFromChar(second) + 1);
    EXPECT_EQ(Text().back(), '\n');
}

TEST_F(Render, BrowserRunFormats)
{
    // An English "%" run after a headword, then a Tamil "^" run: black, and bold from the headword.
    renderer.RenderEntryText("#" + kHead + "/$x%label^more@\xE9$en^tail");
    EXPECT_EQ(FormatOf("label").color, 0u) << "an English italic run is black";
    // "$" runs are neither bold nor italic.
    const CharFormat dollar = FormatOf(" en ");
    EXPECT_FALSE(Bold(dollar));
    EXPECT_FALSE(dollar.effects & platform::kCharEffectItalic);

    ClearPageView(view);
    renderer.RenderEntryText("#" + kHead + "/^\xE9\xEA");
    EXPECT_TRUE(Bold(FormatOf(Tam("\xE9\xEA")))) << "a Tamil \"^\" run after a headword is bold";

    ClearPageView(view);
    renderer.RenderEntryText("#" + kHead + "/@\xEB^\xE9\xEA");
    EXPECT_FALSE(Bold(FormatOf(Tam("\xE9\xEA")))) << "after an \"@\" run it is not";

    ClearPageView(view);
    renderer.RenderEntryText("#" + kHead + "/A^\xE9\xEA");
    EXPECT_TRUE(Bold(FormatOf(Tam("\xE9\xEA")))) << "a sense label in between changes nothing";
    EXPECT_EQ(renderer.m_cfRun.color, 0x3300CCu);

    // The tail of a Tamil cross reference is bold.
    ClearPageView(view);
    renderer.RenderEntryText("#" + kHead + "/@\xE9[\xEA~2 tail]");
    const CharFormat tail = FormatOf(" tail");
    EXPECT_TRUE(Bold(tail));
    EXPECT_EQ(tail.faceName, "TAM_VILARO-Marvidu");
}

TEST_F(Render, MarkerAfterOneStrayCharacterIsCutWhereItStands)
{
    // "1" then "$" at position 1: the run reaches one character past the next marker, and the stray
    // character goes with the marker and the characters up to the next marker.
    renderer.RenderEntryText("1$ab%cd");
    EXPECT_EQ(Text(), " ab%  cd\n");
}

TEST_F(Render, DecorativeAAndReplacements)
{
    renderer.RenderEntryText("#" + kHead + "/$one (\\) two|three");
    ApplyPageReplacements(renderer);
    const std::string text = Text();
    const std::size_t a = text.find("(A)");
    ASSERT_NE(a, std::string::npos);
    EXPECT_EQ(view.CharFormatAt(static_cast<int>(a) + 1).faceName, "Trevasi");
    EXPECT_NE(text.find("two/three"), std::string::npos);
}

namespace {

// One point in which the page view renders differently from the meaning view: the same text through
// both variants, probed the same way.
struct VariantRow {
    const char* difference;
    std::string text;
    // What the view held before the call (the page view's caller normally empties it).
    std::string before;
    std::function<std::string(MarkupRenderer&, platform::RichEditModel&)> probe;
    std::string entry;
    std::string page;
};

std::string Flag(bool b) { return b ? "yes" : "no"; }

// The format of the first occurrence of what (in TAM font text when tamil) in the view.
CharFormat FormatIn(const platform::RichEditModel& view, const std::string& what)
{
    const std::size_t at = std::string(view.GetText()).find(what);
    return at == std::string::npos ? CharFormat{} : view.CharFormatAt(static_cast<int>(at));
}

std::string RenderThrough(MarkupRenderer& renderer, platform::RichEditModel& view, const VariantRow& row)
{
    view.SetText(row.before);
    view.SetSel(view.GetTextLength(), view.GetTextLength());
    renderer.Render(row.text);
    return row.probe(renderer, view);
}

} // namespace

TEST_F(Render, PageVariantDiffersFromTheEntryVariantInItsListedPointsOnly)
{
    const std::string head = "#" + kHead + "/";
    const auto bold = [](const std::string& what) {
        return [what](MarkupRenderer&, platform::RichEditModel& v) { return Flag(Bold(FormatIn(v, what))); };
    };
    const auto isProtected = [](const std::string& what) {
        return [what](MarkupRenderer&, platform::RichEditModel& v) {
            return Flag(FormatIn(v, what).effects & platform::kCharEffectProtected);
        };
    };
    const auto text = [](MarkupRenderer&, platform::RichEditModel& v) { return std::string(v.GetText()); };
    const std::vector<VariantRow> rows = {
        {"the view is emptied first", "x", "old", text, "\n", "\nld"},
        {"size field of the run format", "x", "",
         [](MarkupRenderer& r, platform::RichEditModel&) { return std::to_string(r.m_cfRun.size); }, "60", "84"},
        {"a marker after one stray character", "1$ab%cd", "", text, " ab  cd\n", " ab%  cd\n"},
        {"a line end before each headword", head, "",
         [](MarkupRenderer&, platform::RichEditModel& v) { return Flag(v.CharAt(0) == '\n'); }, "no", "yes"},
        {"the line count after the headword", head + "@\xE9", "",
         [](MarkupRenderer&, platform::RichEditModel&) { return std::to_string(g_nLastHeadwordLines); }, "-1", "2"},
        {"the headword kept", head, "",
         [](MarkupRenderer& r, platform::RichEditModel&) { return r.m_strCurrentHeadword; }, Tam(kHead) + "", ""},
        {"an English \"%\" run's colour", head + "$x%label", "",
         [](MarkupRenderer&, platform::RichEditModel& v) { return std::to_string(FormatIn(v, "label").color); },
         std::to_string(0x3300CC), "0"},
        {"the entry paragraph format before a Tamil \"[\" word", "@\xE9[\xEA]", "",
         [](MarkupRenderer&, platform::RichEditModel& v) {
             v.SetSel(0, 0);
             return std::to_string(v.GetParaFormat().offset);
         },
         "0", "150"},
        {"a Tamil \"[\" run's tail", head + "@\xE9[\xEA~2 tail]", "", bold(" tail"), "no", "yes"},
        {"a Tamil \"^\" run's effects", head + "^\xE9\xEA", "", bold(Tam("\xE9\xEA")), "no", "yes"},
        {"a \"$\" run's protection", head + "@\xE9$en", "", isProtected(" en "), "yes", "no"},
        {"a Tamil \"]\" run's protection", head + "~1]\xE9\xEA", "", isProtected(Tam("\xE9\xEA")), "no", "yes"},
        {"a sense label's format", head + "A^\xE9", "",
         [](MarkupRenderer& r, platform::RichEditModel&) { return std::to_string(r.m_cfRun.color); }, "0",
         std::to_string(0x3300CC)},
        {"the tidy-up pairs at the end", "$a|b", "", text, " a/b \n", " a|b \n"},
    };
    for (const VariantRow& row : rows) {
        SCOPED_TRACE(row.difference);
        platform::RichEditModel entryView;
        EntryRenderer entry(entryView);
        entry.InitParaFormat();
        g_nLastHeadwordLines = -1;
        EXPECT_EQ(RenderThrough(entry, entryView, row), row.entry);
        platform::RichEditModel pageView;
        PageRenderer page(pageView);
        page.InitParaFormat();
        g_nLastHeadwordLines = -1;
        EXPECT_EQ(RenderThrough(page, pageView, row), row.page);
    }
}
