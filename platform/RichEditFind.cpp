// Forward find with memmem over the text or its case-folded copy.
#include "platform/RichEditFind.h"

#include <cstring>

namespace platform {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

} // namespace

bool RichEditFind::IsWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 128;
}

int RichEditFind::Find(std::string_view text, int min, int max, std::string_view what, bool matchCase,
                       bool wholeWord) const {
    const int len = static_cast<int>(text.size());
    if (min < 0) min = 0;
    if (max < 0 || max > len) max = len;
    const int n = static_cast<int>(what.size());
    if (n == 0 || max - min < n) return -1;

    std::string foldedWhat;
    const char* hay = text.data();
    const char* needle = what.data();
    if (!matchCase) {
        if (!foldedValid_) {
            folded_.resize(text.size());
            for (std::size_t i = 0; i < text.size(); ++i)
                folded_[i] = static_cast<char>(Fold(static_cast<unsigned char>(text[i])));
            foldedValid_ = true;
        }
        hay = folded_.data();
        foldedWhat.resize(what.size());
        for (std::size_t i = 0; i < what.size(); ++i)
            foldedWhat[i] = static_cast<char>(Fold(static_cast<unsigned char>(what[i])));
        needle = foldedWhat.data();
    }
    int from = min;
    while (max - from >= n) {
        const void* hit = memmem(hay + from, static_cast<std::size_t>(max - from), needle, static_cast<std::size_t>(n));
        if (!hit) return -1;
        const int at = static_cast<int>(static_cast<const char*>(hit) - hay);
        if (!wholeWord) return at;
        const bool before = at > 0 && IsWordChar(static_cast<unsigned char>(text[at - 1]));
        const bool after = at + n < len && IsWordChar(static_cast<unsigned char>(text[at + n]));
        if (!before && !after) return at;
        from = at + 1;
    }
    return -1;
}

} // namespace platform
