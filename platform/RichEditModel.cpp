// The rich-edit model: text, selection, formats, find, lines and view state over its layers.
#include "platform/RichEditModel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/RichEditDocument.h"
#include "platform/TextLayout.h"

namespace platform {

// Keeps a text with its selection, formats and scroll position, leaving storage to the document,
// line geometry to the layout and searching to the finder. An edit changes the document first,
// then tells the layout and drops the finder's folded window, then sets the caret; the change
// handler runs last. Scrolling is lazy: moving the caret only raises a flag, which ResolveScroll
// turns into a top line once a view query needs it. The input handlers at the end build on the
// same editing and selection calls, marked as user input so that the caret is followed even
// without focus.
RichEditModel::RichEditModel()
    : doc_(std::make_unique<RichEditDocument>()), layout_(std::make_unique<TextLayout>(*doc_)) {}

// Defined where both layer types are complete, which a unique_ptr needs to delete them.
RichEditModel::~RichEditModel() = default;

// ---- Text -----------------------------------------------------------------------------------

int RichEditModel::GetTextLength() const { return doc_->Length(); }

std::string_view RichEditModel::GetText() const { return doc_->Text(); }

void RichEditModel::SetText(std::string_view text) {
    // ReplaceRange leaves the caret behind the new text, so it is moved to 0 before the handler
    // runs. Replacing empty text by empty text does not notify.
    const bool changed = ReplaceRange(0, doc_->Length(), text, doc_->DefaultFormat());
    SetSelectionInternal(0, 0);
    if (changed) NotifyChange();
}

void RichEditModel::Empty() { SetText({}); }

unsigned char RichEditModel::CharAt(int pos) const {
    return pos >= 0 && pos < doc_->Length() ? doc_->At(pos) : 0;
}

// A negative or too large max means the end of the text, and a reversed range gives an empty
// string. With ten characters, (3, -1) returns 3 to 10 and (-5, 4) returns 0 to 4.
std::string RichEditModel::GetTextRange(int min, int max) const {
    const int len = doc_->Length();
    if (max < 0 || max > len) max = len;
    min = std::clamp(min, 0, len);
    if (min >= max) return {};
    return std::string(doc_->Text().substr(static_cast<std::size_t>(min), static_cast<std::size_t>(max - min)));
}

int RichEditModel::ClampPos(int pos) const { return std::clamp(pos, 0, doc_->Length()); }

// ---- Selection and editing ------------------------------------------------------------------

void RichEditModel::SetSel(int start, int end) {
    const int len = doc_->Length();
    // A negative start drops the selection and puts the caret at its upper end, whatever end says:
    // 4 to 9 becomes 9.
    if (start < 0) {
        const int at = GetSel().max;
        SetSelectionInternal(at, at);
        return;
    }
    if (end < 0 || end > len) end = len;
    // start may lie after end; the anchor is then the higher position and GetSel puts the two in
    // order. (0, -1) selects everything.
    SetSelectionInternal(ClampPos(start), end);
}

// Does not clamp, so callers must pass positions inside the text. A pending insertion format
// survives only if the selection stays exactly as it was.
void RichEditModel::SetSelectionInternal(int anchor, int active) {
    if (anchor != anchor_ || active != active_) insertionFormat_ = -1;
    anchor_ = anchor;
    active_ = active;
    RequestScrollToCaret();
}

void RichEditModel::RequestScrollToCaret() {
    // Like a control whose selection is hidden while it has no focus, a programmatic change scrolls
    // only a focused control; the user's own input always brings the caret into view.
    if (focused_ || userInput_) scrollToCaret_ = true;
}

CharRange RichEditModel::GetSel() const { return {std::min(anchor_, active_), std::max(anchor_, active_)}; }

int RichEditModel::GetCaret() const { return active_; }

std::string RichEditModel::GetSelText() const {
    const CharRange sel = GetSel();
    return GetTextRange(sel.min, sel.max);
}

void RichEditModel::ReserveText(std::size_t n) { doc_->Reserve(n); }

// The read-only flag and the length limit are checked in DefaultChar, not here, so they do not
// hold back edits made by the program.
void RichEditModel::ReplaceSel(std::string_view text) {
    const CharRange sel = GetSel();
    // Text typed over a selection takes the format of the first character replaced, which must be
    // read before the replacement removes it.
    const int format = sel.min == sel.max ? InsertionFormatId() : doc_->CharFormatIdAt(sel.min);
    if (ReplaceRange(sel.min, sel.max, text, format)) NotifyChange();
}

void RichEditModel::AppendText(TextBuffer&& text) {
    const int end = doc_->Length();
    // The caret goes to the end first because InsertionFormatId looks at the character before it.
    // This happens even when there is nothing to append.
    SetSel(end, end);
    if (text.empty()) return;
    // Taken before the move, after which the buffer's size can no longer be relied on.
    const int count = static_cast<int>(text.size());
    doc_->Append(std::move(text), InsertionFormatId());
    layout_->TextChanged(end, 0, count);
    find_.Invalidate();
    anchor_ = active_ = end + count;
    insertionFormat_ = -1;
    RequestScrollToCaret();
    NotifyChange();
}

// Expects start <= end within the text. Returns whether an edit was made and leaves the
// notification to the caller, which may still have to set the selection. Putting in identical text
// counts as an edit.
bool RichEditModel::ReplaceRange(int start, int end, std::string_view text, int formatId) {
    if (start == end && text.empty()) return false;
    doc_->Replace(start, end, text, formatId);
    layout_->TextChanged(start, end - start, static_cast<int>(text.size()));
    find_.Invalidate();
    const int caret = start + static_cast<int>(text.size());
    anchor_ = active_ = caret;
    insertionFormat_ = -1;
    RequestScrollToCaret();
    return true;
}

void RichEditModel::NotifyChange() {
    if (onChange_) {
        auto handler = onChange_;  // the handler may replace itself
        handler();
    }
}

// ---- Character formats ----------------------------------------------------------------------

int RichEditModel::InsertionFormatId() const {
    // -1 stands for no pending format. Without one, new text continues the format of the character
    // before the selection: at position 5 that of character 4, at 0 the default.
    if (insertionFormat_ >= 0) return insertionFormat_;
    const int at = GetSel().min;
    return at > 0 ? doc_->CharFormatIdAt(at - 1) : doc_->DefaultFormat();
}

CharFormat RichEditModel::GetSelectionCharFormat() const {
    const CharRange sel = GetSel();
    if (sel.min == sel.max) return doc_->Formats().Char(InsertionFormatId());
    const RichEditRuns& runs = doc_->CharRuns();
    int run = runs.RunAt(sel.min);
    CharFormat first = doc_->Formats().Char(runs.RunId(run));
    // Comparing each later run with the first is enough, since an attribute in which none differs
    // from the first is the same throughout. The loop stops at sel.max, so a run that begins there
    // is not counted.
    std::uint32_t varies = 0;
    for (int pos = runs.RunEnd(run); pos < sel.max; pos = runs.RunEnd(run)) {
        run = runs.RunAt(pos);
        varies |= CharFormatDifference(first, doc_->Formats().Char(runs.RunId(run)));
    }
    // Attributes that vary lose their mask bit while their fields still hold the first run's
    // values. A bold run followed by a plain one of the same size and face clears only the bold
    // bit.
    first.mask = kCharMaskAll & ~varies;
    return first;
}

void RichEditModel::SetSelectionCharFormat(const CharFormat& format) {
    const CharRange sel = GetSel();
    // With nothing selected no text changes; the result waits as the pending format for the next
    // insertion and is lost if the caret moves first.
    if (sel.min == sel.max) {
        CharFormat f = doc_->Formats().Char(InsertionFormatId());
        ApplyCharFormat(f, format);
        insertionFormat_ = doc_->Formats().InternChar(f);
        return;
    }
    doc_->ApplyCharFormat(sel.min, sel.max, format);
    layout_->FormatChanged(sel.min, sel.max);
}

CharFormat RichEditModel::GetDefaultCharFormat() const { return doc_->Formats().Char(doc_->DefaultFormat()); }

void RichEditModel::SetDefaultCharFormat(const CharFormat& format) {
    // Starting from the current default keeps the attributes that the mask leaves out.
    CharFormat f = GetDefaultCharFormat();
    ApplyCharFormat(f, format);
    doc_->SetDefaultFormat(doc_->Formats().InternChar(f));
    layout_->FormatChanged(0, 0);  // an empty first line takes the default height
}

CharFormat RichEditModel::CharFormatAt(int pos) const {
    if (pos < 0 || pos >= doc_->Length()) return GetDefaultCharFormat();
    return doc_->Formats().Char(doc_->CharFormatIdAt(pos));
}

void RichEditModel::SetFont(std::string_view faceName, int heightTwips, bool bold, bool italic) {
    CharFormat f;
    // Bold and italic are in the mask even when false, so that false switches them off. Colour,
    // offset and the other effects are left alone. The face bit also carries character set and
    // pitch, which are 0 here.
    f.mask = kCharMaskFace | kCharMaskSize | kCharMaskBold | kCharMaskItalic;
    f.faceName = std::string(faceName);
    f.height = heightTwips;
    f.effects = (bold ? kCharEffectBold : 0) | (italic ? kCharEffectItalic : 0);
    SetDefaultCharFormat(f);
    const int len = doc_->Length();
    if (len > 0) {
        doc_->ApplyCharFormat(0, len, f);
        layout_->FormatChanged(0, len);
    }
    // A pending format was built on the former font and would bring it back with the next typed
    // character.
    insertionFormat_ = -1;
}

// ---- Paragraph formats ----------------------------------------------------------------------

ParaFormat RichEditModel::GetParaFormat() const {
    // Only the paragraph at the start of the selection is read, and the full mask is reported even
    // if later paragraphs differ.
    ParaFormat f = doc_->Formats().Para(doc_->ParaFormatIdAt(GetSel().min));
    f.mask = kParaMaskAll;
    return f;
}

void RichEditModel::SetParaFormat(const ParaFormat& format) {
    const CharRange sel = GetSel();
    // The selection's end is exclusive, so a selection ending just after a newline leaves the next
    // paragraph alone: in "ab\ncd", 0 to 3 gives last = 2, the newline of the first paragraph.
    const int last = sel.max > sel.min ? sel.max - 1 : sel.min;
    doc_->ApplyParaFormat(sel.min, last, format);
    // Indents affect every line of a paragraph, so the layout is told about whole paragraphs, not
    // just the selected part.
    layout_->FormatChanged(doc_->ParagraphStart(sel.min), doc_->ParagraphEnd(last));
}

// ---- Find -----------------------------------------------------------------------------------

CharRange RichEditModel::FindText(unsigned flags, CharRange range, std::string_view what) const {
    // A negative range.max searches to the end of the text. An empty key is reported as not found.
    const int at = find_.Find(doc_->Text(), range.min, range.max, what, (flags & kFindMatchCase) != 0,
                              (flags & kFindWholeWord) != 0);
    if (at < 0) return {-1, -1};
    return {at, at + static_cast<int>(what.size())};
}

// ---- Lines ----------------------------------------------------------------------------------

void RichEditModel::SetWrapWidth(int pixels) { layout_->SetWrapWidth(pixels); }

int RichEditModel::GetWrapWidth() const { return layout_->WrapWidth(); }

void RichEditModel::SetMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    layout_->SetWrapping(multiLine);
}

