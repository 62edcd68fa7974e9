// Greedy line layout per paragraph, with lazily rebuilt line and height prefixes.
#include "platform/TextLayout.h"

#include <algorithm>
#include <cstring>

#include "platform/FaceMetrics.h"
#include "platform/RichEditDocument.h"

namespace platform {

namespace {

// Splits a document's text into paragraphs at LFs, wraps them into lines, and converts between
// character positions, lines and pixels. Work is put off: Build only splits the text, while
// EnsurePrefix lays out paragraphs as far as a query needs and sums their lines and heights, so
// that queries can use binary search. After an edit the document changes first and TextChanged or
// FormatChanged is called before the next query, or the positions held here no longer match the
// text. Widths are counted in thousandths of a twip and turned into pixels late, so rounding
// errors do not pile up.
constexpr long long kMilliTwipsPerPixel = 1000LL * kTwipsPerPixel;
constexpr long long kTabStop = 720LL * 1000;  // default tab stops every half inch

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

// Rounds down on both sides of zero: plain division would turn -1 into pixel 0, while this gives
// -1.
int ToPixels(long long milliTwips) {
    return static_cast<int>(milliTwips >= 0 ? milliTwips / kMilliTwipsPerPixel
                                            : -((-milliTwips + kMilliTwipsPerPixel - 1) / kMilliTwipsPerPixel));
}

// Rounds to the nearest pixel, halves upwards; zero and negative lengths give 0.
int RoundPixels(long long milliTwips) {
    return milliTwips <= 0 ? 0 : static_cast<int>((milliTwips + kMilliTwipsPerPixel / 2) / kMilliTwipsPerPixel);
}

} // namespace

// Keeps a reference to the document, which must outlive the layout.
TextLayout::TextLayout(const RichEditDocument& doc) : doc_(doc), measurer_(&CommittedFaceMeasurer()) {}

void TextLayout::SetMeasurer(const TextMeasurer* measurer) {
    measurer_ = measurer ? measurer : &CommittedFaceMeasurer();
    // The cached pointers came from the old measurer, so they must go along with the layout.
    metricsById_.clear();
    built_ = false;
}

void TextLayout::SetWrapWidth(int pixels) {
    pixels = std::max(pixels, 0);
    if (pixels == wrapPixels_) return;
    wrapPixels_ = pixels;
    built_ = false;
}

void TextLayout::SetWrapping(bool wrap) {
    if (wrap == wrapping_) return;
    wrapping_ = wrap;
    built_ = false;
}

void TextLayout::SetAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    built_ = false;
}

// Looks each format's metrics up once and caches the pointer by format id. This relies on an id
// keeping its meaning and on the measurer keeping its metrics in place until SetMeasurer empties
// the cache.
const FaceMetrics& TextLayout::MetricsOf(int formatId) const {
    const std::size_t id = static_cast<std::size_t>(formatId);
    if (id >= metricsById_.size()) metricsById_.resize(id + 1, nullptr);
    if (!metricsById_[id]) metricsById_[id] = &measurer_->Metrics(doc_.Formats().Char(formatId));
    return *metricsById_[id];
}

// A paragraph includes its LF, and text after the last LF forms one more, even when empty:
// "ab\ncd\n" gives (start 0, length 3), (3, 3) and (6, 0). Empty text gives (0, 0), so paras_ is
// never empty once built, which ParaAt and Locate rely on.
void TextLayout::Build() const {
    if (built_) return;
    paras_.clear();
    const std::string_view text = doc_.Text();
    int pos = 0;
    const int len = static_cast<int>(text.size());
    for (;;) {
        const void* lf = pos < len ? std::memchr(text.data() + pos, '\n', static_cast<std::size_t>(len - pos)) : nullptr;
        const int end = lf ? static_cast<int>(static_cast<const char*>(lf) - text.data()) + 1 : len;
        paras_.push_back(Para{pos, end - pos});
        if (!lf) break;
        pos = end;
    }
    lineBefore_.assign(paras_.size() + 1, 0);
    yBefore_.assign(paras_.size() + 1, 0);
    prefixValid_ = 0;
    built_ = true;
}

