// Forward find over the text or its case-folded copy.
#include "platform/RichEditFind.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

} // namespace

namespace {

// The needle's bytes from the third on, which the vector filter does not test.
bool RestEquals(const char* at, const char* needle, std::size_t n) {
    for (std::size_t k = 2; k + 1 < n; ++k)
        if (at[k] != needle[k]) return false;
    return true;
}

#if defined(__SSE2__)
// The places in [0, places) are tested sixteen (or thirty-two) at a time: those whose first, second and
// last bytes all match are compared whole. done tells how far the filter got; a repetitive key over
// repetitive text meets many near-misses, which cost a compare each, and when they outweigh the bytes
// scanned the caller's memmem, with its linear bound, takes over.
const char* FilterSse2(const char* hay, std::size_t places, const char* needle, std::size_t n, std::size_t& done) {
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i second = _mm_set1_epi8(needle[1]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    std::size_t misses = 0;
    std::size_t i = 0;
    for (; i + 16 <= places; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + n - 1));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second)), _mm_cmpeq_epi8(c, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (RestEquals(hay + at, needle, n)) {
                done = i;
                return hay + at;
            }
            mask &= mask - 1;
            misses += n;
        }
        if (misses > 4 * i + 4096) break;
    }
    done = i;
    return nullptr;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define TAMILDICT_FIND_AVX2 1
__attribute__((target("avx2"))) const char* FilterAvx2(const char* hay, std::size_t places, const char* needle,
                                                       std::size_t n, std::size_t& done) {
    const __m256i first = _mm256_set1_epi8(needle[0]);
    const __m256i second = _mm256_set1_epi8(needle[1]);
    const __m256i last = _mm256_set1_epi8(needle[n - 1]);
    std::size_t misses = 0;
    std::size_t i = 0;
    for (; i + 32 <= places; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + 1));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + n - 1));
        unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second)), _mm256_cmpeq_epi8(c, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (RestEquals(hay + at, needle, n)) {
                done = i;
                return hay + at;
            }
            mask &= mask - 1;
            misses += n;
        }
        if (misses > 4 * i + 4096) break;
    }
    done = i;
    return nullptr;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

const char* RichEditFind::FindBytes(const char* hay, std::size_t hayLength, const char* needle,
                                    std::size_t n) {
    if (n == 0) return hay;
    if (hayLength < n) return nullptr;
    if (n == 1) return static_cast<const char*>(std::memchr(hay, needle[0], hayLength));
    std::size_t i = 0;
#if defined(__SSE2__)
    const std::size_t places = hayLength - n + 1;
    std::size_t done = 0;
#if defined(TAMILDICT_FIND_AVX2)
    if (HasAvx2()) {
        if (const char* hit = FilterAvx2(hay, places, needle, n, done)) return hit;
        i = done;
        // A filter that gave up on near-misses leaves the rest to memmem; else the last places go
        // sixteen at a time.
        if (i + 32 <= places) return static_cast<const char*>(memmem(hay + i, hayLength - i, needle, n));
    }
#endif
    if (const char* hit = FilterSse2(hay + i, places - i, needle, n, done)) return hit;
    i += done;
#endif
    return static_cast<const char*>(memmem(hay + i, hayLength - i, needle, n));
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
