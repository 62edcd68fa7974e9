// Dialogs: creation from templates, modal and modeless runs, dialog keys and data exchange.
#include "platform/Dialog.h"

#include "platform/Controls.h"
#include "platform/Keys.h"
#include "platform/Resources.h"
#include "platform/System.h"

#include <algorithm>

namespace platform {

// Only notes the template and the parent, which the dialog does not own; the window is made later
// by DoModal or Create.
Dialog::Dialog(int templateId, Window* parent) : m_templateId(templateId), m_parentWindow(parent) {}

Dialog::~Dialog()
{
    // Overrides in derived classes no longer apply at this point, so a virtual call made during
    // the destruction ends in this class or its base.
    if (Exists())
        DestroyWindow();
}

bool Dialog::CreateWindowFromTemplate(Window* parent)
{
    const DialogTemplate* tpl = Resources::Get().FindDialog(m_templateId);
    // Nothing has been changed yet when this fails, so a dialog that is already up keeps its
    // state.
    if (!tpl || Exists())
        return false;
    Rect rect = MapDialogRect(tpl->x, tpl->y, tpl->cx, tpl->cy);
    // The template's place is relative to the owner's client area: a mapped corner of (10, 20)
    // with the client origin at (200, 100) on the screen becomes (210, 120).
    if (parent && parent->Exists()) {
        const Point origin = parent->TopLevel()->ClientToScreen(Point{0, 0});
        rect = Rect{rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y};
    }
    CreateAsTopLevel(rect, tpl->title);
    ModifyStyles(~0u, tpl->styles);
    // The same object can run again after its window is gone, so the outcome of the last run is
    // cleared.
    m_ended = false;
    m_result = 0;
    m_defId = 0;
    for (const ControlTemplate& item : tpl->controls) {
        std::unique_ptr<Window> control = CreateControl(item);
        Window* raw = control.get();
        m_owned.push_back(std::move(control));
        raw->CreateAsChild(this, item.id, MapDialogRect(item.x, item.y, item.cx, item.cy), item.styles, item.caption);
        // OnCreated has to follow CreateAsChild, since a StaticPicture resizes its window there.
        if (auto* made = dynamic_cast<ControlBase*>(raw))
            made->OnCreated(item);
        // The first control with the default style wins; 0 means none, and GetDefID then gives
        // IDOK.
        if ((item.styles & kDefault) && m_defId == 0)
            m_defId = item.id;
    }
    if (tpl->styles & kDlgCentre)
        CenterWindow();
    return true;
}

bool Dialog::OnInitDialog()
{
    // This pass also runs the DDX_Control bindings, so an override can use its control members
    // only after calling this version. Returning true lets the caller choose the focus; an
    // override that has set it returns false.
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

bool Dialog::UpdateData(bool save)
{
    if (!Exists())
        return false;
    DataExchange dx(*this, save);
    // The exchange has no way to report failure, so true means only that the window existed.
    // Repeated passes are fine for DDX_Control, as Attach accepts a member already in place.
    DoDataExchange(dx);
    return true;
}

static Window* FirstFocusable(const Window& dialog)
{
    // Taking the mouse stands for taking the focus, so static text and progress bars are passed
    // over. NextTabStop uses the same test.
    for (Window* child : dialog.Children())
        if (child->IsVisibleFlag() && child->IsEnabledFlag() && child->TakesMouse())
            return child;
    return nullptr;
}

int Dialog::DoModal()
{
    System& sys = System::Get();
    // Without a parent the running modal dialog (the main window) owns it, as the framework's main
    // window would; the template's place is relative to the owner.
    Window* owner = m_parentWindow ? m_parentWindow->TopLevel() : sys.InnermostModal();
    if (!CreateWindowFromTemplate(owner))
        return -1;
    // Set before OnInitDialog, so that an EndDialog called there marks this run as ended and the
    // loop below is skipped.
    m_modal = true;
    // Handlers may destroy the window during the run; looking up this saved handle tells whether
    // it still belongs to this dialog.
    const WindowHandle handle = Handle();
    Window* previousFocus = sys.Focus();
    // Only a run that disabled the owner enables it again. An owner already disabled when this run
    // began stays so afterwards.
    const bool disableOwner = owner && owner != this && owner->Exists() && owner->IsEnabledFlag();
    if (disableOwner)
        owner->EnableWindow(false);
    if (OnInitDialog()) {
        if (Window* first = FirstFocusable(*this))
            first->SetFocus();
        else
            SetFocus();
    }
    if (sys.FromHandle(handle) == this && !m_ended) {
        ShowWindow(kSwShow);
        sys.RunModalLoop(*this);
    }
    const int result = m_result;
    if (sys.FromHandle(handle) == this)
        DestroyWindow();
    m_modal = false;
    if (disableOwner && sys.FromHandle(owner->Handle()) == owner) {
        owner->EnableWindow(true);
        if (previousFocus && sys.FromHandle(previousFocus->Handle()) == previousFocus)
            previousFocus->SetFocus();
    }
    return result;
}

bool Dialog::Create(Window* parent)
{
    if (parent)
        m_parentWindow = parent;
    Window* owner = m_parentWindow ? m_parentWindow->TopLevel() : System::Get().InnermostModal();
    if (!CreateWindowFromTemplate(owner))
        return false;
    m_modal = false;
    const WindowHandle handle = Handle();
    const bool focus = OnInitDialog();
    // OnInitDialog may have destroyed the window, and Create then reports failure.
    if (System::Get().FromHandle(handle) != this)
        return false;
    const DialogTemplate* tpl = Resources::Get().FindDialog(m_templateId);
    if (tpl && (tpl->styles & kDlgVisible) && !m_ended) {
        ShowWindow(kSwShow);
        // A dialog that is not shown leaves the focus alone, and so does one without a focusable
        // child, where DoModal would focus the dialog itself.
        if (focus)
            if (Window* first = FirstFocusable(*this))
                first->SetFocus();
    }
    return true;
}

bool Dialog::Create(int templateId, Window* parent)
{
    // Checked before the id is replaced, so an open dialog keeps the id of the template it was
    // built from.
    if (Exists())
        return false;
    m_templateId = templateId;
    return Create(parent);
}

void Dialog::EndDialog(int result)
{
    if (!Exists())
        return;
    if (m_modal) {
        // The first result stands: EndDialog(IDOK) followed by EndDialog(IDCANCEL) still returns
        // IDOK from DoModal.
        if (m_ended)
            return;
        m_ended = true;
        m_result = result;
    } else {
        // A modeless dialog is only hidden. Its window still exists, so Create fails until it has
        // been destroyed.
        m_result = result;
    }
    ShowWindow(kSwHide);
}

void Dialog::SetDlgItemText(int id, std::string_view text)
{
    if (Window* item = GetDlgItem(id))
        item->SetWindowText(text);
}

std::string Dialog::GetDlgItemText(int id) const
{
    const Window* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

int Dialog::GetDefID() const { return m_defId != 0 ? m_defId : IDOK; }

void Dialog::GotoDlgCtrl(Window* control)
{
    if (control)
        control->SetFocus();
}

// Puts the member in the place of the old control under the same handle, so handles held elsewhere
// stay good. Attach must have copied the state before, because the old object may be deleted here.
void Dialog::ReplaceChild(Window& existing, Window& member)
{
    System& sys = System::Get();
    const WindowHandle handle = existing.m_handle;
    member.m_handle = handle;
    member.m_parent = this;
    existing.m_handle = 0;
    existing.m_parent = nullptr;
    sys.Remap(handle, member);
    // Replacing in place keeps the child order, which decides the tab order and the first focus.
    std::replace(m_children.begin(), m_children.end(), &existing, &member);
    auto owned = std::find_if(m_owned.begin(), m_owned.end(), [&](const auto& p) { return p.get() == &existing; });
    // Only controls made from the template are in m_owned. A member belongs to the dialog class
    // and is never added, so the dialog does not delete it.
    if (owned != m_owned.end())
        m_owned.erase(owned);
}

void Dialog::SendCommand(int id, Notify code)
{
    if (!Exists())
        return;
    Message msg;
    msg.kind = Msg::Command;
    msg.target = Handle();
    msg.id = id;
    msg.code = code;
    // Null when no control has this id. The command is still handled, so Esc works in a dialog
    // without a cancel button.
    msg.from = GetDlgItem(id);
    WindowProc(msg);
}

Window* Dialog::NextTabStop(Window* from, bool backwards) const
{
    std::vector<Window*> stops;
    for (Window* child : Children())
        if (child->IsVisibleFlag() && child->IsEnabledFlag() && child->TakesMouse())
            stops.push_back(child);
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), from);
    // When the focus is on something that is not a stop, Tab goes to the first stop in either
    // direction.
    if (it == stops.end())
        return stops.front();
    std::size_t index = static_cast<std::size_t>(it - stops.begin());
    // Adding the size first keeps the unsigned index from wrapping below zero: with three stops,
    // going back from 0 gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 0.
    index = backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    return stops[index];
}

bool Dialog::IsDialogMessage(const Message& msg, Window& target)
{
    const bool wantsReturn = (target.Styles() & kWantReturn) && (target.Styles() & kMultiLine) && &target != this;
    if (msg.kind == Msg::KeyDown) {
        switch (msg.key) {
        case kKeyReturn: {
            if (wantsReturn)
                return false;
            const int id = GetDefID();
            Window* button = GetDlgItem(id);
            // A disabled default button swallows Enter. When there is no such button the command
            // is sent all the same, so OnOK can run without an OK button.
            if (button && !button->IsWindowEnabled())
                return true;
            SendCommand(id, Notify::Clicked);
            return true;
        }
        case kKeyEscape:
            SendCommand(IDCANCEL, Notify::Clicked);
            return true;
        case kKeyTab:
            if (Window* next = NextTabStop(&target, (msg.flags & kModShift) != 0))
                next->SetFocus();
            return true;
        default:
            return false;
        }
    }
    // The characters that come with Enter, Esc and Tab are consumed too, or the focused control
    // would receive them after the key was handled. A multi-line control that wants Enter still
    // gets its line break.
    if (msg.kind == Msg::Char) {
        if (msg.key == '\r' || msg.key == '\n')
            return !wantsReturn;
        return msg.key == 0x1B || msg.key == '\t';
    }
    return false;
}

void Dialog::DefaultProc(const Message& msg)
{
    switch (msg.kind) {
    case Msg::Command:
        if (msg.code == Notify::Clicked && msg.id == IDOK)
            OnOK();
        else if (msg.code == Notify::Clicked && msg.id == IDCANCEL)
            OnCancel();
        break;
    case Msg::Close:
        // Closing takes the same path as Esc, so one OnCancel override covers both.
        SendCommand(IDCANCEL, Notify::Clicked);
        break;
    default:
        break;
    }
}

void DDX_Text(DataExchange& dx, int id, std::string& value)
{
    Window* item = dx.GetDialog().GetDlgItem(id);
    // Without the control, the string keeps its value.
    if (!item)
        return;
    if (dx.SaveAndValidate())
        value = item->GetWindowText();
    else
        item->SetWindowText(value);
}

} // namespace platform