// Expects the document to hold the new text already, while paras_ still describes the old one.
// Only the paragraphs touched are split again; the others keep their lines.
void TextLayout::TextChanged(int start, int removed, int inserted) {
    if (!built_) return;
    const int delta = inserted - removed;
    const std::size_t i0 = ParaAt(start);
    // The paragraph holding the first character after the removed part is included, because
    // removing an LF joins it to the one before. In "ab\ncd", removing position 2 touches
    // paragraphs 0 and 1 and leaves one of length 4.
    const std::size_t i1 = ParaAt(start + removed);
    const bool lastInvolved = i1 + 1 == paras_.size();
    const int regionStart = paras_[i0].start;
    // paras_ is in old positions, so delta moves the end into the new text. When the last
    // paragraph is not touched, the region ends just after an LF that survived the edit.
    const int regionEnd = lastInvolved ? doc_.Length() : paras_[i1].start + paras_[i1].length + delta;

    std::vector<Para> fresh;
    const std::string_view text = doc_.Text();
    int pos = regionStart;
    while (pos < regionEnd) {
        const void* lf = std::memchr(text.data() + pos, '\n', static_cast<std::size_t>(regionEnd - pos));
        if (!lf) break;
        const int end = static_cast<int>(static_cast<const char*>(lf) - text.data()) + 1;
        fresh.push_back(Para{pos, end - pos});
        pos = end;
    }
    // The rest after the last LF belongs to the final paragraph and is added even when empty.
    if (lastInvolved) fresh.push_back(Para{pos, regionEnd - pos});

    // Shifting the start is enough, since line starts are stored relative to their paragraph.
    for (std::size_t i = i1 + 1; i < paras_.size(); ++i) paras_[i].start += delta;
    paras_.erase(paras_.begin() + static_cast<std::ptrdiff_t>(i0), paras_.begin() + static_cast<std::ptrdiff_t>(i1) + 1);
    paras_.insert(paras_.begin() + static_cast<std::ptrdiff_t>(i0), fresh.begin(), fresh.end());
    lineBefore_.resize(paras_.size() + 1);
    yBefore_.resize(paras_.size() + 1);
    // Sums up to the start of paragraph i0 do not depend on the edit and stay usable; later ones
    // are added up again.
    prefixValid_ = std::min(prefixValid_, i0);
}

void TextLayout::FormatChanged(int start, int end) {
    if (!built_ || start > end) return;
    const std::size_t i0 = ParaAt(start);
    // end is exclusive, so a change that stops just after an LF does not touch the next paragraph.
    // The max covers an empty range, where end - 1 would fall before start.
    std::size_t i1 = ParaAt(std::max(start, end - 1));
    // An empty last line is as high as the LF before it.
    if (i1 + 2 == paras_.size() && paras_.back().length == 0) ++i1;
    for (std::size_t i = i0; i <= i1; ++i) paras_[i].valid = false;
    prefixValid_ = std::min(prefixValid_, i0);
}

// Finds the last paragraph starting at or before pos. With starts 0, 3 and 6, position 3 gives
// paragraph 1, and position 6, the end of the text, gives the empty paragraph 2.
std::size_t TextLayout::ParaAt(int pos) const {
    Build();
    auto it = std::upper_bound(paras_.begin(), paras_.end(), pos,
                               [](int p, const Para& para) { return p < para.start; });
    return it == paras_.begin() ? 0 : static_cast<std::size_t>(it - paras_.begin()) - 1;
}

