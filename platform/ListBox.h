// The list box: an unsorted list of 8-bit strings with one current selection, a font and colours from
// its parent; selection changes are reported only when the user makes them.
#pragma once

#include "platform/Controls.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

constexpr int LB_ERR = -1;

class ListBox : public ControlBase {
public:
    using StateKind = ListBox;

    void ResetContent();
    // ResetContent followed by AddString of each item, in one step.
    void SetItems(std::vector<std::string> items);
    // Rewrites every item where it stands (no copy of the list); selection and scrolling stay.
    void RewriteItems(const std::function<void(std::string&)>& rewrite);
    // Lets edit change the items in place, then takes them as SetItems takes a new list (selection
    // cleared, scrolled to the top), without a copy of the list.
    void EditItems(const std::function<void(std::vector<std::string>&)>& edit);
    int AddString(const std::string& text);              // index of the new item
    int InsertString(int index, const std::string& text);  // -1 or past the end appends
    int DeleteString(int index);                          // items left, or LB_ERR
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetText(int index, std::string& text) const;      // length, or LB_ERR
    std::string GetText(int index) const;                 // empty for a bad index
    int GetTextLen(int index) const;
    int FindStringExact(int startAfter, const std::string& text) const;  // LB_ERR when absent
    int GetCurSel() const { return m_curSel; }
    // Selects without notifying; -1 clears the selection. LB_ERR for a bad index (selection cleared).
    int SetCurSel(int index);
    int InitStorage(int items, int bytes);
    int GetTopIndex() const { return m_top; }
    int SetTopIndex(int index);
    int GetItemHeight() const;
    int VisibleItems() const;
    const std::vector<std::string>& Items() const { return m_items; }
    // Changes with every change of the items, so that a caller's index over them can tell it is stale.
    unsigned long long Revision() const { return m_revision; }

    void TakeStateFrom(ListBox& other);

protected:
    void DefaultProc(const Message& msg) override;

private:
    void SelectByUser(int index);
    void EnsureVisible(int index);

    std::vector<std::string> m_items;
    int m_curSel = -1;
    int m_top = 0;
    unsigned long long m_revision = 0;
};

} // namespace platform
