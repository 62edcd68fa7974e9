// Forward find with memmem over the text or its case-folded copy.
#include "platform/RichEditFind.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

} // namespace

bool RichEditFind::IsWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 128;
}

const char* RichEditFind::FoldedAt(std::string_view text, int from, int end) const {
    if (from >= foldedStart_ && end <= foldedStart_ + static_cast<int>(folded_.size()))
        return folded_.data() + (from - foldedStart_);
    constexpr int kWindow = 1 << 20;
    const int length = std::min(static_cast<int>(text.size()) - from, std::max(end - from, kWindow));
    folded_.resize(static_cast<std::size_t>(length));
    const auto* in = reinterpret_cast<const unsigned char*>(text.data()) + from;
    char* out = folded_.data();
    for (int i = 0; i < length; ++i)
        out[i] = static_cast<char>(Fold(in[i]));
    foldedStart_ = from;
    return folded_.data();
}

int RichEditFind::Find(std::string_view text, int min, int max, std::string_view what, bool matchCase,
                       bool wholeWord) const {
    const int len = static_cast<int>(text.size());
    if (min < 0) min = 0;
    if (max < 0 || max > len) max = len;
    const int n = static_cast<int>(what.size());
    if (n == 0 || max - min < n) return -1;

    std::string foldedWhat;
    const char* needle = what.data();
    if (!matchCase) {
        foldedWhat.resize(what.size());
        for (std::size_t i = 0; i < what.size(); ++i)
            foldedWhat[i] = static_cast<char>(Fold(static_cast<unsigned char>(what[i])));
        needle = foldedWhat.data();
    }
    // Case-blind finds search chunk by chunk (growing, overlapping by the key's length less one) in
    // the folded window; case-sensitive ones search the text itself in one go.
    int from = min;
    int chunk = matchCase ? max : 1 << 16;
    while (max - from >= n) {
        const int end = static_cast<int>(std::min<long long>(max, static_cast<long long>(from) + chunk));
        const char* hay = matchCase ? text.data() + from : FoldedAt(text, from, end);
        const void* hit = memmem(hay, static_cast<std::size_t>(end - from), needle, static_cast<std::size_t>(n));
        if (!hit) {
            if (end >= max) return -1;
            from = end - (n - 1);
            chunk = std::min(chunk * 2, 1 << 20);
            continue;
        }
        const int at = from + static_cast<int>(static_cast<const char*>(hit) - hay);
        if (!wholeWord) return at;
        const bool before = at > 0 && IsWordChar(static_cast<unsigned char>(text[at - 1]));
        const bool after = at + n < len && IsWordChar(static_cast<unsigned char>(text[at + n]));
        if (!before && !after) return at;
        from = at + 1;
    }
    return -1;
}

} // namespace platform
