// Both typing engines driven by the input as keys (typed characters, Backspace, Delete, caret moves),
// in both faces: every read around the caret stays inside the text and the selection stays inside it.
#include "fuzz/FuzzSupport.h"
#include "tests/tamiltext/TypingHarness.h"

using namespace typingtest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Control bytes stand for the keys that are not characters.
    const char specials[] = {kBack, kDel, kLeft, kRight};
    std::string script;
    for (std::size_t i = 0; i < size && i < 512; ++i) {
        const unsigned char c = data[i];
        script += c < 32 ? specials[c % 4] : static_cast<char>(c);
    }
    for (const Engine engine : {Engine::Tamil99, Engine::Phonetic}) {
        for (const char* face : {kTamFace, kTabFace}) {
            Typist t(engine, face);
            t.Type(script);
            const platform::CharRange sel = t.edit.GetSel();
            FUZZ_CHECK(sel.min >= 0 && sel.min <= sel.max && sel.max <= t.edit.GetTextLength());
        }
    }
    return 0;
}