bool RichEditModel::IsMultiLine() const { return multiLine_; }

void RichEditModel::SetMeasurer(const TextMeasurer* measurer) { layout_->SetMeasurer(measurer); }

int RichEditModel::GetLineCount() const { return layout_->LineCount(); }

int RichEditModel::LineIndex(int line) const {
    // -1 asks for the caret's line; other values go to the layout unchanged.
    if (line == -1) line = layout_->LineFromChar(active_);
    return layout_->LineStart(line);
}

// Measures the line holding pos, or the caret's line if pos is negative. A closing newline is not
// counted: a line "ab\n" from 0 to 3 has length 2.
int RichEditModel::LineLength(int pos) const {
    const int line = layout_->LineFromChar(pos < 0 ? active_ : ClampPos(pos));
    const int start = layout_->LineStart(line);
    int end = layout_->LineEnd(line);
    if (end > start && doc_->At(end - 1) == '\n') --end;
    return end - start;
}

int RichEditModel::LineFromChar(int pos) const { return layout_->LineFromChar(pos < 0 ? active_ : ClampPos(pos)); }

int RichEditModel::CharFromPos(Point point) const {
    // A pending scroll must be settled first, or the point would be measured against an outdated
    // top line.
    ResolveScroll();
    // Points are relative to the view: if the top line starts at 40, y = 10 is 50 in the layout.
    const int y = point.y + layout_->LineTop(topLine_);
    return layout_->CharAtX(layout_->LineAtY(y), point.x);
}

