// The measurer interface of the line layout: advance widths and line metrics of a character format.
#pragma once

#include <array>
#include <cstdint>

#include "platform/RichEditFormats.h"

namespace platform {

// Screen resolution the layout assumes: 96 pixels per inch, so 15 twips per pixel.
inline constexpr int kTwipsPerPixel = 15;

// Metrics of one face in thousandths of an em (the em is the format's height): the advance width of
// every byte, and the ascent and descent of a line set in the face.
struct FaceMetrics {
    std::array<std::uint16_t, 256> advance{};
    int ascent = 0;
    int descent = 0;
};

// Gives the face metrics for a character format (its face name and effects). The reference must
// stay valid as long as the measurer lives.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual const FaceMetrics& Metrics(const CharFormat& format) const = 0;
};

// Every byte has the same advance in every face: the metric of the layout tests.
class BoxMeasurer : public TextMeasurer {
public:
    explicit BoxMeasurer(int advance = 500, int ascent = 800, int descent = 200);
    const FaceMetrics& Metrics(const CharFormat& format) const override;

private:
    FaceMetrics metrics_;
};

} // namespace platform
