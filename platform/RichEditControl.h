// The rich-edit control: owns a rich-edit model, sits in dialogs like any control, passes key and mouse
// messages through the parent's message filter and the overridable input hooks, and reports changes.
#pragma once

#include "platform/Controls.h"
#include "platform/RichEditModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Width of the vertical scroll bar of a control whose template asks for one; the text is laid out
// beside it.
constexpr int kScrollBarWidth = 12;

class RichEditControl : public ControlBase {
public:
    using StateKind = RichEditControl;

    RichEditControl();
    ~RichEditControl() override;

    RichEditModel& Model() { return *m_model; }
    const RichEditModel& Model() const { return *m_model; }

    // Text and selection (see the model for the exact rules).
    int GetTextLength() const { return m_model->GetTextLength(); }
    void SetWindowText(std::string_view text) override;
    std::string GetWindowText() const override;
    void SetSel(int start, int end) { m_model->SetSel(start, end); Invalidate(); }
    void GetSel(int& start, int& end) const;
    CharRange GetSel() const { return m_model->GetSel(); }
    std::string GetSelText() const { return m_model->GetSelText(); }
    void ReplaceSel(std::string_view text, bool canUndo = false);
    std::string GetTextRange(int min, int max) const { return m_model->GetTextRange(min, max); }
    CharRange FindText(unsigned flags, CharRange range, std::string_view what) const
    {
        return m_model->FindText(flags, range, what);
    }
    void Clear() { ReplaceSel(""); }

    // The edit commands of a system edit control. The clipboard holds Unicode: a copy converts the font
    // text of each face, a paste converts to the font text of the face at the caret.
    void Copy() const;
    void Cut();
    void Paste() { PasteFrom(false); }
    void SelectAll()
    {
        SetSel(0, -1);
        PublishSelection();
    }
    // Text selected with the mouse or by select-all becomes the primary selection, which a middle
    // click pastes.
    void PublishSelection() const;
    // A middle click: the caret goes to the point and the primary selection is pasted there.
    void PasteSelectionAt(Point clientPoint);
    // Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Insert, Shift+Insert and Shift+Delete.
    static bool IsEditCommandKey(unsigned key, unsigned modifiers);

    // Formats.
    CharFormat GetSelectionCharFormat() const { return m_model->GetSelectionCharFormat(); }
    bool SetSelectionCharFormat(const CharFormat& format);
    CharFormat GetDefaultCharFormat() const { return m_model->GetDefaultCharFormat(); }
    bool SetDefaultCharFormat(const CharFormat& format);
    ParaFormat GetParaFormat() const { return m_model->GetParaFormat(); }
    bool SetParaFormat(const ParaFormat& format);

    // Lines and view.
    int GetLineCount() const { return m_model->GetLineCount(); }
    int LineIndex(int line = -1) const { return m_model->LineIndex(line); }
    int LineLength(int pos = -1) const { return m_model->LineLength(pos); }
    int LineFromChar(int pos = -1) const { return m_model->LineFromChar(pos); }
    int CharFromPos(Point point) const { return m_model->CharFromPos(point); }
    Point PosFromChar(int pos) const { return m_model->PosFromChar(pos); }
    int GetFirstVisibleLine() const { return m_model->GetFirstVisibleLine(); }
    void LineScroll(int lines) { m_model->LineScroll(lines); Invalidate(); }
    // The formatting rectangle, in the control's client pixels; the layout keeps the wrap width it was
    // made with, so that pages laid out elsewhere stay the pages shown. Only a change repaints: a
    // window that sets it while painting would otherwise repaint without end.
    void SetRect(Rect rect)
    {
        if (m_hasFormatRect && m_formatRect == rect)
            return;
        m_formatRect = rect;
        m_hasFormatRect = true;
        Invalidate();
    }
    Rect GetRect() const;
    // How far a one-line, left-aligned box is scrolled sideways (pixels): it keeps its caret in view, as
    // a system edit control does. 0 for other boxes.
    int HorizontalOffset() const;

    // Control properties.
    std::uint32_t SetEventMask(std::uint32_t mask);   // returns the previous mask
    std::uint32_t GetEventMask() const { return m_model->GetEventMask(); }
    // Returns the previous colour. With useSystemColor the window colour (white) is used.
    Color SetBackgroundColor(bool useSystemColor, Color color);
    Color GetBackgroundColor() const { return m_model->GetBackgroundColor(); }
    bool SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const { return m_model->IsReadOnly(); }
    void LimitText(int chars = 0) { m_model->LimitText(chars); }
    int GetLimitText() const { return m_model->GetLimitText(); }
    void HideCaret() override;
    void ShowCaret() override;
    // A font on the control becomes the face and height of its whole text and of its default format.
    void SetFont(const Font& font, bool redraw = true) override;

    void OnCreated(const ControlTemplate& item) override;
    void TakeStateFrom(RichEditControl& other);
    void WindowProc(const Message& msg) override;

    // Input hooks. A derived control overrides them; the base versions are the control's default
    // handling (the model's).
    virtual void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual void OnLButtonDown(unsigned nFlags, Point point);
    virtual void OnLButtonUp(unsigned nFlags, Point point);
    virtual void OnLButtonDblClk(unsigned nFlags, Point point);
    virtual void OnMouseMove(unsigned nFlags, Point point);

protected:
    // Puts pasted pieces (each a letter or a character of font text) in place of the selection, as many
    // as the text limit leaves room for; a read-only control takes none.
    virtual void InsertPasted(const std::vector<std::string>& pieces);
    // Runs an edit command key; false for any other key.
    bool EditCommand(unsigned key, unsigned modifiers);

private:
    void PasteFrom(bool selection);
    void CopyTo(bool selection) const;
    void HookModel();
    bool Filtered(const Message& msg);
    Point ToView(Point clientPoint) const;

    std::unique_ptr<RichEditModel> m_model;
    bool m_buttonDown = false;
    Rect m_formatRect;
    bool m_hasFormatRect = false;
    mutable int m_scrollX = 0;
};

// Height of a window font (pixels) as character-format twips (96 pixels to the inch).
constexpr int PixelsToTwips(int pixels) { return (pixels < 0 ? -pixels : pixels) * 15; }

} // namespace platform
