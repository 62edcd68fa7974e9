// The list box: items, selection, scrolling, and the user's clicks and keys.
#include "platform/ListBox.h"

#include "platform/Keys.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

// Keeps the items together with two indices into them, the selection and the top row, and adjusts
// those indices when items are inserted or deleted. Each change of the items also steps the
// revision. Clicks and keys enter through DefaultProc and go to SelectByUser, which limits the
// index, selects through SetCurSel and then tells the parent; a program that calls SetCurSel
// itself causes no notification.
void ListBox::ResetContent()
{
    m_items.clear();
    ++m_revision;
    m_curSel = -1;
    m_top = 0;
    Invalidate();
}

void ListBox::SetItems(std::vector<std::string> items)
{
    // The items came in by value, so even a copy of this list's own items survives the clearing.
    ResetContent();
    m_items = std::move(items);
    ++m_revision;
}

void ListBox::RewriteItems(const std::function<void(std::string&)>& rewrite)
{
    // The callback may change the string it is given but must not add or delete items, which would
    // invalidate this loop.
    for (std::string& item : m_items)
        rewrite(item);
    ++m_revision;
    Invalidate();
}

void ListBox::EditItems(const std::function<void(std::vector<std::string>&)>& edit)
{
    edit(m_items);
    ++m_revision;
    m_curSel = -1;
    m_top = 0;
    Invalidate();
}

int ListBox::AddString(const std::string& text)
{
    m_items.push_back(text);
    ++m_revision;
    // Only the rows from the top one on are drawn (the last one perhaps in part), and no scroll bar:
    // an item added below them changes nothing on the screen. A search adds one per hit.
    const int index = GetCount() - 1;
    // With top row 3 and 5 visible items, rows 3 to 7 show whole and row 8 perhaps in part, so
    // index 8 repaints and 9 does not.
    if (index <= m_top + VisibleItems())
        Invalidate();
    return index;
}

int ListBox::InsertString(int index, const std::string& text)
{
    if (index < 0 || index >= GetCount())
        return AddString(text);
    m_items.insert(m_items.begin() + index, text);
    ++m_revision;
    // The selection stays on its item: with 4 selected, inserting at 4 makes it 5. No selection
    // (-1) is below any valid index and stays.
    if (m_curSel >= index)
        ++m_curSel;
    Invalidate();
    return index;
}

int ListBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    m_items.erase(m_items.begin() + index);
    ++m_revision;
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    // Deleting the last item can leave the top row past the end; the inner max keeps the upper
    // bound at 0 for an empty list.
    m_top = std::clamp(m_top, 0, std::max(0, GetCount() - 1));
    Invalidate();
    return GetCount();
}

int ListBox::GetText(int index, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    text = m_items[static_cast<std::size_t>(index)];
    return static_cast<int>(text.size());
}

std::string ListBox::GetText(int index) const
{
    std::string text;
    GetText(index, text);
    return text;
}

int ListBox::GetTextLen(int index) const
{
    return index < 0 || index >= GetCount() ? LB_ERR : static_cast<int>(m_items[static_cast<std::size_t>(index)].size());
}

int ListBox::FindStringExact(int startAfter, const std::string& text) const
{
    const int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        // The search wraps and tries the start item last: with 5 items and startAfter 3 the order
        // is 4, 0, 1, 2, 3. An empty list skips the loop, so there is no division by zero.
        const int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (m_items[static_cast<std::size_t>(i)] == text)
            return i;
    }
    return LB_ERR;
}

int ListBox::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount()) {
        m_curSel = -1;
        Invalidate();
        return LB_ERR;
    }
    m_curSel = index;
    if (index >= 0)
        EnsureVisible(index);
    Invalidate();
    return index;
}

int ListBox::InitStorage(int items, int) { return items; }

int ListBox::SetTopIndex(int index)
{
    if (index < 0 || (index >= GetCount() && GetCount() > 0))
        return LB_ERR;
    m_top = index;
    Invalidate();
    return 0;
}

// Font heights may be negative, so -13 gives 16. The result is never zero, which the divisions by
// it rely on.
int ListBox::GetItemHeight() const
{
    // One height for the backend's drawing and for hit-testing clicks.
    if (HasFont() && GetFont().height != 0)
        return std::abs(GetFont().height) + 3;
    return 16;
}

// Counts whole rows only, but at least one, so that paging still moves in a very low box.
int ListBox::VisibleItems() const { return std::max(1, GetClientRect().Height() / GetItemHeight()); }

// Scrolls no further than needed: with top row 2 and 5 visible items, index 9 moves the top to 5.
// The caller repaints.
void ListBox::EnsureVisible(int index)
{
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + VisibleItems())
        m_top = index - VisibleItems() + 1;
}

void ListBox::SelectByUser(int index)
{
    if (GetCount() == 0)
        return;
    index = std::clamp(index, 0, GetCount() - 1);
    // Pressing Down on the last item is limited to that same item and ends here, without a
    // notification.
    if (index == m_curSel)
        return;
    SetCurSel(index);
    NotifyParent(Notify::SelChange);
}

void ListBox::TakeStateFrom(ListBox& other)
{
    TakeWindowFrom(other);
    m_items = std::move(other.m_items);
    m_revision = other.m_revision + 1;
    ++other.m_revision;
    m_curSel = other.m_curSel;
    m_top = other.m_top;
}

void ListBox::DefaultProc(const Message& msg)
{
    switch (msg.kind) {
    case Msg::LButtonDown:
    case Msg::LButtonDblClk: {
        SetFocus();
        // With rows 16 high and top row 3, a click at y 40 hits index 5.
        const int index = m_top + msg.point.y / GetItemHeight();
        if (msg.point.y >= 0 && index < GetCount())
            SelectByUser(index);
        if (msg.kind == Msg::LButtonDblClk && index < GetCount())
            NotifyParent(Notify::DblClk);
        break;
    }
    case Msg::KeyDown:
        switch (msg.key) {
        // The results may run past either end, since SelectByUser limits them; Up without a
        // selection picks the first item.
        case kKeyUp: SelectByUser(m_curSel < 0 ? 0 : m_curSel - 1); break;
        case kKeyDown: SelectByUser(m_curSel + 1); break;
        case kKeyHome: SelectByUser(0); break;
        case kKeyEnd: SelectByUser(GetCount() - 1); break;
        case kKeyPrior: SelectByUser(std::max(0, m_curSel - VisibleItems())); break;
        case kKeyNext: SelectByUser(m_curSel + VisibleItems()); break;
        default: break;
        }
        break;
    default:
        break;
    }
}

} // namespace platform
