// The dialog controls besides the rich edit and the list box: push, bitmap and bitmap-radio buttons,
// static text and pictures, the progress bar and the help pane; and the maker of controls from a
// template row.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Resources.h"
#include "platform/Window.h"

#include <memory>
#include <string>

namespace platform {

class Dialog;

// Every control made from a template.
class ControlBase : public Window {
public:
    // Called once the control's window exists, with its template row.
    virtual void OnCreated(const ControlTemplate&) {}
};

std::unique_ptr<Window> CreateControl(const ControlTemplate& item);

// Static text and group boxes: they only show their text and let the mouse through.
class StaticText : public ControlBase {
public:
    using StateKind = StaticText;
    bool TakesMouse() const override { return false; }
    void TakeStateFrom(StaticText& other) { TakeWindowFrom(other); }
};

class Button : public ControlBase {
public:
    using StateKind = Button;
    bool IsPressed() const { return m_pressed; }
    int GetCheck() const { return m_check; }
    void SetCheck(int check);
    virtual void TakeStateFrom(Button& other);

protected:
    void DefaultProc(const Message& msg) override;
    // A click ends here (after the button was released over itself, or Space).
    virtual void Clicked();
    virtual void DoubleClicked() { Clicked(); }

    bool m_pressed = false;
    int m_check = 0;
};

// An owner-drawn button showing pictures: up and down, looked up by name. Without pictures it draws
// nothing and still clicks.
class BitmapButton : public Button {
public:
    using StateKind = Button;
    // Attaches control `id` of `parent` and loads caption + "U" and caption + "D". True when both
    // pictures exist; then the button takes the size of the up picture.
    bool AutoLoad(int id, Dialog& parent);
    // True when both pictures exist; a missing one leaves that state without a picture.
    bool LoadBitmaps(const std::string& up, const std::string& down);
    void SizeToContent();
    const Picture* UpPicture() const;
    const Picture* DownPicture() const;
    // The picture for the current state (nullptr: draws nothing).
    const Picture* CurrentPicture() const;
    const std::string& UpName() const { return m_up; }
    const std::string& DownName() const { return m_down; }
    void TakeStateFrom(Button& other) override;

protected:
    void DoubleClicked() override;

private:
    std::string m_up;
    std::string m_down;
};

// An automatic radio button that shows a picture; a click marks it and reports the click. Each one
// is a group of its own, so the dialog clears the others.
class BitmapRadio : public Button {
public:
    using StateKind = BitmapRadio;
    void SetBitmap(int pictureNumber) { m_picture = pictureNumber; Invalidate(); }
    int GetBitmap() const { return m_picture; }
    void TakeStateFrom(BitmapRadio& other);
    void OnCreated(const ControlTemplate& item) override { m_picture = item.picture; }

protected:
    void Clicked() override;

private:
    int m_picture = 0;
};

// A static picture by name or number. It takes the size of its picture; with the notify style it
// reports clicks, otherwise the mouse goes through it to the dialog.
class StaticPicture : public ControlBase {
public:
    using StateKind = StaticPicture;
    void SetBitmap(int number);
    void SetBitmap(const std::string& name);
    const Picture* GetPicture() const;
    const std::string& PictureName() const { return m_name; }
    int PictureNumber() const { return m_number; }
    bool ReportsClicks() const;
    bool TakesMouse() const override { return ReportsClicks(); }
    void OnCreated(const ControlTemplate& item) override;
    void TakeStateFrom(StaticPicture& other);

protected:
    void DefaultProc(const Message& msg) override;

private:
    void FitToPicture();
    std::string m_name;
    int m_number = 0;
};

class ProgressBar : public ControlBase {
public:
    using StateKind = ProgressBar;
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
    int SetPos(int pos);    // returns the previous position; clamped to the range
    int GetPos() const { return m_pos; }
    bool TakesMouse() const override { return false; }
    void TakeStateFrom(ProgressBar& other);

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};

// The read-only rich-text pane of the help and appendix texts: it shows the help text of the
// resources named by its caption. Markup of the text: paragraphs separated by LF; a paragraph that
// begins with "# " is a heading.
class HelpPane : public ControlBase {
public:
    using StateKind = HelpPane;
    void SetTextName(const std::string& name) { m_name = name; m_firstLine = 0; Invalidate(); }
    const std::string& TextName() const { return m_name; }
    std::string Text() const;   // empty when the resources have no such text
    int FirstVisibleLine() const { return m_firstLine; }
    void LineScroll(int lines);
    void OnCreated(const ControlTemplate& item) override { m_name = item.caption; }
    void TakeStateFrom(HelpPane& other);

protected:
    void DefaultProc(const Message& msg) override;

private:
    std::string m_name;
    int m_firstLine = 0;
};

} // namespace platform
