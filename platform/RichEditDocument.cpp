// Text buffer edits that keep the character and paragraph format runs in step.
#include "platform/RichEditDocument.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

RichEditDocument::RichEditDocument() {
    CharFormat def;
    def.height = 160;
    def.faceName = "MS Sans Serif";
    // The id is interned here so that text can refer to a valid format from the start. The height
    // of 160 twips is 8 points.
    defaultFormat_ = formats_.InternChar(def);
    lastParaFormat_ = formats_.InternPara(ParaFormat{});
}

// Searches the bytes before pos, so an LF belongs to the paragraph it ends. In "ab\ncd", position
// 2 gives 0 and position 3 gives 3.
int RichEditDocument::ParagraphStart(int pos) const {
    if (pos <= 0) return 0;
    const void* lf = memrchr(text_.data(), '\n', static_cast<std::size_t>(pos));
    return lf ? static_cast<int>(static_cast<const char*>(lf) - text_.data()) + 1 : 0;
}

int RichEditDocument::ParagraphEnd(int pos) const {
    const int len = Length();
    if (pos >= len) return len;
    const void* lf = std::memchr(text_.data() + pos, '\n', static_cast<std::size_t>(len - pos));
    return lf ? static_cast<int>(static_cast<const char*>(lf) - text_.data()) + 1 : len;
}

// At the text's end there is no byte to carry an id, so the separately kept one answers.
int RichEditDocument::ParaFormatIdAt(int pos) const {
    return pos < Length() ? paraRuns_.IdAt(pos) : lastParaFormat_;
}

void RichEditDocument::Replace(int start, int end, std::string_view text, int formatId) {
    // Must be read before the runs are erased. Deleting the LF of "ab\ncd" takes the id at
    // position 3, so the joined "abcd" gets the second paragraph's format.
    const int tailFormat = ParaFormatIdAt(end);
    charRuns_.Erase(start, end);
    paraRuns_.Erase(start, end);
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
    charRuns_.Insert(start, static_cast<int>(text.size()), formatId);
    AfterEdit(start, static_cast<int>(text.size()), tailFormat);
}

void RichEditDocument::Append(TextBuffer&& text, int formatId) {
    const int start = Length();
    const int tailFormat = ParaFormatIdAt(start);
    // Taken before the move below, which may leave the buffer empty.
    const int count = static_cast<int>(text.size());
    if (text_.empty())
        text_ = std::move(text);
    else
        text_.append(text.View());
    charRuns_.Insert(start, count, formatId);
    AfterEdit(start, count, tailFormat);
}

void RichEditDocument::AfterEdit(int start, int count, int tailFormat) {
    paraRuns_.Insert(start, count, tailFormat);
    // The paragraphs now around the edit all belong to the surviving paragraph.
    const int from = ParagraphStart(start);
    const int to = ParagraphEnd(start + count);
    paraRuns_.Set(from, to, tailFormat);
    // The last paragraph survives only as the tail of an edit, so its format id stays the same.
}

void RichEditDocument::SetCharFormat(int start, int end, int formatId) {
    charRuns_.Set(start, end, formatId);
}

// The run is looked up again at each step, because Set can split or merge runs and make an index
// stale. With runs 0 to 4 and 4 to 10, a change of 2 to 6 is done as 2 to 4 and 4 to 6.
void RichEditDocument::ApplyCharFormat(int start, int end, const CharFormat& change) {
    int pos = start;
    while (pos < end) {
        const int run = charRuns_.RunAt(pos);
        const int runEnd = std::min(charRuns_.RunEnd(run), end);
        CharFormat f = formats_.Char(charRuns_.RunId(run));
        platform::ApplyCharFormat(f, change);
        charRuns_.Set(pos, runEnd, formats_.InternChar(f));
        pos = runEnd;
    }
}

void RichEditDocument::ApplyParaFormat(int start, int end, const ParaFormat& change) {
    const int len = Length();
    int pos = ParagraphStart(start);
    for (;;) {
        const int paraEnd = ParagraphEnd(pos);
        // Text that ends in an LF still has an empty paragraph after it. For "ab\n" the first pass
        // is not the last; the second, at position 3, is, and it stores its format in
        // lastParaFormat_ since it has no bytes.
        const bool last = paraEnd == len && (paraEnd == pos || text_[paraEnd - 1] != '\n');
        ParaFormat f = formats_.Para(ParaFormatIdAt(pos));
        platform::ApplyParaFormat(f, change);
        const int id = formats_.InternPara(f);
        paraRuns_.Set(pos, paraEnd, id);
        if (last) {
            lastParaFormat_ = id;
            break;
        }
        pos = paraEnd;
        // When end is exactly a paragraph's start, that paragraph is changed too.
        if (pos > end) break;
    }
}

} // namespace platform
