// Every letter of the alphabet can be typed by both schemes in both faces and taken back with Backspace.
#include "tests/tamiltext/CodecTestUtil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

#include <map>

using namespace codectest;
using namespace typingtest;

namespace {

const std::map<char, std::string> kTamil99Consonant = {
    {'A', "h"}, {'B', "b"}, {'C', "["}, {'D', "]"}, {'E', "o"}, {'F', "p"}, {'G', "l"}, {'H', ";"},
    {'I', "j"}, {'J', "k"}, {'K', "'"}, {'L', "m"}, {'M', "n"}, {'N', "v"}, {'O', "/"}, {'P', "y"},
    {'Q', "u"}, {'R', "i"}, {'V', "Q"}, {'U', "W"}, {'S', "E"}, {'W', "R"}, {'X', "T"},
};
const std::map<char, std::string> kTamil99Vowel = {
    {'`', "f"}, {'a', ""},  {'b', "q"}, {'c', "s"}, {'d', "w"}, {'e', "d"}, {'f', "e"},
    {'g', "g"}, {'h', "t"}, {'i', "r"}, {'j', "c"}, {'k', "x"}, {'l', "z"},
};
const std::map<char, std::string> kRomanConsonant = {
    {'A', "k"}, {'B', "ng"}, {'C', "ch"}, {'D', "nj"}, {'E', "t"},  {'F', "n3"}, {'G', "th"}, {'H', "n"},
    {'I', "p"}, {'J', "m"},  {'K', "y"},  {'L', "r"},  {'M', "l"},  {'N', "v"},  {'O', "zh"}, {'P', "L"},
    {'Q', "R"}, {'R', "N"},  {'S', "j"},  {'U', "sh"}, {'V', "s"},  {'W', "h"},  {'X', "ksh"},
};
const std::map<char, std::string> kRomanVowel = {
    {'`', ""},  {'a', "a"}, {'b', "aa"}, {'c', "i"},  {'d', "ii"}, {'e', "u"}, {'f', "uu"},
    {'g', "e"}, {'h', "ee"}, {'i', "ai"}, {'j', "o"}, {'k', "oo"}, {'l', "ow"},
};

std::string FontText(const char* face, const std::string& code)
{
    return IsTamFace(face) ? CodesToTamFontText(code) : CodesToTabFontText(code);
}

struct Scheme {
    const char* name;
    Engine engine;
    const std::map<char, std::string>& consonant;
    const std::map<char, std::string>& vowel;
    const char* independent[13]; // '@a'..'@m'
};

TEST(Alphabet, EveryLetterTypedAndTakenBack)
{
    const Scheme schemes[] = {
        {"Tamil 99", Engine::Tamil99, kTamil99Consonant, kTamil99Vowel,
         {"a", "q", "s", "w", "d", "e", "g", "t", "r", "c", "x", "z", "F"}},
        {"romanised", Engine::Phonetic, kRomanConsonant, kRomanVowel,
         {"a", "aa", "i", "ii", "u", "uu", "e", "ee", "ai", "o", "oo", "ow", "K"}},
    };
    for (const Scheme& s : schemes) {
        for (const char* face : {kTamFace, kTabFace}) {
            for (const auto& [cls, consonantKeys] : s.consonant) {
                for (const auto& [vowel, vowelKeys] : s.vowel) {
                    // A dead X is not typed by Tamil 99: the dot joins the classes up to 'W' only.
                    if (s.engine == Engine::Tamil99 && cls == 'X' && vowel == '`') continue;
                    const std::string code = Code(cls, vowel);
                    Typist t(s.engine, face);
                    t.Type(consonantKeys + vowelKeys);
                    ASSERT_EQ(Show(t.Text()), Show(FontText(face, code))) << s.name << " " << face << " " << code;
                    t.Type(std::string(1, kBack));
                    // A vowel sign or a dot goes and the consonant stays; a bare consonant and any X letter
                    // go whole. Typed without the z key, the 'l' vowel's closing glyph reads as a letter of
                    // its own and goes first; in TAB text X and the dot are two letters.
                    std::string left = vowel == 'a' || cls == 'X' ? "" : FontText(face, Code(cls, 'a'));
                    if (vowel == 'l' && s.engine == Engine::Phonetic) left = FontText(face, Code(cls, 'g'));
                    if (cls == 'X' && vowel == '`' && !IsTamFace(face)) left = FontText(face, "Xa");
                    EXPECT_EQ(Show(t.Text()), Show(left)) << s.name << " " << face << " " << code << " Backspace";
                }
            }
            for (int v = 0; v < 13; ++v) {
                const std::string code = Code('@', 'a' + v);
                Typist t(s.engine, face);
                t.Type(s.independent[v]);
                EXPECT_EQ(Show(t.Text()), Show(FontText(face, code))) << s.name << " " << face << " " << code;
            }
        }
    }
}

} // namespace
