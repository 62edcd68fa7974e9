// Forward find over the text or its case-folded copy.
#include "platform/RichEditFind.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

} // namespace

const char* RichEditFind::FindBytes(const char* hay, std::size_t hayLength, const char* needle,
                                    std::size_t n) {
    if (n == 0) return hay;
    if (hayLength < n) return nullptr;
    if (n == 1) return static_cast<const char*>(std::memchr(hay, needle[0], hayLength));
#if defined(__SSE2__)
    // Sixteen places at a time: those whose first and last bytes both match are compared whole.
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    const std::size_t places = hayLength - n + 1;
    // Near-misses cost a compare each; when they outweigh the bytes scanned (a repetitive key over
    // repetitive text), memmem's linear bound takes over.
    std::size_t misses = 0;
    std::size_t i = 0;
    for (; i + 16 <= places; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + n - 1));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first),
                                                                               _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (std::memcmp(hay + at + 1, needle + 1, n - 2) == 0) return hay + at;
            mask &= mask - 1;
            misses += n;
        }
        if (misses > 4 * i + 4096) break;
    }
    const void* hit = memmem(hay + i, hayLength - i, needle, n);
    return static_cast<const char*>(hit);
#else
    return static_cast<const char*>(memmem(hay, hayLength, needle, n));
#endif
}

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
        const char* hit = FindBytes(hay, static_cast<std::size_t>(end - from), needle, static_cast<std::size_t>(n));
        if (!hit) {
            if (end >= max) return -1;
            from = end - (n - 1);
            chunk = std::min(chunk * 2, 1 << 20);
            continue;
        }
        const int at = from + static_cast<int>(hit - hay);
        if (!wholeWord) return at;
        const bool before = at > 0 && IsWordChar(static_cast<unsigned char>(text[at - 1]));
        const bool after = at + n < len && IsWordChar(static_cast<unsigned char>(text[at + n]));
        if (!before && !after) return at;
        from = at + 1;
    }
    return -1;
}

} // namespace platform
