// Random keys, caret moves and deletions through both engines: every read around the caret stays inside
// the text (the sanitizers watch), and the edit only ever holds what the keys can write.
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

#include <random>

using namespace typingtest;

namespace {

TEST(TypingFuzz, RandomKeysStayInsideTheText)
{
    const std::string keys = "abcdefghijklmnopqrstuvwxyzAEIOUKLRNTYZQWSF23^;'[]/ .,";
    const char specials[] = {kBack, kDel, kLeft, kRight};
    std::mt19937 rng(7);
    for (int run = 0; run < 400; ++run) {
        const Engine engine = run % 2 ? Engine::Tamil99 : Engine::Phonetic;
        Typist t(engine, run % 4 < 2 ? kTamFace : kTabFace);
        std::string script;
        for (int k = 0; k < 40; ++k) {
            if (rng() % 6 == 0) script += specials[rng() % 4];
            else script += keys[rng() % keys.size()];
        }
        t.Type(script);
        const platform::CharRange sel = t.edit.GetSel();
        ASSERT_LE(sel.max, t.edit.GetTextLength()) << script;
        for (unsigned char b : t.Text()) {
            // Every byte is a glyph with a letter code, a passed-through key or one of the glyphs
            // without a code that Tamil 99 keys and dead keys type.
            const bool known = g_aGlyphClass[b] != 0 || b == 150 || b == 151 || b == 173 || b == 208 ||
                               b == 209 || b == 115 || b == 116 || b == 117 || b == 128 || b == 129 || b == 144;
            ASSERT_TRUE(known) << "byte " << int(b) << " after \"" << script << "\"";
        }
    }
}

} // namespace
