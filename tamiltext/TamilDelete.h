// Letter-aware Backspace and Delete in a rich-edit control holding Tamil font text.
#pragma once

namespace platform {
class RichEditModel;
}

// key is a virtual-key code; true when the key was handled (the caller then skips the default handling).
// When it declines for the face or the class of the letter, the character or letter it examined is left
// selected, so the default handling removes exactly that.
bool DeleteTamilLetter(platform::RichEditModel* edit, unsigned key);
