// Letter-aware Backspace and Delete: (face, text, caret, key) -> (handled, text, selection).
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

using namespace codectest;
using namespace typingtest;

namespace {

// Runs tables of Backspace and Delete presses against a rich-edit model in TAM, TAB and Latin
// faces. The first test calls DeleteTamilLetter alone and checks its return value, the text and
// the selection, so a key it declines leaves the text as it was and shows only the selection
// prepared for the default handling. The second test goes through Typist, where the default
// handling does run after a false return and the character 8 then reaches the typing engine.
struct DeleteCase {
    const char* name;
    const char* face;
    std::string text;
    int selStart;
    int selEnd;
    int key;
    // False means the key is left to the control's default handling, which this test does not run;
    // the text in such rows therefore stays unchanged.
    bool handled;
    std::string after;
    // Byte offsets. In an unhandled row a widened range marks what the default handling will
    // delete: 220, 163 with the caret at 2 gives 0..2, because both glyphs form one letter.
    platform::CharRange sel;
};

constexpr int kBs = platform::kKeyBack;
constexpr int kDl = platform::kKeyDelete;

TEST(DeleteTamilLetter, Cases)
{
    // Backspace first takes a letter back to its bare consonant and only then removes it: 170,
    // 232, 163 leaves 232 with the caret at 1, and 232 alone leaves nothing. Removing the end of a
    // cluster gives the consonant before it its own vowel back, so 130, 232 leaves 232 in TAM, and
    // 233, 162, 232 leaves 233 in TAB. Delete takes the whole letter after the caret at once.
    const DeleteCase cases[] = {
        {"prefix letter loses its vowel", kTamFace, Bytes({170, 232, 163}), 3, 3, kBs, true, Bytes({232}), {1, 1}},
        {"doubled cluster comes apart", kTamFace, Bytes({130, 232}), 2, 2, kBs, true, Bytes({232}), {1, 1}},
        {"pair cluster in TAB", kTabFace, Bytes({233, 162, 232}), 3, 3, kBs, true, Bytes({233}), {1, 1}},
        {"bare consonant goes", kTamFace, Bytes({232}), 1, 1, kBs, true, "", {0, 0}},
        {"X goes whole", kTamFace, Bytes({254}), 1, 1, kBs, true, "", {0, 0}},
        {"X with a vowel goes whole", kTamFace, Bytes({86}), 1, 1, kBs, true, "", {0, 0}},
        {"dead consonant in TAB", kTabFace, Bytes({232, 162}), 2, 2, kBs, true, Bytes({232}), {1, 1}},
        {"lone sign goes", kTamFace, Bytes({163}), 1, 1, kBs, true, "", {0, 0}},
        {"only the last letter", kTamFace, Bytes({233, 232, 163}), 3, 3, kBs, true, Bytes({233, 232}), {2, 2}},
        {"independent vowel by default", kTamFace, Bytes({232, 220}), 2, 2, kBs, false, Bytes({232, 220}), {1, 2}},
        {"blank by default", kTamFace, " ", 1, 1, kBs, false, " ", {0, 1}},
        {"Latin letter in TAB by default", kTabFace, "ab", 2, 2, kBs, false, "ab", {1, 2}},
        {"Latin face by default", "Arial", Bytes({232}), 1, 1, kBs, false, Bytes({232}), {0, 1}},
        {"at the start", kTamFace, Bytes({232}), 0, 0, kBs, false, Bytes({232}), {0, 0}},
        {"with a selection", kTamFace, Bytes({232, 233}), 0, 2, kBs, false, Bytes({232, 233}), {0, 2}},
        {"other keys", kTamFace, Bytes({232}), 1, 1, 'A', false, Bytes({232}), {1, 1}},
        // A sign after a blank is a letter of its own: Backspace takes the sign, not the blank with it.
        {"sign after a blank", kTamFace, Bytes({32, 163}), 2, 2, kBs, true, " ", {1, 1}},
        {"c sign after a blank", kTamFace, Bytes({32, 164}), 2, 2, kBs, true, " ", {1, 1}},
        {"sign after an independent vowel", kTamFace, Bytes({226, 163}), 2, 2, kBs, true, Bytes({226}), {1, 1}},
        // a + aa sign is one letter, aa, which the default handling deletes whole.
        {"b sign after the a vowel", kTamFace, Bytes({220, 163}), 2, 2, kBs, false, Bytes({220, 163}), {0, 2}},
        {"Delete a whole letter", kTamFace, Bytes({170, 232, 163, 233}), 0, 0, kDl, true, Bytes({233}), {0, 0}},
        {"Delete TAB dead consonant", kTabFace, Bytes({232, 162}), 0, 0, kDl, true, "", {0, 0}},
        {"Delete independent vowel", kTamFace, Bytes({220, 232}), 0, 0, kDl, true, Bytes({232}), {0, 0}},
        {"Delete the a vowel with its b sign", kTamFace, Bytes({220, 163, 232}), 0, 0, kDl, true, Bytes({232}), {0, 0}},
        {"Delete before CR LF by default", kTamFace, "\r\nx", 0, 0, kDl, false, "\r\nx", {0, 0}},
        {"Delete before a blank by default", kTamFace, " x", 0, 0, kDl, false, " x", {0, 0}},
        {"Delete at the end", kTamFace, Bytes({232}), 1, 1, kDl, true, Bytes({232}), {1, 1}},
        {"Delete Latin in TAB by default", kTabFace, "ab", 0, 0, kDl, false, "ab", {0, 1}},
    };
    for (const auto& c : cases) {
        platform::RichEditModel edit;
        // The face decides who handles the key: byte 232 is deleted by the function in a TAM face
        // but left to the default handling in Arial.
        edit.SetFont(c.face, 240);
        edit.SetText(c.text);
        edit.SetSel(c.selStart, c.selEnd);
        // The engine's state is global, and flags left by an earlier test could change how the
        // letters before the caret are grouped.
        ResetTamil99Engine();
        EXPECT_EQ(DeleteTamilLetter(&edit, c.key), c.handled) << c.name;
        EXPECT_EQ(Show(std::string(edit.GetText())), Show(c.after)) << c.name;
        EXPECT_EQ(edit.GetSel(), c.sel) << c.name << ": " << edit.GetSel().min << ".." << edit.GetSel().max;
    }
}

// Typing and Backspace through the edit's dispatch: each Backspace takes back one step.
TEST(DeleteTamilLetter, BackspaceAfterTyping)
{
    struct Case {
        const char* name;
        Engine engine;
        // Each "\b" is a full Backspace: the key-down goes to the deletion, then the character 8
        // goes to the engine.
        std::string keys;
        std::string bytes;
    };
    // The number of presses follows the steps of each letter. "thamizh" types 238, 73, 155 and
    // needs five: two for 155 (dead, then full consonant), two for 73 (vowel sign, then consonant)
    // and one for 238.
    const Case cases[] = {
        {"Tamil 99 vowel sign", Engine::Tamil99, "hq\b", Bytes({232})},
        {"Tamil 99 l vowel right after z", Engine::Tamil99, "hz\b", Bytes({232})},
        {"Tamil 99 cluster", Engine::Tamil99, "bh\b", Bytes({233})},
        {"Tamil 99 cluster twice", Engine::Tamil99, "bh\b\b", ""},
        {"Tamil 99 sign typed after an independent vowel", Engine::Tamil99, "g^q\b", Bytes({226})},
        {"Tamil 99 sign typed after the a vowel", Engine::Tamil99, "a^q\b", ""},
        {"romanised koo", Engine::Phonetic, "koo\b", Bytes({232})},
        {"romanised dead", Engine::Phonetic, "k\b", Bytes({232})},
        {"romanised word back to its start", Engine::Phonetic, "thamizh\b\b\b\b\b", ""},
    };
    for (const auto& c : cases) {
        // A new Typist for each row resets the global Tamil 99 state and starts with an empty
        // romanised typer.
        Typist t(c.engine);
        t.Type(c.keys);
        EXPECT_EQ(Show(t.Text()), Show(c.bytes)) << c.name;
    }
}

} // namespace
