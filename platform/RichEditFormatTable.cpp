// Interning format records.
#include "platform/RichEditFormatTable.h"

#include <cstring>

namespace platform {

// Gives each distinct format an id, its index in a vector, by normalising size and mask and then
// finding an equal record or appending one; character formats are looked up by a byte key,
// paragraph formats by a linear scan.
std::string RichEditFormatTable::CharKey(const CharFormat& f) {
    const int fields[] = {static_cast<int>(f.effects & kCharEffectsKept), f.height, f.offset,
                          static_cast<int>(f.color), f.charSet, f.pitchAndFamily};
    std::string key(sizeof fields, '\0');
    std::memcpy(key.data(), fields, sizeof fields);
    // The name goes last, after a prefix of fixed length, so no two different records can give the
    // same key.
    key += f.faceName;
    return key;
}

int RichEditFormatTable::InternChar(const CharFormat& format) {
    CharFormat stored = format;
    stored.size = kCharFormatSize;
    stored.mask = kCharMaskAll;
    stored.effects &= kCharEffectsKept;
    auto [it, added] = charIds_.try_emplace(CharKey(stored), static_cast<int>(chars_.size()));
    if (added) chars_.push_back(std::move(stored));
    return it->second;
}

int RichEditFormatTable::InternPara(const ParaFormat& format) {
    ParaFormat stored = format;
    stored.size = 0;
    stored.mask = kParaMaskAll;
    for (std::size_t i = 0; i < paras_.size(); ++i)
        if (paras_[i] == stored) return static_cast<int>(i);
    paras_.push_back(stored);
    return static_cast<int>(paras_.size()) - 1;
}

} // namespace platform
