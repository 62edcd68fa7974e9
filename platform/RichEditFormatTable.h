// Interned character and paragraph format records: each distinct record is stored once, by id.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RichEditFormats.h"

namespace platform {

// Records are kept complete (every attribute meaningful, mask ignored) so that equal formats get
// equal ids. Ids are never released; a control sees few distinct formats.
class RichEditFormatTable {
public:
    int InternChar(const CharFormat& format);
    const CharFormat& Char(int id) const { return chars_[id]; }
    int InternPara(const ParaFormat& format);
    const ParaFormat& Para(int id) const { return paras_[id]; }

private:
    static std::string CharKey(const CharFormat& f);
    std::vector<CharFormat> chars_;
    std::unordered_map<std::string, int> charIds_;
    std::vector<ParaFormat> paras_;
};

} // namespace platform
