// Dialogs built from templates: modal (a nested loop, ended by EndDialog after the current handler) and
// modeless, with dialog keys, an init hook, data exchange and attachment of controls to members.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Window.h"

#include <string>

namespace platform {

class Dialog;

// One data-exchange pass: controls to members (save) or members to controls.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool save) : m_dialog(dialog), m_save(save) {}
    Dialog& GetDialog() const { return m_dialog; }
    bool SaveAndValidate() const { return m_save; }

private:
    Dialog& m_dialog;
    bool m_save;
};

class Dialog : public Window {
public:
    explicit Dialog(int templateId, Window* parent = nullptr);
    ~Dialog() override;

    // Modal run: creates the window, runs OnInitDialog and the nested loop, destroys the window and
    // returns the EndDialog result (-1 when the window cannot be made or is already made).
    int DoModal();
    // Modeless: creates the window (shown when the template says visible). False when there is no
    // template or the window exists already.
    bool Create(Window* parent = nullptr);
    bool Create(int templateId, Window* parent);
    // Modal: marks the dialog; its loop returns after the current handler. Modeless: hides it.
    // A second end of the same run is ignored.
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    bool IsModal() const { return m_modal; }
    int Result() const { return m_result; }
    int TemplateId() const { return m_templateId; }

    Window* GetDlgItem(int id) const { return ChildById(id); }
    template <class T>
    T* GetDlgItemAs(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    // The id that Enter clicks: the template's default push button, else IDOK.
    int GetDefID() const;
    void SetDefID(int id) { m_defId = id; }
    void GotoDlgCtrl(Window* control);

    bool UpdateData(bool save = true);

    // Makes `member` the object of control `id` (the control's state moves into it); later messages
    // for the control reach the member. T names the control class whose state it takes over.
    template <class T>
    bool Attach(int id, T& member);

    // Sends a command to this dialog as a control would (Enter, Esc and the buttons come this way).
    void SendCommand(int id, Notify code);
    // Dialog keys: Enter clicks the default button, Esc cancels, Tab moves the focus. True when the
    // message was consumed. Used by the modal loop, never by PumpOneMessage.
    virtual bool IsDialogMessage(const Message& msg, Window& target);

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(DataExchange&) {}
    void DefaultProc(const Message& msg) override;

private:
    bool CreateWindowFromTemplate(Window* parent);
    void ReplaceChild(Window& existing, Window& member);
    Window* NextTabStop(Window* from, bool backwards) const;

    int m_templateId;
    Window* m_parentWindow;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    int m_defId = 0;
};

template <class T>
bool Dialog::Attach(int id, T& member)
{
    Window* existing = GetDlgItem(id);
    if (!existing)
        return false;
    if (existing == &member)
        return true;
    if (member.Exists())
        return false;
    using Kind = typename T::StateKind;
    auto* source = dynamic_cast<Kind*>(existing);
    if (!source)
        return false;
    static_cast<Kind&>(member).TakeStateFrom(*source);
    ReplaceChild(*existing, member);
    return true;
}

// Binds control `id` to `member` (a control object of the dialog class).
template <class T>
void DDX_Control(DataExchange& dx, int id, T& member)
{
    dx.GetDialog().Attach(id, member);
}

// Exchanges a control's window text with a string member.
void DDX_Text(DataExchange& dx, int id, std::string& value);

} // namespace platform
