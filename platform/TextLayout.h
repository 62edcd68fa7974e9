// Deterministic line layout of a rich-edit document: greedy wrap at blanks, per paragraph, lazily.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/TextLayoutMeasurer.h"

namespace platform {

class RichEditDocument;

// Lays out each paragraph on its own and only when a query needs it; an edit re-lays only the
// paragraphs it touched. Widths are kept exactly, in thousandths of a twip (advance in thousandths
// of an em times the height in twips), and turned into pixels (15 twips each) only at the end.
// Blanks (space, tab) at a break hang past the edge and never cause a wrap; a word wider than the
// line is cut at the edge; the line after a final LF is a line of its own.
class TextLayout {
public:
    enum class Align { Left, Center, Right };

    explicit TextLayout(const RichEditDocument& doc);

    void SetMeasurer(const TextMeasurer* measurer);
    // 0: no wrapping. Alignment is measured against this width too.
    void SetWrapWidth(int pixels);
    int WrapWidth() const { return wrapPixels_; }
    void SetWrapping(bool wrap);
    void SetAlign(Align align);

    // Report an edit after the document has made it: [start, start + removed) of the old text
    // became [start, start + inserted).
    void TextChanged(int start, int removed, int inserted);
    // Formats of [start, end) changed: their paragraphs are laid out again when next asked.
    void FormatChanged(int start, int end);

    int LineCount() const;
    // First character of line, or -1 past the last line.
    int LineStart(int line) const;
    // One past the line's last character (its LF included).
    int LineEnd(int line) const;
    int LineFromChar(int pos) const;
    // Pixels from the top of the text.
    int LineTop(int line) const;
    int LineHeight(int line) const;
    int LineBaseline(int line) const;
    int TotalHeight() const;
    // The line at y pixels from the top of the text (clamped to the lines).
    int LineAtY(int y) const;
    // x in pixels of each character of line and one past the last.
    std::vector<int> CharX(int line) const;
    // x of the character at pos (pos may be the text's length).
    int XOfChar(int pos) const;
    // The position of the caret nearest to x on line.
    int CharAtX(int line, int x) const;

private:
    struct Line {
        int start = 0;        // relative to the paragraph
        int top = 0;          // pixels from the paragraph's top
        int height = 0;
        int baseline = 0;
        long long left = 0;   // thousandths of a twip: indent plus alignment shift
    };
    struct Para {
        Para(int s, int l) : start(s), length(l) {}
        int start = 0;
        int length = 0;       // LF included
        bool valid = false;
        int height = 0;
        std::vector<Line> lines;
    };

    void Build() const;
    void LayOut(Para& para) const;
    void EnsurePrefix(std::size_t para) const;
    std::size_t ParaAt(int pos) const;
    // Paragraph and line-within-paragraph of a global line number (clamped).
    std::pair<std::size_t, int> Locate(int line) const;
    int ParaLineEnd(const Para& para, int lineInPara) const;
    // Widths in thousandths of a twip of the characters [start, end) of a line beginning at x.
    void Widths(int start, int end, long long x, std::vector<long long>& out) const;
    const FaceMetrics& MetricsOf(int formatId) const;

    const RichEditDocument& doc_;
    const TextMeasurer* measurer_;
    int wrapPixels_ = 0;
    bool wrapping_ = true;
    Align align_ = Align::Left;

    mutable std::vector<const FaceMetrics*> metricsById_;  // by character format id
    mutable bool built_ = false;
    mutable std::vector<Para> paras_;
    mutable std::vector<int> lineBefore_;  // lines before paragraph i; size paras + 1
    mutable std::vector<int> yBefore_;     // pixels above paragraph i
    mutable std::size_t prefixValid_ = 0;  // entries 0..prefixValid_ are right
};

} // namespace platform