Point RichEditModel::PosFromChar(int pos) const {
    ResolveScroll();
    pos = ClampPos(pos);
    const int line = layout_->LineFromChar(pos);
    // The reverse of CharFromPos; y is negative for a character above the first visible line.
    return {layout_->XOfChar(pos), layout_->LineTop(line) - layout_->LineTop(topLine_)};
}

LineBox RichEditModel::GetLineBox(int line) const {
    ResolveScroll();
    // Lines out of range give the nearest existing line, which relies on the layout having at
    // least one.
    line = std::clamp(line, 0, layout_->LineCount() - 1);
    LineBox box;
    box.start = layout_->LineStart(line);
    box.end = layout_->LineEnd(line);
    box.top = layout_->LineTop(line) - layout_->LineTop(topLine_);
    box.height = layout_->LineHeight(line);
    box.baseline = layout_->LineBaseline(line);
    return box;
}

std::vector<int> RichEditModel::GetLineCharX(int line) const {
    return layout_->CharX(std::clamp(line, 0, layout_->LineCount() - 1));
}

// ---- View -----------------------------------------------------------------------------------

void RichEditModel::SetViewHeight(int pixels) {
    // A height of 0 turns off scrolling to the caret and makes VisibleLineCount return 1.
    viewHeight_ = std::max(pixels, 0);
}