// Fills out with one width per byte. x is the position of the first character from the left edge
// and matters only for tabs, which reach to the next stop: at 500 twips a tab is 220 wide, at 720
// it is a full 720.
void TextLayout::Widths(int start, int end, long long x, std::vector<long long>& out) const {
    out.clear();
    const RichEditRuns& runs = doc_.CharRuns();
    const std::string_view text = doc_.Text();
    int pos = start;
    while (pos < end) {
        const int run = runs.RunAt(pos);
        const int runEnd = std::min(runs.RunEnd(run), end);
        const int id = runs.RunId(run);
        const FaceMetrics& m = MetricsOf(id);
        const long long height = doc_.Formats().Char(id).height;
        for (; pos < runEnd; ++pos) {
            const unsigned char c = static_cast<unsigned char>(text[pos]);
            long long w;
            if (c == '\t') w = kTabStop - (x % kTabStop);
            else if (c == '\n' || c == '\r') w = 0;
            else w = m.advance[c] * height;
            out.push_back(w);
            x += w;
        }
    }
}

void TextLayout::LayOut(Para& para) const {
    para.lines.clear();
    const std::string_view text = doc_.Text();
    const ParaFormat& pf = doc_.Formats().Para(doc_.ParaFormatIdAt(para.start));
    const bool wrap = wrapping_ && wrapPixels_ > 0;
    const long long width = static_cast<long long>(wrapPixels_) * kMilliTwipsPerPixel;
    const long long firstIndent = 1000LL * pf.startIndent;
    const long long nextIndent = std::max(0LL, 1000LL * (static_cast<long long>(pf.startIndent) + pf.offset));
    const long long right = 1000LL * pf.rightIndent;

    const int n = para.length;
    // The LF takes no part in wrapping, so it can never start a line of its own.
    int content = n;
    if (n > 0 && text[para.start + n - 1] == '\n') --content;

    // Line starts (relative), found greedily.
    std::vector<int> starts{0};
    std::vector<long long> w;
    Widths(para.start, para.start + n, 0, w);
    if (wrap) {
        long long avail = width - firstIndent - right;
        long long x = 0;
        int lineStart = 0;
        int i = 0;
        // Lines after the first use nextIndent, so the room is worked out again at each break.
        auto newLine = [&](int at) {
            starts.push_back(at);
            lineStart = at;
            x = 0;
            avail = width - nextIndent - right;
        };
        while (i < content) {
            const unsigned char c = static_cast<unsigned char>(text[para.start + i]);
            // Blanks are added without a check against avail, so they may hang past the right edge
            // and the next word starts the new line. With room for 10 characters of width 1, "aaaa
            // bbbb cc" breaks at 10, and the blank at 9 stays on the first line.
            if (IsBlank(c)) {
                x += c == '\t' ? kTabStop - ((x + (starts.size() == 1 ? firstIndent : nextIndent)) % kTabStop) : w[i];
                ++i;
                continue;
            }
            int j = i;
            long long wordWidth = 0;
            while (j < content && !IsBlank(static_cast<unsigned char>(text[para.start + j]))) wordWidth += w[j++];
            if (x + wordWidth <= avail) {
                x += wordWidth;
                i = j;
                continue;
            }
            // The word does not fit behind what is already there: break before it and measure it
            // again with the next line's room.
            if (i > lineStart) {
                newLine(i);
                continue;
            }
            // The word is alone on its line and still too wide, so it is cut where the room ends.
            // A 25-character word with room for 10 gets line starts 0, 10 and 20.
            int k = i;
            while (k < j && x + w[k] <= avail) x += w[k++];
            // Without this step, a room narrower than one character would keep the loop at the
            // same place for ever.
            if (k == i) ++k;  // at least one character per line
            if (k < j) newLine(k);
            i = k;
        }
    }

    // Heights and left edges of the lines.
    int top = 0;
    for (std::size_t l = 0; l < starts.size(); ++l) {
        const int s = starts[l];
        const int e = l + 1 < starts.size() ? starts[l + 1] : n;
        long long ascent = 0, descent = 0, lineWidth = 0;
        auto measure = [&](int formatId) {
            const CharFormat& f = doc_.Formats().Char(formatId);
            const FaceMetrics& m = MetricsOf(formatId);
            // A positive offset raises the text, adding to the ascent and taking from the descent.
            // With ascent 900, height 200 and offset 60 the ascent is 240 twips; a descent that
            // falls below zero leaves the line's value unchanged.
            ascent = std::max(ascent, static_cast<long long>(m.ascent) * f.height + 1000LL * f.offset);
            descent = std::max(descent, static_cast<long long>(m.descent) * f.height - 1000LL * f.offset);
        };
        if (e > s) {
            const RichEditRuns& runs = doc_.CharRuns();
            int pos = para.start + s;
            while (pos < para.start + e) {
                const int run = runs.RunAt(pos);
                measure(runs.RunId(run));
                pos = std::min(runs.RunEnd(run), para.start + e);
            }
        } else {
            // An empty line takes the height of the character before it, or of the default format.
            measure(para.start > 0 ? doc_.CharFormatIdAt(para.start - 1) : doc_.DefaultFormat());
        }
        // Blanks and the LF at the end are left out of the width, so they do not push
        // right-aligned or centred text to the left.
        int trail = e;
        while (trail > s && (text[para.start + trail - 1] == '\n' || IsBlank(static_cast<unsigned char>(text[para.start + trail - 1]))))
            --trail;
        for (int i = s; i < trail; ++i) lineWidth += w[i];
        Line line;
        line.start = s;
        line.left = l == 0 ? std::max(0LL, firstIndent) : nextIndent;
        if (wrapPixels_ > 0 && align_ != Align::Left) {
            // A line wider than the room gets 0 here and stays at its indent instead of moving
            // left of it.
            const long long room = std::max(0LL, width - line.left - right - lineWidth);
            line.left += align_ == Align::Right ? room : room / 2;
        }
        line.top = top;
        // Rounded as a whole, so that a page of 26 lines is no taller than its lines together.
        line.baseline = RoundPixels(ascent);
        // At least one pixel high even with empty metrics, so line tops strictly increase, as the
        // searches in LineAtY need.
        line.height = std::max(RoundPixels(ascent + descent), line.baseline + 1);
        top += line.height;
        para.lines.push_back(line);
    }
    para.height = top;
    para.valid = true;
}

