// Applying and comparing character and paragraph format records.
#include "platform/RichEditFormats.h"

#include <algorithm>

namespace platform {

// Merges masked changes into format records and reports which attributes of two records differ.
// The mask picks the fields to copy, and differences come back in the same mask bits, so a caller
// can clear them from a full mask to describe a mixed range. Neither apply function touches the
// target's size or mask.
void ApplyCharFormat(CharFormat& target, const CharFormat& change) {
    const std::uint32_t m = change.mask;
    const std::uint32_t effectBits = m & kCharEffectsKept;
    target.effects = (target.effects & ~effectBits) | (change.effects & effectBits);
    if (m & kCharMaskSize) target.height = change.height;
    if (m & kCharMaskOffset) target.offset = change.offset;
    if (m & kCharMaskColor) target.color = change.color;
    if (m & kCharMaskFace) {
        // Cuts at the first NUL or at 31 characters, whichever comes first; without a NUL, find
        // gives npos and the limit decides.
        target.faceName = change.faceName.substr(0, std::min(change.faceName.find('\0'), kFaceNameMax));
        target.charSet = change.charSet;
        target.pitchAndFamily = change.pitchAndFamily;
    }
}

std::uint32_t CharFormatDifference(const CharFormat& a, const CharFormat& b) {
    std::uint32_t diff = (a.effects ^ b.effects) & kCharEffectsKept;
    if (a.height != b.height) diff |= kCharMaskSize;
    if (a.offset != b.offset) diff |= kCharMaskOffset;
    if (a.color != b.color) diff |= kCharMaskColor;
    if (a.faceName != b.faceName || a.charSet != b.charSet || a.pitchAndFamily != b.pitchAndFamily)
        diff |= kCharMaskFace;
    return diff;
}

void ApplyParaFormat(ParaFormat& target, const ParaFormat& change) {
    const std::uint32_t m = change.mask;
    if (m & kParaMaskStartIndent) {
        // Summed in 64 bits so that extreme values cannot overflow before the clamp: 100 with a
        // relative -150 gives -50, stored as 0.
        const long long indent = (m & kParaMaskOffsetIndent)
                                     ? static_cast<long long>(target.startIndent) + change.startIndent
                                     : change.startIndent;
        target.startIndent = static_cast<int>(std::clamp<long long>(indent, 0, 1 << 24));
    }
    if (m & kParaMaskRightIndent) target.rightIndent = change.rightIndent;
    if (m & kParaMaskOffset) target.offset = change.offset;
}

} // namespace platform
