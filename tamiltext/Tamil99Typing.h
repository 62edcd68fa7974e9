// Tamil 99 typing: the two key maps, the engine that rewrites each typed key into Tamil font text, the
// face tests that decide between TAM and TAB font text, and the engine's state.
#pragma once

#include <array>
#include <string_view>

namespace platform {
class RichEditModel;
}

// Key character -> glyph byte; 0 types nothing. Correct from program load; the builder rewrites them.
extern std::array<int, 256> g_aTamil99KeyMap;
// Key after the dead key '^' -> glyph byte; 0 where the key has no dead-key value.
extern std::array<int, 256> g_aTamil99DeadKeyMap;
void BuildTamil99KeyMaps();

// Runs after the control has inserted ch at the caret: replaces it with its glyph and composes the
// letters before the caret. Does nothing when the character before the caret is not ch (the insertion
// was refused). The output is TAM font text when the inserted character's face is a TAM face, else TAB.
void TypeTamil99Key(platform::RichEditModel* edit, unsigned ch);

// Face tests on the first three characters of a face name.
bool IsTamFace(std::string_view face); // longer than 3 characters and begins with "TAM"
bool IsTabFace(std::string_view face); // begins with "TAB"
bool IsTamilFace(std::string_view face);

// Engine state, shared by every control that types through the engine. g_bAfterZKey and g_bCaretMoved
// are declared with the codec, which reads them.
extern unsigned g_chLastKey;
extern unsigned g_chKeyBefore;
extern int g_nTypedCaret;
extern int g_nPrevTypedCaret;
extern bool g_bDeadKey;
extern int g_nDeadKeyCaret;   // caret at which the key after the dead key is expected; -1 when none waits
extern bool g_bVowelAbsorbed; // the 'a' vowel key was absorbed into a bare consonant
