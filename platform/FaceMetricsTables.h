// The committed face metrics tables (generated) as the face metrics lookup reads them.
#pragma once

#include <cstddef>

#include "platform/TextLayoutMeasurer.h"

namespace platform {

struct CommittedFace {
    const char* family;  // screen font family the table was measured from
    bool bold;
    bool italic;
    bool tamil;          // bytes measured through their Unicode Tamil mapping
    int ascent;          // thousandths of an em
    int descent;
    std::uint16_t advance[256];
};

extern const CommittedFace kCommittedFaces[];
extern const std::size_t kCommittedFaceCount;

} // namespace platform
