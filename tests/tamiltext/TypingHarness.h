// A bare rich-edit model driven as the Tamil-typing edit drives it: each key goes in by the control's
// default handling and then to an engine; Backspace and Delete go to the letter-aware deletion first.
#pragma once

#include "platform/Keys.h"
#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"
#include "tamiltext/PhoneticTyper.h"
#include "tamiltext/TamilDelete.h"
#include "tamiltext/Tamil99Typing.h"

#include <string>

namespace typingtest {

inline constexpr const char* kTamFace = "TAM_VILARO_Marvidu";
inline constexpr const char* kTabFace = "TAB_VILARO_Marvidu";

// Script characters that stand for keys other than typed characters.
inline constexpr char kBack = '\b';   // Backspace: key-down, then the character 8
inline constexpr char kDel = '\x7f';  // Delete: key-down only
inline constexpr char kLeft = '\x1c'; // Left arrow
inline constexpr char kRight = '\x1d';

inline void ResetTamil99Engine()
{
    g_chLastKey = g_chKeyBefore = 0;
    g_nTypedCaret = g_nPrevTypedCaret = 0;
    g_bDeadKey = false;
    g_nDeadKeyCaret = -1;
    g_bVowelAbsorbed = false;
    g_bAfterZKey = g_bCaretMoved = false;
}

enum class Engine { Tamil99, Phonetic };

struct Typist {
    platform::RichEditModel edit;
    Engine engine;
    CPhoneticTyper phonetic;

    explicit Typist(Engine e, const char* face = kTamFace) : engine(e)
    {
        ResetTamil99Engine();
        edit.SetFont(face, 240);
    }

    void Char(unsigned ch)
    {
        edit.DefaultChar(ch);
        if (engine == Engine::Tamil99) TypeTamil99Key(&edit, ch);
        else phonetic.OnChar(&edit, ch);
    }
    void KeyDown(int key)
    {
        if (!DeleteTamilLetter(&edit, key)) edit.DefaultKeyDown(key, platform::kModNone);
    }
    void Type(const std::string& keys)
    {
        for (char k : keys) {
            switch (k) {
            case kBack: KeyDown(platform::kKeyBack); Char(8); break;
            case kDel: KeyDown(platform::kKeyDelete); break;
            case kLeft: edit.DefaultKeyDown(platform::kKeyLeft, platform::kModNone); break;
            case kRight: edit.DefaultKeyDown(platform::kKeyRight, platform::kModNone); break;
            default: Char(static_cast<unsigned char>(k));
            }
        }
    }
    std::string Text() const { return std::string(edit.GetText()); }
};

} // namespace typingtest