// Makes the sums valid up to the start of paragraph upTo and lays that paragraph out too, so
// callers can read its lines. Paragraphs still marked valid are only added up again, not measured.
void TextLayout::EnsurePrefix(std::size_t upTo) const {
    Build();
    upTo = std::min(upTo, paras_.size());
    while (prefixValid_ < upTo) {
        Para& p = paras_[prefixValid_];
        if (!p.valid) LayOut(p);
        lineBefore_[prefixValid_ + 1] = lineBefore_[prefixValid_] + static_cast<int>(p.lines.size());
        yBefore_[prefixValid_ + 1] = yBefore_[prefixValid_] + p.height;
        ++prefixValid_;
    }
    if (upTo < paras_.size() && !paras_[upTo].valid) LayOut(paras_[upTo]);
}

int TextLayout::LineCount() const {
    Build();
    EnsurePrefix(paras_.size());
    return lineBefore_[paras_.size()];
}

int TextLayout::TotalHeight() const {
    Build();
    EnsurePrefix(paras_.size());
    return yBefore_[paras_.size()];
}

std::pair<std::size_t, int> TextLayout::Locate(int line) const {
    const int count = LineCount();
    line = std::clamp(line, 0, count - 1);
    auto it = std::upper_bound(lineBefore_.begin(), lineBefore_.begin() + static_cast<std::ptrdiff_t>(paras_.size()), line);
    const std::size_t para = static_cast<std::size_t>(it - lineBefore_.begin()) - 1;
    return {para, line - lineBefore_[para]};
}

// The end is exclusive and, on a paragraph's last line, includes the LF.
int TextLayout::ParaLineEnd(const Para& para, int l) const {
    return l + 1 < static_cast<int>(para.lines.size()) ? para.start + para.lines[l + 1].start : para.start + para.length;
}

int TextLayout::LineStart(int line) const {
    if (line < 0 || line >= LineCount()) return -1;
    auto [p, l] = Locate(line);
    return paras_[p].start + paras_[p].lines[l].start;
}

