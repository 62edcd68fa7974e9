// The headless rich-edit model: 8-bit text with character and paragraph formats, a selection, find,
// deterministic line layout, view state and the control's default handling of typed input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Keys.h"
#include "platform/RichEditFind.h"
#include "platform/RichEditFormats.h"
#include "platform/TextBuffer.h"

namespace platform {

class TextMeasurer;
class RichEditDocument;
class TextLayout;

// Event-mask bits: which notifications a control reports to its parent.
inline constexpr std::uint32_t kEventMaskChange = 0x00000001;
inline constexpr std::uint32_t kEventMaskKeyEvents = 0x00010000;
inline constexpr std::uint32_t kEventMaskMouseEvents = 0x00020000;

// Find flags. The find always runs forward; kFindDown is accepted and changes nothing.
inline constexpr unsigned kFindDown = 0x1;
inline constexpr unsigned kFindWholeWord = 0x2;
inline constexpr unsigned kFindMatchCase = 0x4;

// A range of character positions [min, max). Find results use {-1, -1} for "not found".
struct CharRange {
    int min = 0;
    int max = 0;
    friend bool operator==(const CharRange&, const CharRange&) = default;
};

// Horizontal alignment of every line of a control (a style of its template).
enum class TextAlign { Left, Center, Right };

// One laid-out line, for painting. Positions are character offsets; x and y are pixels relative to
// the view's top-left corner, with the scrolling applied.
struct LineBox {
    int start = 0;     // first character of the line
    int end = 0;       // one past its last character (its LF included)
    int top = 0;       // y of the line's top
    int height = 0;    // line height in pixels
    int baseline = 0;  // distance from top to the base line
};

class RichEditModel {
public:
    RichEditModel();
    ~RichEditModel();
    RichEditModel(const RichEditModel&) = delete;
    RichEditModel& operator=(const RichEditModel&) = delete;

    // ---- Text -------------------------------------------------------------------------------
    int GetTextLength() const;
    // The whole text; the view is valid until the next change.
    std::string_view GetText() const;
    // Replaces the whole text (taking the default format), puts the caret at 0 and notifies.
    void SetText(std::string_view text);
    // Deletes the whole text.
    void Empty();
    // Room for a text of n bytes (a hint: appends up to it do not move the text; nothing else changes).
    void ReserveText(std::size_t n);
    // The byte at pos; positions outside the text read as no character (0).
    unsigned char CharAt(int pos) const;
    // The text of [min, max), both ends clamped to the text; max -1 means the end of the text.
    std::string GetTextRange(int min, int max) const;

    // ---- Selection and editing --------------------------------------------------------------
    // Selects [start, end), clamped to the text; end -1 means the end of the text. start is the
    // anchor, end the moving end (the caret), so start > end selects backwards. start -1 removes
    // the selection and leaves the caret at the selection's end.
    void SetSel(int start, int end);
    // The selection, min <= max.
    CharRange GetSel() const;
    // The selection's moving end, where the caret stands.
    int GetCaret() const;
    std::string GetSelText() const;
    // Replaces the selection with text (no undo); the caret ends after the text. Text inserted at an
    // empty selection takes the insertion-point format; text replacing a selection takes the format
    // of the selection's first character. Programmatic: neither the text limit nor read-only apply.
    void ReplaceSel(std::string_view text);
    // Appends text as selecting the end and replacing the selection would; an empty control takes over
    // the buffer instead of copying it.
    void AppendText(TextBuffer&& text);

    // ---- Character formats ------------------------------------------------------------------
    // Over a selection: the first character's attributes, with the mask bits cleared of those that
    // vary across it. On an empty selection: the insertion-point format with every mask bit.
    CharFormat GetSelectionCharFormat() const;
    // Applies format to the selection's characters, or to the insertion point when it is empty.
    void SetSelectionCharFormat(const CharFormat& format);
    CharFormat GetDefaultCharFormat() const;
    // Changes the default format (used for text inserted where no character precedes it).
    void SetDefaultCharFormat(const CharFormat& format);
    // The full format of the character at pos (the default format outside the text).
    CharFormat CharFormatAt(int pos) const;
    // A font set on the control: face and height become the default format and the format of the
    // whole text; the format queries then report that face.
    void SetFont(std::string_view faceName, int heightTwips, bool bold = false, bool italic = false);

    // ---- Paragraph formats ------------------------------------------------------------------
    // The paragraph format of the paragraph holding the selection's start (every mask bit set).
    ParaFormat GetParaFormat() const;
    // Applies format to every paragraph touched by the selection.
    void SetParaFormat(const ParaFormat& format);

    // ---- Find ----------------------------------------------------------------------------------
    // The first occurrence of what lying wholly in range (max -1: to the end of the text), forward.
    // Without kFindMatchCase ASCII letters match in either case. With kFindWholeWord the occurrence
    // must not have a word character (ASCII letter, digit, byte from 128 on) directly before or
    // after it. Returns the occurrence, or {-1, -1}.
    CharRange FindText(unsigned flags, CharRange range, std::string_view what) const;

