// The committed advance-width tables of the faces the program shows, and the measurer over them.
#pragma once

#include <span>
#include <string_view>

#include "platform/TextLayoutMeasurer.h"

namespace platform {

// How the screen draws a face name of the program: the real font family, and whether its bytes
// are TAM font text drawn as Unicode Tamil. The Qt backend draws with exactly these families, and
// the tables below were measured from them, so model and screen agree.
struct ScreenFace {
    std::string_view name;     // face name as the program sets it
    std::string_view family;   // font family the screen draws it with
    bool tamil = false;        // bytes are Tamil glyphs, drawn through their Unicode mapping
    bool heavy = false;        // drawn bold whatever the bold effect says
};

// Every face name the program sets, the fallback first.
std::span<const ScreenFace> ScreenFaces();

// The screen face for a face name; unknown names get the fallback face (the first entry).
const ScreenFace& FindScreenFace(std::string_view faceName);

// The committed metrics of a face name with the bold and italic effects; unknown names get the
// fallback face's.
const FaceMetrics& CommittedFaceMetrics(std::string_view faceName, bool bold, bool italic);

// The measurer over the committed tables; the layout's default.
const TextMeasurer& CommittedFaceMeasurer();

} // namespace platform