void RichEditModel::SetFocused(bool focused) { focused_ = focused; }

bool RichEditModel::IsFocused() const { return focused_; }

int RichEditModel::GetViewHeight() const { return viewHeight_; }

// Called from const queries, it settles the top line as late as possible, so a series of edits
// costs one scroll computation and uses the final layout.
void RichEditModel::ResolveScroll() const {
    const int count = layout_->LineCount();
    // Edits or a new wrap width may have left fewer lines than when topLine_ was set.
    topLine_ = std::clamp(topLine_, 0, count - 1);
    if (!scrollToCaret_) return;
    // Cleared before the height test, so a request met while the view has no height is dropped
    // rather than kept.
    scrollToCaret_ = false;
    if (viewHeight_ <= 0) return;
    const int caretLine = layout_->LineFromChar(active_);
    if (caretLine < topLine_) {
        topLine_ = caretLine;
        return;
    }
    const int bottom = layout_->LineTop(caretLine) + layout_->LineHeight(caretLine);
    if (bottom - layout_->LineTop(topLine_) <= viewHeight_) return;
    int top = layout_->LineAtY(bottom - viewHeight_);
    if (layout_->LineTop(top) < bottom - viewHeight_) ++top;
    // A caret line taller than the view would push top one line too far; the minimum keeps the
    // caret line itself at the top.
    topLine_ = std::min(top, caretLine);
}

int RichEditModel::GetFirstVisibleLine() const {
    ResolveScroll();
    return topLine_;
}

void RichEditModel::LineScroll(int lines) {
    // Settles any earlier caret request first; left pending, it could undo this scroll at the next
    // query. The caret does not move.
    ResolveScroll();
    topLine_ = std::clamp(topLine_ + lines, 0, layout_->LineCount() - 1);
}

Point RichEditModel::GetCaretPos() const { return PosFromChar(active_); }

void RichEditModel::SetAlignment(TextAlign align) {
    align_ = align;
    layout_->SetAlign(align == TextAlign::Left     ? TextLayout::Align::Left
                      : align == TextAlign::Center ? TextLayout::Align::Center
                                                   : TextLayout::Align::Right);
}