    // ---- Lines ---------------------------------------------------------------------------------
    // Wrap width in pixels of the formatting rectangle; 0 means no wrapping (one line per paragraph).
    void SetWrapWidth(int pixels);
    int GetWrapWidth() const;
    // A single-line control never wraps; its wrap width still serves the alignment.
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const;
    // The measurer of the layout; nullptr restores the committed face metrics. Not owned.
    void SetMeasurer(const TextMeasurer* measurer);
    // Number of lines; the line after a final LF counts, and an empty text has one line.
    int GetLineCount() const;
    // First character of line (-1: the caret's line); -1 for a line past the end.
    int LineIndex(int line = -1) const;
    // Characters of the line holding pos, its LF excluded (-1: the caret's line).
    int LineLength(int pos = -1) const;
    // The line holding pos (-1: the caret's line); a position at a wrap belongs to the next line.
    int LineFromChar(int pos = -1) const;
    // The character position nearest to a point of the view (the caret position a click gives).
    int CharFromPos(Point point) const;
    // Top-left of the character at pos in the view (pos = the text length: after the last one).
    Point PosFromChar(int pos) const;
    // Geometry of one line (line clamped to the existing lines).
    LineBox GetLineBox(int line) const;
    // The x of every character of line and one past its last (size = characters + 1).
    std::vector<int> GetLineCharX(int line) const;

    // ---- View ----------------------------------------------------------------------------------
    void SetViewHeight(int pixels);
    int GetViewHeight() const;
    // Whether the control has the keyboard focus: only then does a programmatic selection change
    // or replacement scroll the caret into view (typed input always does).
    void SetFocused(bool focused);
    bool IsFocused() const;
    int GetFirstVisibleLine() const;
    // Scrolls by lines (negative: up), clamped to the text.
    void LineScroll(int lines);
    // Top-left of the caret in the view.
    Point GetCaretPos() const;
    void SetAlignment(TextAlign align);
    TextAlign GetAlignment() const;

    // ---- Control properties --------------------------------------------------------------------
    void SetEventMask(std::uint32_t mask);
    std::uint32_t GetEventMask() const;
    // Longest text typing may produce; 0 or less means no limit. Programmatic edits ignore it.
    void LimitText(int chars);
    int GetLimitText() const;
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    void SetBackgroundColor(std::uint32_t color);
    std::uint32_t GetBackgroundColor() const;
    void HideCaret();
    void ShowCaret();
    bool IsCaretHidden() const;
    // Called after every change of the text, programmatic ones included (not for format changes).
    void SetChangeHandler(std::function<void()> handler);

    // ---- Default handling of input (the control wrapper calls these) -------------------------
    // A typed character: 32..255 replaces the selection (within the text limit, not when read-only).
    // Other characters, Backspace (8) among them, insert nothing. Returns whether the text changed.
    bool DefaultChar(unsigned ch);
    // A key-down: Backspace and Delete delete the selection or one character; Left, Right, Up,
    // Down, Home, End, Page Up and Page Down move the caret, extending the selection with Shift;
    // with Control, Home and End go to the ends of the text. Returns whether the key was used.
    bool DefaultKeyDown(int key, unsigned modifiers);
    // Mouse: a press puts the caret at the point (Shift extends), a move with the button down drags
    // the selection, a double-click selects the word at the point. Points are in view pixels.
    void DefaultLButtonDown(Point point, unsigned modifiers);
    void DefaultMouseMove(Point point, bool buttonDown);
    void DefaultLButtonUp(Point point);
    void DefaultLButtonDblClk(Point point);

private:
    // Replaces [start, end) and leaves the caret after the new text; false when nothing changed.
    bool ReplaceRange(int start, int end, std::string_view text, int formatId);
    void SetSelectionInternal(int anchor, int active);
    void NotifyChange();
    int InsertionFormatId() const;
    // Scrolls so that the caret's line is in view, when a selection change asked for it.
    void ResolveScroll() const;
    void RequestScrollToCaret();
    int ClampPos(int pos) const;
    bool DeleteForKey(bool backward);
    void MoveCaret(int pos, bool extend);
    int VisibleLineCount() const;
    int LineEndForCaret(int line) const;

    std::unique_ptr<RichEditDocument> doc_;
    std::unique_ptr<TextLayout> layout_;
    RichEditFind find_;
    bool multiLine_ = true;
    TextAlign align_ = TextAlign::Left;
    int viewHeight_ = 0;
    mutable int topLine_ = 0;
    int anchor_ = 0;
    int active_ = 0;
    int insertionFormat_ = -1;  // explicit insertion-point format id, -1 when none was set
    bool dragging_ = false;
    std::uint32_t eventMask_ = 0;
    int limit_ = 0;
    bool readOnly_ = false;
    std::uint32_t background_ = 0xFFFFFF;
    bool caretHidden_ = false;
    std::function<void()> onChange_;
    mutable bool scrollToCaret_ = false;
    bool focused_ = false;
    bool userInput_ = false;
};

} // namespace platform
