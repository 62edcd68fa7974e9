// Tamil 99 and romanised typing on a bare rich-edit model, in a TAM and a TAB face.
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

using namespace codectest;
using namespace typingtest;

namespace {

// Types key scripts into a rich-edit model and compares the resulting font bytes, for the Tamil 99
// and the romanised engine in both kinds of face. Typist inserts each key by the default handling
// first and then lets the engine rewrite the text near the caret, so the expected bytes show the
// combined effect. Most checks are table rows played by RunCases; tests that change the face or
// limit the text in mid-typing drive a Typist themselves. Further tests look at the key maps, face
// names and pair tables directly.
struct TypingCase {
    const char* name;
    const char* face;
    std::string keys;
    std::string bytes;
};

// Plays each row on a new Typist, whose constructor resets the global Tamil 99 state, so rows do
// not depend on their order. A failure names the face and keys because the same keys are often
// tested in both layouts.
void RunCases(Engine engine, const std::vector<TypingCase>& cases)
{
    for (const auto& c : cases) {
        Typist t(engine, c.face);
        t.Type(c.keys);
        EXPECT_EQ(Show(t.Text()), Show(c.bytes)) << c.name << " (" << c.face << ", keys \"" << c.keys << "\")";
    }
}

// A finished letter must survive the keys that follow it. The key a after a consonant writes
// nothing but is remembered for one key: "haq" gives 232, 221 with an independent vowel, "haf"
// swallows the dot, and "hah" gives 232, 232 without doubling. Doubling happens once, so "hhh" is
// 130, 232, 232.
TEST(Tamil99Typing, Composition)
{
    // A vowel key after a consonant adds signs around it: h gives 232, and c then makes 170, 232,
    // 163. A second consonant can kill the first: "bh" turns 233 into 131 in TAM but adds 162
    // after it in TAB. The key ^ makes the next key type its sign alone, so "^q" is 163, where q
    // on its own would be the vowel 221. A dot that finds no consonant to kill is removed again,
    // as in "af", and must not damage the glyphs before it.
    RunCases(Engine::Tamil99, {
        {"vowel sign b", kTamFace, "hq", Bytes({232, 163})},
        {"vowel sign c precomposed", kTamFace, "hs", Bytes({65})},
        {"vowel sign c in TAB", kTabFace, "hs", Bytes({232, 164})},
        {"vowel sign e precomposed", kTamFace, "hd", Bytes({176})},
        {"prefix vowel g", kTamFace, "hg", Bytes({170, 232})},
        {"prefix vowel j", kTamFace, "hc", Bytes({170, 232, 163})},
        {"vowel l", kTamFace, "hz", Bytes({170, 232, 247})},
        {"dot", kTamFace, "hf", Bytes({130})},
        {"dot in TAB", kTabFace, "hf", Bytes({232, 162})},
        {"grantha with e sign", kTamFace, "Ed", Bytes({252, 167})},
        {"grantha dead", kTamFace, "Ef", Bytes({120})},
        {"X takes no dot", kTamFace, "Tf", Bytes({254})},
        {"explicit a, then an independent vowel", kTamFace, "haq", Bytes({232, 221})},
        {"explicit a swallows a dot", kTamFace, "haf", Bytes({232})},
        {"explicit a stops a doubling once", kTamFace, "hah", Bytes({232, 232})},
        {"pair cluster", kTamFace, "bh", Bytes({131, 232})},
        {"pair cluster in TAB", kTabFace, "bh", Bytes({233, 162, 232})},
        {"doubled consonant", kTamFace, "hh", Bytes({130, 232})},
        {"no second doubling", kTamFace, "hhh", Bytes({130, 232, 232})},
        {"no doubling after a pair cluster", kTamFace, "bhh", Bytes({131, 232, 232})},
        {"z alone", kTamFace, "z", Bytes({229, 247})},
        {"o then y without flags", kTamFace, "cy", Bytes({229, 247})},
        {"o then y then a sign joins y", kTamFace, "cyq", Bytes({229, 247, 163})},
        {"independent vowel", kTamFace, "a", Bytes({220})},
        {"one code of class T", kTamFace, "Y", Bytes({255})},
        {"keys without a letter code", kTamFace, "AZ", Bytes({150, 115})},
        {"keys that type nothing", kTamFace, "GHIJNU", ""},
        {"punctuation moved", kTamFace, "KLM", "\":/"},
        {"digits and blank stay", kTamFace, "1 2", "1 2"},
        {"dead key then sign", kTamFace, "^q", Bytes({163})},
        {"dead key twice", kTamFace, "^^", "^"},
        {"dead key then z", kTamFace, "^z", Bytes({229, 247})},
        {"dead key then passed-through", kTamFace, "^.", Bytes({165})},
        {"dead key then a key without dead value", kTamFace, "h^h", Bytes({232, 232})},
        {"blank cancels the dead key", kTamFace, "^ q", Bytes({32, 221})},
        // The key after a moved caret drops the dead key, which then no longer waits where it was typed.
        {"dead key dropped after a caret move", kTamFace, std::string("h^") + kLeft + "qq", Bytes({221, 221, 232})},
        {"a lone dot after a vowel goes", kTamFace, "af", Bytes({220})},
        {"a lone dot goes in TAB", kTabFace, "af", Bytes({220})},
        // Sequences that used to destroy a finished letter.
        {"explicit a keeps a following T", kTamFace, "haY", Bytes({232, 255})},
        {"prefix sign kept by a pair cluster", kTamFace, "b^gh", Bytes({131, 170, 232})},
        {"prefix sign kept by a doubling", kTamFace, "h^gh", Bytes({130, 170, 232})},
        {"lone dot keeps a glyph without code", kTamFace, "Af", Bytes({150})},
        {"lone dot keeps a sign pair", kTamFace, "^q^sf", Bytes({163, 164})},
        {"lone dot keeps a prefix sign before a vowel", kTamFace, "^gaf", Bytes({170, 220})},
        {"lone dot keeps a sign after a precomposed letter", kTamFace, "hd^sf", Bytes({176, 164})},
        // Where nothing is lost the letter before a lone dot takes its TAM form.
        {"lone dot makes a sign typed apart one glyph", kTamFace, "h^sf", Bytes({65})},
        {"lone dot makes a u sign typed apart one glyph", kTamFace, "h^df", Bytes({176})},
        {"lone dot only goes in TAB", kTabFace, "h^sf", Bytes({232, 164})},
    });
}

TEST(Tamil99Typing, RefusedInsertionChangesNothing)
{
    Typist t(Engine::Tamil99);
    // The text is full after h, so the f is refused. The engine is still called for that key and
    // must not turn 232 into the dead 130 on the strength of a character that never went in.
    t.edit.LimitText(1);
    t.Type("hf");
    EXPECT_EQ(Show(t.Text()), Show(Bytes({232})));
}

TEST(Tamil99Typing, FaceChangeIsNotComposed)
{
    Typist t(Engine::Tamil99);
    t.Type("h");
    platform::CharFormat arial;
    // The mask limits the change to the face name; other format fields are not applied.
    arial.mask = platform::kCharMaskFace;
    arial.faceName = "Arial";
    // Nothing is selected, so the new face applies to what is typed next and the h keeps its TAM
    // face.
    t.edit.SetSelectionCharFormat(arial);
    t.Type("f");
    // In one TAM face these keys give the single byte 130; across a change of face the dot stays a
    // separate 162.
    EXPECT_EQ(Show(t.Text()), Show(Bytes({232, 162})));
}

TEST(Tamil99Typing, KeyMapsAreBuiltAlike)
{
    // Copies of both maps are taken before the rebuild, so the comparison at the end sets old
    // contents against new. No build call comes first: the maps must already be filled at this
    // point.
    const auto keys = g_aTamil99KeyMap, dead = g_aTamil99DeadKeyMap;
    EXPECT_EQ(keys['h'], 232);
    EXPECT_EQ(keys['7'], '7');
    EXPECT_EQ(keys['@'], '@');
    // Zero marks a key that types nothing.
    EXPECT_EQ(keys['G'], 0);
    int deadValues = 0;
    // Adds one for each key with a dead value, whatever that value is.
    for (int v : dead) deadValues += v != 0;
    EXPECT_EQ(deadValues, 17);
    // Building again over filled maps must change nothing, so repeated calls do no harm.
    BuildTamil99KeyMaps();
    EXPECT_EQ(g_aTamil99KeyMap, keys);
    EXPECT_EQ(g_aTamil99DeadKeyMap, dead);
}

// The rules differ by prefix. The bare name "TAM" is not a TAM face although it counts as a Tamil
// face, while the bare "TAB" is a TAB face. Case matters, so "Tam_x" is neither.
TEST(Tamil99Typing, FaceTests)
{
    EXPECT_TRUE(IsTamFace("TAM_VILARO_Marvidu"));
    EXPECT_FALSE(IsTamFace("TAM"));
    EXPECT_FALSE(IsTamFace("Arial"));
    EXPECT_TRUE(IsTabFace("TAB"));
    EXPECT_TRUE(IsTamilFace("TABx"));
    EXPECT_TRUE(IsTamilFace("TAM"));
    EXPECT_FALSE(IsTamilFace("Tam_x"));
    EXPECT_FALSE(IsTabFace(""));
}

// In the romanised scheme a consonant starts out dead and a vowel key completes it: k gives 130, a
// turns that into 232, and a second a adds 163. Keys that have already formed a pair are used up,
// so in "kaaa" the last a starts the independent vowel 220 and does not touch the finished letter.
TEST(PhoneticTyping, Letters)
{
    // Several keys can form one consonant, and each step replaces what the previous one wrote:
    // "ksh" ends as the single byte 122 in TAM and as 254, 162 in TAB. "thamizh" shows the whole
    // path: "tha" is 238, "mi" is 73 and the closing "zh" stays dead as 155. A blank or a moved
    // caret breaks the sequence, so "k a" leaves 130 and writes a separate 220.
    RunCases(Engine::Phonetic, {
        {"consonant alone is dead", kTamFace, "k", Bytes({130})},
        {"consonant alone in TAB", kTabFace, "k", Bytes({232, 162})},
        {"ka", kTamFace, "ka", Bytes({232})},
        {"kaa", kTamFace, "kaa", Bytes({232, 163})},
        {"kaa in TAB", kTabFace, "kaa", Bytes({232, 163})},
        {"ki", kTamFace, "ki", Bytes({65})},
        {"ki in TAB", kTabFace, "ki", Bytes({232, 164})},
        {"kee", kTamFace, "kee", Bytes({171, 232})},
        {"kai", kTamFace, "kai", Bytes({172, 232})},
        {"koo", kTabFace, "koo", Bytes({171, 232, 163})},
        {"kow", kTamFace, "kow", Bytes({170, 232, 247})},
        {"nga", kTamFace, "nga", Bytes({233})},
        {"ngaa", kTamFace, "ngaa", Bytes({233, 163})},
        {"ngaa in TAB", kTabFace, "ngaa", Bytes({233, 163})},
        {"chi", kTamFace, "chi", Bytes({67})},
        {"chi in TAB", kTabFace, "chi", Bytes({234, 164})},
        {"tha", kTamFace, "tha", Bytes({238})},
        {"ng alone", kTabFace, "ng", Bytes({233, 162})},
        {"aa", kTamFace, "aa", Bytes({221})},
        {"aa then a new a", kTamFace, "aaa", Bytes({221, 220})},
        {"ai", kTamFace, "ai", Bytes({228})},
        {"ow", kTamFace, "ow", Bytes({229, 247})},
        {"ksh", kTamFace, "ksh", Bytes({122})},
        {"ksh in TAB", kTabFace, "ksh", Bytes({254, 162})},
        {"ksha", kTamFace, "ksha", Bytes({254})},
        {"kshaa", kTamFace, "kshaa", Bytes({254, 163})},
        {"kshaa in TAB", kTabFace, "kshaa", Bytes({254, 163})},
        {"shri", kTamFace, "shri", Bytes({255})},
        {"shri in TAB", kTabFace, "shri", Bytes({255})},
        {"shree", kTamFace, "shree", Bytes({255})},
        {"shree in TAB", kTabFace, "shree", Bytes({255})},
        {"l2", kTamFace, "l2", Bytes({156})},
        {"l2a", kTabFace, "l2a", Bytes({247})},
        {"digit 2 after a vowel stays", kTamFace, "a2", Bytes({220, '2'})},
        {"keys without a code type nothing", kTamFace, "qwxf", ""},
        {"blank breaks the sequence", kTamFace, "k a", Bytes({130, ' ', 220})},
        {"word", kTamFace, "thamizh", Bytes({238, 73, 155})},
        {"word in TAB", kTabFace, "thamizh", Bytes({238, 241, 164, 246, 162})},
        // Keys already used in a finished letter are not paired again.
        {"kaaa keeps its aa sign", kTamFace, "kaaa", Bytes({232, 163, 220})},
        {"aii keeps its ai", kTamFace, "aii", Bytes({228, 222})},
        {"kshaaa keeps its aa sign", kTamFace, "kshaaa", Bytes({254, 163, 220})},
        {"shree then e keeps the shree", kTamFace, "shreee", Bytes({255, 226})},
        // A caret moved between keys starts afresh.
        {"caret moved", kTamFace, std::string("ka") + kLeft + "a", Bytes({220, 232})},
    });
}

TEST(PhoneticTyping, FaceChangeTakesTheSingleCode)
{
    Typist t(Engine::Phonetic);
    // Leaves 232, 130: a finished letter and a dead consonant waiting for its vowel.
    t.Type("kak");
    platform::CharFormat tab;
    tab.mask = platform::kCharMaskFace;
    tab.faceName = kTabFace;
    t.edit.SetSelectionCharFormat(tab);
    t.Type("a");
    // Without the face change the last a would turn 130 into 232. Across the change it is written
    // as the independent vowel 220 and the dead consonant stays.
    EXPECT_EQ(Show(t.Text()), Show(Bytes({232, 130, 220})));
}

TEST(PhoneticTyping, TablesHoldTheirCells)
{
    CPhoneticTyper typer;
    int first = 0, second = 0;
    for (int r = 0; r < 38; ++r) {
        for (int c = 0; c < 38; ++c) {
            // The comparison yields 1 for a filled cell, so the sums count cells and do not depend
            // on their contents.
            first += typer.FirstCharAt(r, c) != 0;
            second += typer.SecondCharAt(r, c) != 0;
        }
    }
    // Both tables fill the same number of cells; adding or removing a key pair changes these
    // totals.
    EXPECT_EQ(first, 249);
    EXPECT_EQ(second, 249);
    // 37 is the last index of a table side of 38, so this key reaches the edge of the tables.
    EXPECT_EQ(CPhoneticTyper::KeyToIndex('N'), 37);
    EXPECT_EQ(CPhoneticTyper::KeyToIndex('B'), 0);
    // The order of the keys counts: o then w is a vowel pair, w then o is not.
    EXPECT_TRUE(typer.MatchVowelPair('o', 'w'));
    EXPECT_FALSE(typer.MatchVowelPair('w', 'o'));
    EXPECT_TRUE(CPhoneticTyper::MatchConsonantPair('r', '2'));
}

} // namespace
