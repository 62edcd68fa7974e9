// Forward find in a text, by byte comparison or ignoring ASCII case, with an optional whole-word test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Finds that ignore case run at memmem speed over a case-folded copy of a window of the text (up to a
// megabyte or so, moved forward as the finds go), not of the whole text: a search of a whole dictionary
// then needs no second copy of it. The window is dropped on every change.
class RichEditFind {
public:
    // The text changed: the folded window is stale.
    void Invalidate()
    {
        folded_.clear();
        foldedStart_ = 0;
    }
    // Position of the first occurrence of what in text[min, max) (lying wholly inside), or -1.
    int Find(std::string_view text, int min, int max, std::string_view what, bool matchCase,
             bool wholeWord) const;

    // Word characters of the whole-word test: ASCII letters, digits and bytes from 128 on.
    static bool IsWordChar(unsigned char c);

    // The first occurrence of needle in hay, or null; as memmem, but with no set-up per call, since a
    // search of a whole dictionary restarts the find after each of its 100,000 hits.
    static const char* FindBytes(const char* hay, std::size_t hayLength, const char* needle,
                                 std::size_t needleLength);

private:
    // The folded text from position from, valid up to end (from < end <= text length).
    const char* FoldedAt(std::string_view text, int from, int end) const;
    mutable std::string folded_;
    mutable int foldedStart_ = 0;
};

} // namespace platform
