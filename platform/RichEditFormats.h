// Character and paragraph format records of the rich-edit model, with their mask and effect bits.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Character format mask bits: which attributes of a record are meant.
inline constexpr std::uint32_t kCharMaskBold = 0x00000001;
inline constexpr std::uint32_t kCharMaskItalic = 0x00000002;
inline constexpr std::uint32_t kCharMaskStrikeOut = 0x00000008;
inline constexpr std::uint32_t kCharMaskProtected = 0x00000010;
inline constexpr std::uint32_t kCharMaskSubscript = 0x00010000;
inline constexpr std::uint32_t kCharMaskSuperscript = 0x00020000;
inline constexpr std::uint32_t kCharMaskOffset = 0x10000000;
inline constexpr std::uint32_t kCharMaskFace = 0x20000000;   // face name, character set, pitch and family
inline constexpr std::uint32_t kCharMaskColor = 0x40000000;
inline constexpr std::uint32_t kCharMaskSize = 0x80000000;
// Every attribute the model keeps; a query over a uniform range reports this mask.
inline constexpr std::uint32_t kCharMaskAll = kCharMaskBold | kCharMaskItalic | kCharMaskStrikeOut |
                                              kCharMaskProtected | kCharMaskSubscript | kCharMaskSuperscript |
                                              kCharMaskOffset | kCharMaskFace | kCharMaskColor | kCharMaskSize;

// Character effect bits (each governed by the mask bit of the same value).
inline constexpr std::uint32_t kCharEffectBold = 0x00000001;
inline constexpr std::uint32_t kCharEffectItalic = 0x00000002;
inline constexpr std::uint32_t kCharEffectStrikeOut = 0x00000008;
inline constexpr std::uint32_t kCharEffectProtected = 0x00000010;
inline constexpr std::uint32_t kCharEffectSubscript = 0x00010000;
inline constexpr std::uint32_t kCharEffectSuperscript = 0x00020000;
inline constexpr std::uint32_t kCharEffectsKept = kCharEffectBold | kCharEffectItalic | kCharEffectStrikeOut |
                                                  kCharEffectProtected | kCharEffectSubscript |
                                                  kCharEffectSuperscript;

// Size field of the first format version; records of a larger version are treated as the first one.
inline constexpr std::uint32_t kCharFormatSize = 60;
inline constexpr std::uint32_t kCharFormat2Size = 84;
// Longest face name a record holds; longer names are cut to this length when applied.
inline constexpr std::size_t kFaceNameMax = 31;

// One character format record of the control's first version. Colour is 0x00BBGGRR; height and
// offset are in twips (1/1440 inch; the offset raises the text above the base line when positive).
struct CharFormat {
    std::uint32_t size = kCharFormatSize;
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    int height = 0;
    int offset = 0;
    std::uint32_t color = 0;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// Copies into target the attributes of change whose mask bits are set; the others stay. The
// target's mask is left as it was.
void ApplyCharFormat(CharFormat& target, const CharFormat& change);

// Mask bits of the attributes in which a and b differ (only bits of kCharMaskAll).
std::uint32_t CharFormatDifference(const CharFormat& a, const CharFormat& b);

// Paragraph format mask bits.
inline constexpr std::uint32_t kParaMaskStartIndent = 0x00000001;
inline constexpr std::uint32_t kParaMaskRightIndent = 0x00000002;
inline constexpr std::uint32_t kParaMaskOffset = 0x00000004;
// With this bit the start indent of the record is added to the paragraph's current start indent.
inline constexpr std::uint32_t kParaMaskOffsetIndent = 0x80000000;
inline constexpr std::uint32_t kParaMaskAll = kParaMaskStartIndent | kParaMaskRightIndent | kParaMaskOffset;

// Paragraph format. Indents are in twips: the first line starts at startIndent, the following lines
// at startIndent + offset, and every line ends rightIndent before the wrap width.
struct ParaFormat {
    std::uint32_t size = 0;
    std::uint32_t mask = 0;
    int startIndent = 0;
    int rightIndent = 0;
    int offset = 0;

    friend bool operator==(const ParaFormat&, const ParaFormat&) = default;
};

// Applies change to target as the control does: only masked attributes; a relative start indent is
// added to the current one. A start indent never goes below 0 (a paragraph cannot start left of the
// formatting rectangle), so a relative indent of -1 applied again and again does not pile up.
void ApplyParaFormat(ParaFormat& target, const ParaFormat& change);

} // namespace platform
