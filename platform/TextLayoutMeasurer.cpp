// The box metric: one advance for every byte of every face.
#include "platform/TextLayoutMeasurer.h"

namespace platform {

BoxMeasurer::BoxMeasurer(int advance, int ascent, int descent) {
    metrics_.advance.fill(static_cast<std::uint16_t>(advance));
    metrics_.ascent = ascent;
    metrics_.descent = descent;
}

const FaceMetrics& BoxMeasurer::Metrics(const CharFormat&) const { return metrics_; }

} // namespace platform
