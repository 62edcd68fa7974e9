// The recent-word lists of the main window.
#include <vector>

#include "datafiles/StartFolder.h"
#include "dictionary/CDictionaryDlg.h"
#include "datafiles/DataFile.h"
#include "datafiles/RecentWords.h"
#include "datafiles/TextCompare.h"

namespace {

// The copy lets callers edit the items freely and touch the control only when there is something
// to write back.
std::vector<std::string> ItemsOf(const platform::ListBox& list) { return list.Items(); }

void SetItems(platform::ListBox& list, const std::vector<std::string>& items)
{
    list.ResetContent();
    for (const std::string& item : items)
        list.AddString(item);
}

} // namespace

// AddRecentWord works on the copy, and its result decides whether the control is refilled; on
// false the list stays as it stands.
void CDictionaryDlg::AddRecentTamil(std::string word)
{
    std::vector<std::string> items = ItemsOf(m_lstRecentTamil);
    if (AddRecentWord(items, word, false))
        SetItems(m_lstRecentTamil, items);
}

void CDictionaryDlg::AddRecentEnglish(const std::string& word)
{
    // An English search adds its word at every hit; from the first hit on it stands on top already.
    const std::vector<std::string>& current = m_lstRecentEnglish.Items();
    // The empty test comes first because front() needs an item. A word that stands lower in the
    // list still goes on to AddRecentWord.
    if (!current.empty() && EqualsNoCase(current.front(), word))
        return;
    std::vector<std::string> items = ItemsOf(m_lstRecentEnglish);
    if (AddRecentWord(items, word, true))
        SetItems(m_lstRecentEnglish, items);
}

// g_bTamilInput, not the file name, picks the list, so it must match the file before the call.
// Words are appended without a reset, so a second load would list them twice.
void CDictionaryDlg::LoadRecentList(const char* fileName)
{
    std::vector<std::string> words;
    if (!ReadRecentFile(MakeStartFolderPath(g_strStartFolder, fileName), words)) {
        ShowMessage("File Not Found");
        return;
    }
    platform::ListBox& list = g_bTamilInput == 1 ? m_lstRecentTamil : m_lstRecentEnglish;
    for (const std::string& word : words)
        list.AddString(word);
    if (g_bTamilInput == 1)
        list.SetFont(m_fontTamil);
}

// The Tamil list is written first, and if that fails the English file is not tried. On false
// OnExit returns early and the window stays open.
bool CDictionaryDlg::SaveRecentLists()
{
    if (!WriteRecentFile(MakeStartFolderPath(g_strStartFolder, kRecentTamilFile), ItemsOf(m_lstRecentTamil),
                         false) ||
        !WriteRecentFile(MakeStartFolderPath(g_strStartFolder, kRecentEnglishFile),
                         ItemsOf(m_lstRecentEnglish), true)) {
        ShowMessage("File Not Found");
        return false;
    }
    return true;
}
