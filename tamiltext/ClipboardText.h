// Font text of the Tamil faces as Unicode and back, for the clipboard: TAM and TAB text through the
// letter codes, other faces as Latin-1.
#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>
#include <vector>

class TamilFaceTextConverter final : public platform::FaceTextConverter {
public:
    std::string ToUnicode(std::string_view fontText, std::string_view face) const override;
    // Unicode Tamil becomes the font text of a Tamil face letter by letter and nothing in a Latin face;
    // ASCII stays as it is where the face shows it as itself (everywhere but the Latin letters of a
    // TAM face); other characters are Latin-1 in a Latin face and nothing in a Tamil one.
    std::vector<std::string> FromUnicode(std::string_view utf8, std::string_view face) const override;
};