TextAlign RichEditModel::GetAlignment() const { return align_; }

int RichEditModel::VisibleLineCount() const {
    if (viewHeight_ <= 0) return 1;
    ResolveScroll();
    const int count = layout_->LineCount();
    const int top = layout_->LineTop(topLine_);
    int n = 0;
    while (topLine_ + n < count &&
           layout_->LineTop(topLine_ + n) + layout_->LineHeight(topLine_ + n) - top <= viewHeight_)
        ++n;
    return std::max(n, 1);
}

// ---- Control properties ---------------------------------------------------------------------

void RichEditModel::SetEventMask(std::uint32_t mask) { eventMask_ = mask; }
std::uint32_t RichEditModel::GetEventMask() const { return eventMask_; }
// 0 means no limit, and negative values become 0.
void RichEditModel::LimitText(int chars) { limit_ = std::max(chars, 0); }
int RichEditModel::GetLimitText() const { return limit_; }
void RichEditModel::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
bool RichEditModel::IsReadOnly() const { return readOnly_; }
void RichEditModel::SetBackgroundColor(std::uint32_t color) { background_ = color; }
std::uint32_t RichEditModel::GetBackgroundColor() const { return background_; }
void RichEditModel::HideCaret() { caretHidden_ = true; }
void RichEditModel::ShowCaret() { caretHidden_ = false; }
bool RichEditModel::IsCaretHidden() const { return caretHidden_; }
void RichEditModel::SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

// ---- Default handling of input --------------------------------------------------------------

