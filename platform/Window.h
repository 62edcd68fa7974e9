// The window: a node of the window tree (top-level dialogs and their controls) with its place, text,
// visibility, enabled state and message handling through a message map.
#pragma once

#include "platform/Geometry.h"
#include "platform/Message.h"
#include "platform/MessageMap.h"
#include "platform/Paint.h"
#include "platform/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum ShowCommand { kSwHide = 0, kSwShowNormal = 1, kSwShowMinimized = 2, kSwShow = 5, kSwMinimize = 6, kSwRestore = 9 };

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowHandle Handle() const { return m_handle; }
    bool Exists() const { return m_handle != 0; }
    int GetDlgCtrlID() const { return m_id; }
    Window* GetParent() const { return m_parent; }
    Window* TopLevel();
    const std::vector<Window*>& Children() const { return m_children; }
    Window* ChildById(int id) const;   // nullptr for an unknown id
    unsigned Styles() const { return m_styles; }
    void ModifyStyles(unsigned remove, unsigned add) { m_styles = (m_styles & ~remove) | add; }

    // Visibility and input.
    void ShowWindow(int command);
    bool IsVisibleFlag() const { return m_visible; }
    bool IsWindowVisible() const;      // this window and every parent visible
    void EnableWindow(bool enable);
    bool IsEnabledFlag() const { return m_enabled; }
    bool IsWindowEnabled() const;      // this window and its top-level enabled
    void SetFocus();
    static Window* GetFocus();
    bool HasFocus() const;
    bool IsIconic() const { return m_minimized; }
    void CloseWindow() { ShowWindow(kSwMinimize); }   // minimises, as the platform's call of that name

    // Text. Controls with a text model of their own override these.
    virtual void SetWindowText(std::string_view text);
    virtual std::string GetWindowText() const;

    // Places: the window rectangle is in the client coordinates of the parent (screen for a top-level).
    Rect GetWindowRect() const;         // screen coordinates
    Rect GetRectInParent() const { return m_rect; }
    Rect GetClientRect() const { return Rect{0, 0, m_rect.Width(), m_rect.Height()}; }
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    void MoveWindow(Rect rectInParent, bool repaint = true);
    void SetWindowPos(Point topLeftInParent);
    void CenterWindow();

    // Painting.
    void Invalidate(bool erase = true);
    void RedrawWindow() { Invalidate(true); }
    void UpdateWindow() {}
    bool LockWindowUpdate();
    void UnlockWindowUpdate();
    const std::vector<DrawOp>& DisplayList() const { return m_displayList; }
    // Runs the window's paint handler at once (the backend does when it draws the window); the
    // display list then holds what the handler drew.
    void SendPaint();
    virtual void SetFont(const Font& font, bool redraw = true);
    const Font& GetFont() const { return m_font; }
    bool HasFont() const { return m_hasFont; }

    // The caret of a text control; hidden while the count is above zero.
    virtual void HideCaret() { ++m_caretHidden; }
    virtual void ShowCaret() { if (m_caretHidden > 0) --m_caretHidden; }
    bool IsCaretShown() const { return m_caretHidden == 0; }

    // Timers (id and period); 0 when the window does not exist.
    unsigned SetTimer(unsigned id, unsigned periodMs);
    bool KillTimer(unsigned id);

    // Child windows under a client point, for mouse input: the first visible control in template order
    // that takes mouse input; nullptr when the point is on the window itself.
    Window* ChildFromPoint(Point clientPoint) const;
    // Static text, group boxes and pictures that do not report clicks let the mouse through.
    virtual bool TakesMouse() const { return true; }

    // Message handling: the message map first, then the window's own default handling.
    virtual void WindowProc(const Message& msg);
    // Sends a notification to the parent at once (as the platform sends, not posts, them).
    void NotifyParent(Notify code);
    long NotifyParentRecord(Notify code, void* record);
    // Asks the parent for this control's colours.
    CtlColorRequest QueryColors(CtlColorKind kind);

    bool DestroyWindow();

    // Making the window (the dialog builds its controls from the template with this).
    void CreateAsChild(Window* parent, int id, Rect rectInParent, unsigned styles, std::string_view text);
    void CreateAsTopLevel(Rect screenRect, std::string_view text);

protected:
    virtual const MessageMap* GetMessageMap() const { return nullptr; }
    virtual void DefaultProc(const Message& msg);
    virtual void OnDestroy() {}
    // Takes over the window part of `other` (place, text, styles, state and its children stay).
    void TakeWindowFrom(Window& other);
    friend class Dialog;
    friend class PaintDC;
    friend class System;

    std::vector<DrawOp> m_displayList;

private:
    void Register();
    void DetachFromParent();

    WindowHandle m_handle = 0;
    int m_id = 0;
    Window* m_parent = nullptr;
    std::vector<Window*> m_children;
    std::vector<std::unique_ptr<Window>> m_owned;   // controls made from the template
    Rect m_rect;
    std::string m_text;
    unsigned m_styles = 0;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_minimized = false;
    bool m_topLevel = false;
    int m_caretHidden = 0;
    Font m_font;
    bool m_hasFont = false;
};

} // namespace platform
