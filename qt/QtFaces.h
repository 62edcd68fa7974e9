// The one table from the dialog code's face names to real fonts, and the drawing of font text: TAM and
// TAB text as Unicode Tamil through the codec, everything else as Latin-1.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

struct FaceChoice {
    QString family;     // the real font family
    bool tamil = false; // text in this face is TAM or TAB font text
    bool tab = false;   // a TAB face (bytes below 128 are Latin)
    bool bold = false;  // the face name itself is a bold face
};

// The face of a face name: the table first, then TAM / TAB prefixes; a face installed by the font
// installation takes the family of its installed file.
FaceChoice ChooseFace(std::string_view faceName);

// A font of the face at a pixel height.
QFont MakeFont(const FaceChoice& face, int pixelHeight, bool bold, bool italic);

// One drawn piece of font text: the bytes [start, start + length) shown as `text`.
struct TextPiece {
    std::size_t start = 0;
    std::size_t length = 0;
    QString text;
};

// Font text cut into the pieces that are drawn one at a time at their first byte's position: Tamil
// letters (a vowel sign stays with its consonant) or single Latin-1 characters.
std::vector<TextPiece> SplitFontText(std::string_view bytes, const FaceChoice& face);
QString FontTextToQString(std::string_view bytes, const FaceChoice& face);

// The family that draws Unicode Tamil (captions and help texts).
QString TamilFamily();
QString LatinFamily();

} // namespace platform::qt