namespace {

// Marks the model as handling the user's input for the guard's lifetime.
class UserInput {
public:
    // The old value is kept before the flag is raised, so nested guards restore the outer state
    // instead of clearing it.
    explicit UserInput(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~UserInput() { flag_ = old_; }
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace

bool RichEditModel::DefaultChar(unsigned ch) {
    UserInput input(userInput_);
    // Control characters, including the line breaks 10 and 13, are not inserted here. false tells
    // the caller that the text was left as it was.
    if (ch < 32 || ch > 255 || readOnly_) return false;
    const CharRange sel = GetSel();
    // Tests the length after the edit, so typing over a selection works in a full text: with limit
    // 10 and length 10, three selected characters give 8, but a bare caret gives 11 and is
    // refused.
    if (limit_ > 0 && doc_->Length() - (sel.max - sel.min) + 1 > limit_) return false;
    const char c = static_cast<char>(static_cast<unsigned char>(ch));
    ReplaceSel(std::string_view(&c, 1));
    return true;
}

bool RichEditModel::DeleteForKey(bool backward) {
    // true means the key was dealt with, not that something was deleted; the same holds at either
    // end of the text.
    if (readOnly_) return true;
    CharRange sel = GetSel();
    // With nothing selected the range grows by one character, before the caret for Backspace and
    // after it for Delete.
    if (sel.min == sel.max) {
        if (backward) {
            if (sel.min == 0) return true;
            --sel.min;
        } else {
            if (sel.max >= doc_->Length()) return true;
            ++sel.max;
        }
    }
    if (ReplaceRange(sel.min, sel.max, {}, doc_->DefaultFormat())) NotifyChange();
    return true;
}

// The clamp lets callers pass the caret plus or minus one without checking the ends of the text.
// Extending keeps the anchor, so the selection can shrink and turn round past it.
void RichEditModel::MoveCaret(int pos, bool extend) {
    pos = ClampPos(pos);
    SetSelectionInternal(extend ? anchor_ : pos, pos);
}

// LineEnd includes a closing newline and would lead to the start of the next line, so the place is
// found by asking for an x far to the right.
int RichEditModel::LineEndForCaret(int line) const { return layout_->CharAtX(line, INT_MAX / 2); }

bool RichEditModel::DefaultKeyDown(int key, unsigned modifiers) {
    UserInput input(userInput_);
    const bool shift = (modifiers & kModShift) != 0;
    const bool control = (modifiers & kModControl) != 0;
    const CharRange sel = GetSel();
    switch (key) {
    case kKeyBack:
        return DeleteForKey(true);
    case kKeyDelete:
        return DeleteForKey(false);
    case kKeyLeft:
        // Without Shift, an arrow key collapses a selection to the side it points to instead of
        // stepping from the caret: 4 to 9 becomes 4 with Left and 9 with Right.
        MoveCaret(shift || sel.min == sel.max ? active_ - 1 : sel.min, shift);
        return true;
    case kKeyRight:
        MoveCaret(shift || sel.min == sel.max ? active_ + 1 : sel.max, shift);
        return true;
    case kKeyHome:
        MoveCaret(control ? 0 : layout_->LineStart(layout_->LineFromChar(active_)), shift);
        return true;
    case kKeyEnd:
        MoveCaret(control ? doc_->Length() : LineEndForCaret(layout_->LineFromChar(active_)), shift);
        return true;
    case kKeyUp:
    case kKeyDown:
    case kKeyPrior:
    case kKeyNext: {
        const int step = key == kKeyUp ? -1 : key == kKeyDown ? 1 : key == kKeyPrior ? -VisibleLineCount() : VisibleLineCount();
        const int line = layout_->LineFromChar(active_);
        const int target = std::clamp(line + step, 0, layout_->LineCount() - 1);
        // On the first or last line there may be nowhere to go; the selection then stays as it is
        // and the key still counts as handled.
        if (target != line) {
            const int x = layout_->XOfChar(active_);
            // Paging scrolls by as many lines as the caret moves, so the caret keeps its height in
            // the view unless the scroll meets an end.
            if (key == kKeyPrior || key == kKeyNext) LineScroll(target - line);
            MoveCaret(layout_->CharAtX(target, x), shift);
        }
        return true;
    }
    default:
        return false;
    }
}

void RichEditModel::DefaultLButtonDown(Point point, unsigned modifiers) {
    UserInput input(userInput_);
    // Shift extends from the existing anchor; a plain click sets a new one, from which the drag
    // then selects.
    MoveCaret(CharFromPos(point), (modifiers & kModShift) != 0);
    dragging_ = true;
}

void RichEditModel::DefaultMouseMove(Point point, bool buttonDown) {
    UserInput input(userInput_);
    if (dragging_ && buttonDown) MoveCaret(CharFromPos(point), true);
    // A move without the button ends a drag whose release was never received.
    if (!buttonDown) dragging_ = false;
}

void RichEditModel::DefaultLButtonUp(Point point) {
    UserInput input(userInput_);
    // The release point counts as the last step of the drag, so the flag is cleared only
    // afterwards.
    if (dragging_) MoveCaret(CharFromPos(point), true);
    dragging_ = false;
}

void RichEditModel::DefaultLButtonDblClk(Point point) {
    UserInput input(userInput_);
    // Otherwise the release that follows would move the caret and spoil the word selection.
    dragging_ = false;
    const int len = doc_->Length();
    const std::string_view text = doc_->Text();
    // The character under the point: the nearest boundary, or the one before it when the point
    // lies in the right half of that character.
    int pos = CharFromPos(point);
    const int line = layout_->LineFromChar(pos);
    // The line-start test keeps pos from stepping back into the previous line.
    if (pos > layout_->LineStart(line) && point.x < PosFromChar(pos).x) --pos;
    auto word = [&](int p) { return p >= 0 && p < len && RichEditFind::IsWordChar(static_cast<unsigned char>(text[p])); };
    const bool atLineEnd = pos >= len || text[pos] == '\n';
    // A double click past the end of a line selects the word that ends there.
    if (atLineEnd && word(pos - 1)) --pos;
    if (!word(pos)) {
        // Off a word, one character is selected, or none at the end of a line, so the newline is
        // never taken.
        SetSelectionInternal(pos, atLineEnd ? pos : std::min(pos + 1, len));
        return;
    }
    int start = pos, end = pos;
    while (word(start - 1)) --start;
    while (word(end)) ++end;
    // The caret ends up behind the word and the anchor before it, so a later Shift movement
    // extends from the word's start.
    SetSelectionInternal(start, end);
}

} // namespace platform
