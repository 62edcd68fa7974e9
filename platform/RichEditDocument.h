// The text buffer of the rich-edit model with its character and paragraph format runs.
#pragma once

#include <string>
#include <string_view>

#include "platform/RichEditFormatTable.h"
#include "platform/RichEditRuns.h"
#include "platform/TextBuffer.h"

namespace platform {

// Bytes, one format id per byte, one paragraph format per paragraph. A paragraph runs up to and
// including its LF; the last paragraph has no LF and may be empty. Every byte of a paragraph
// carries the paragraph's format id; the last paragraph's id is also kept apart, for when it is
// empty. Positions are not checked here: the model clamps them.
class RichEditDocument {
public:
    RichEditDocument();

    int Length() const { return static_cast<int>(text_.size()); }
    std::string_view Text() const { return text_.View(); }
    // Room for a text of n bytes, so that appends up to it do not move the text.
    void Reserve(std::size_t n) { text_.reserve(n); }
    unsigned char At(int pos) const { return static_cast<unsigned char>(text_[pos]); }

    RichEditFormatTable& Formats() { return formats_; }
    const RichEditFormatTable& Formats() const { return formats_; }
    const RichEditRuns& CharRuns() const { return charRuns_; }

    int DefaultFormat() const { return defaultFormat_; }
    void SetDefaultFormat(int id) { defaultFormat_ = id; }
    int CharFormatIdAt(int pos) const { return charRuns_.IdAt(pos); }

    // Replaces [start, end) with text in the character format id. When LFs are removed the joined
    // paragraph takes the format of the last paragraph involved (the one whose LF survives).
    void Replace(int start, int end, std::string_view text, int formatId);
    // Appends text in the character format id, as Replace at the end would; an empty document takes
    // over the buffer instead of copying it.
    void Append(TextBuffer&& text, int formatId);
    // Gives [start, end) the character format id.
    void SetCharFormat(int start, int end, int formatId);
    // Applies change to the character formats of [start, end), run by run.
    void ApplyCharFormat(int start, int end, const CharFormat& change);

    // First position of the paragraph holding pos, and one past its LF (or the text's end).
    int ParagraphStart(int pos) const;
    int ParagraphEnd(int pos) const;
    // The paragraph format id of the paragraph holding pos (0 <= pos <= Length()).
    int ParaFormatIdAt(int pos) const;
    // Applies change to every paragraph from the one holding start to the one holding end.
    void ApplyParaFormat(int start, int end, const ParaFormat& change);

private:
    // Keeps the paragraph runs in step after count bytes were put at start.
    void AfterEdit(int start, int count, int tailFormat);

    TextBuffer text_;
    RichEditFormatTable formats_;
    RichEditRuns charRuns_;
    RichEditRuns paraRuns_;
    int defaultFormat_ = 0;
    int lastParaFormat_ = 0;
};

} // namespace platform
