// The face names of the program mapped to screen fonts, and lookup of their committed metrics.
#include "platform/FaceMetrics.h"

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/FaceMetricsTables.h"

namespace platform {

namespace {

// The first entry is the fallback for names the program does not use.
constexpr std::array kScreenFaces{
    ScreenFace{"MS Sans Serif", "Liberation Sans", false},
    ScreenFace{"Arial", "Liberation Sans", false},
    ScreenFace{"Arial Black", "Liberation Sans", false, true},
    ScreenFace{"Trevasi", "Liberation Serif", false},
    ScreenFace{"TAM_VILARO_Marvidu", "Lohit Tamil", true},
    ScreenFace{"TAM_VILARO_Marvidu Bold", "Lohit Tamil", true, true},
    // No font bears this name; it is substituted by the Tamil face, whose text it holds.
    ScreenFace{"TAM_VILARO-Marvidu", "Lohit Tamil", true},
};

// Names of Tamil faces not in the table still draw as Tamil.
constexpr ScreenFace kOtherTamilFace{"TAM", "Lohit Tamil", true};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

class CommittedMeasurer : public TextMeasurer {
public:
    const FaceMetrics& Metrics(const CharFormat& format) const override {
        return CommittedFaceMetrics(format.faceName, (format.effects & kCharEffectBold) != 0,
                                    (format.effects & kCharEffectItalic) != 0);
    }
};

} // namespace

std::span<const ScreenFace> ScreenFaces() { return kScreenFaces; }

const ScreenFace& FindScreenFace(std::string_view faceName) {
    for (const ScreenFace& face : kScreenFaces)
        if (face.name == faceName) return face;
    if (StartsWith(faceName, "TAM") || StartsWith(faceName, "TAB")) return kOtherTamilFace;
    return kScreenFaces[0];
}

const FaceMetrics& CommittedFaceMetrics(std::string_view faceName, bool bold, bool italic) {
    const ScreenFace& screen = FindScreenFace(faceName);
    if (screen.heavy) bold = true;
    static std::mutex mutex;
    static std::map<std::tuple<std::string, bool, bool, bool>, FaceMetrics> cache;
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(std::string(screen.family), bold, italic, screen.tamil);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The closest committed table: same family and script, then the best match of the style.
    const CommittedFace* best = nullptr;
    int bestScore = -1;
    for (std::size_t i = 0; i < kCommittedFaceCount; ++i) {
        const CommittedFace& f = kCommittedFaces[i];
        int score = 0;
        if (screen.family == f.family) score += 8;
        if (screen.tamil == f.tamil) score += 4;
        if (bold == f.bold) score += 2;
        if (italic == f.italic) score += 1;
        if (score > bestScore) {
            bestScore = score;
            best = &f;
        }
    }
    FaceMetrics m;
    if (best) {
        std::memcpy(m.advance.data(), best->advance, sizeof best->advance);
        m.ascent = best->ascent;
        m.descent = best->descent;
    }
    return cache.emplace(key, m).first->second;
}

const TextMeasurer& CommittedFaceMeasurer() {
    static const CommittedMeasurer measurer;
    return measurer;
}

} // namespace platform
