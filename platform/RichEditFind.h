// Forward find in a text, by byte comparison or ignoring ASCII case, with an optional whole-word test.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Keeps a case-folded copy of the text for finds that ignore case, made when first needed and
// dropped on every change, so that every find runs at memmem speed.
class RichEditFind {
public:
    // The text changed: the folded copy is stale.
    void Invalidate() { foldedValid_ = false; }
    // Position of the first occurrence of what in text[min, max) (lying wholly inside), or -1.
    int Find(std::string_view text, int min, int max, std::string_view what, bool matchCase,
             bool wholeWord) const;

    // Word characters of the whole-word test: ASCII letters, digits and bytes from 128 on.
    static bool IsWordChar(unsigned char c);

private:
    mutable std::string folded_;
    mutable bool foldedValid_ = false;
};

} // namespace platform