int TextLayout::LineEnd(int line) const {
    if (line < 0 || line >= LineCount()) return -1;
    auto [p, l] = Locate(line);
    return ParaLineEnd(paras_[p], l);
}

// Lays out no further than the paragraph of pos. A position at a wrap belongs to the later line:
// with line starts 0 and 10, position 10 is on the second.
int TextLayout::LineFromChar(int pos) const {
    const std::size_t p = ParaAt(pos);
    EnsurePrefix(p);
    const Para& para = paras_[p];
    const int rel = pos - para.start;
    auto it = std::upper_bound(para.lines.begin(), para.lines.end(), rel,
                               [](int r, const Line& line) { return r < line.start; });
    return lineBefore_[p] + static_cast<int>(it - para.lines.begin()) - 1;
}

int TextLayout::LineTop(int line) const {
    auto [p, l] = Locate(line);
    return yBefore_[p] + paras_[p].lines[l].top;
}

int TextLayout::LineHeight(int line) const {
    auto [p, l] = Locate(line);
    return paras_[p].lines[l].height;
}

int TextLayout::LineBaseline(int line) const {
    auto [p, l] = Locate(line);
    return paras_[p].lines[l].baseline;
}

int TextLayout::LineAtY(int y) const {
    const int count = LineCount();
    if (y <= 0) return 0;
    // The total height is left out of the search, so a y below the text falls into the last
    // paragraph and from there onto its last line.
    auto it = std::upper_bound(yBefore_.begin(), yBefore_.begin() + static_cast<std::ptrdiff_t>(paras_.size()), y);
    const std::size_t p = static_cast<std::size_t>(it - yBefore_.begin()) - 1;
    const Para& para = paras_[p];
    const int rel = y - yBefore_[p];
    auto lt = std::upper_bound(para.lines.begin(), para.lines.end(), rel,
                               [](int r, const Line& line) { return r < line.top; });
    const int line = lineBefore_[p] + static_cast<int>(lt - para.lines.begin()) - 1;
    return std::clamp(line, 0, count - 1);
}

// Returns one more entry than the line has characters: the left edge of each, then the right edge
// of the last. The sum is converted, not the single widths, so pixel errors do not add up.
std::vector<int> TextLayout::CharX(int line) const {
    auto [p, l] = Locate(line);
    const Para& para = paras_[p];
    const int s = para.start + para.lines[l].start;
    const int e = ParaLineEnd(para, l);
    std::vector<long long> w;
    const long long left = para.lines[l].left;
    // Starts from the line's real left edge, so tabs are measured from where they stand.
    Widths(s, e, left, w);
    std::vector<int> xs;
    xs.reserve(w.size() + 1);
    long long x = left;
    xs.push_back(ToPixels(x));
    for (long long wi : w) {
        x += wi;
        xs.push_back(ToPixels(x));
    }
    return xs;
}

int TextLayout::XOfChar(int pos) const {
    const int line = LineFromChar(pos);
    const std::vector<int> xs = CharX(line);
    const int s = LineStart(line);
    // LineFromChar puts a position past the text on the last line, and the clamp then gives that
    // line's right edge.
    const std::size_t i = static_cast<std::size_t>(std::clamp(pos - s, 0, static_cast<int>(xs.size()) - 1));
    return xs[i];
}

int TextLayout::CharAtX(int line, int x) const {
    const int s = LineStart(line);
    const int e = LineEnd(line);
    const std::vector<int> xs = CharX(line);
    const std::string_view text = doc_.Text();
    // The caret may not stand after a line's LF, nor after the hanging character of a wrapped line.
    int last = e;
    if (e > s && (text[e - 1] == '\n' || line + 1 < LineCount())) last = e - 1;
    for (int i = s; i < last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - s);
        // Compares with the middle of the character: between 10 and 17 the limit is 14, so x = 13
        // gives the caret before it and x = 14 goes on to the next.
        if (x < (xs[k] + xs[k + 1] + 1) / 2) return i;
    }
    return last;
}

} // namespace platform
