// The page browser's resources: dialog template 130, the pictures of its buttons and decorations, and
// the texts of its help and appendix panes.
#pragma once

inline constexpr int IDD_BROWSER = 130;

// Control ids of the page browser (template 130).
enum BrowserControl : int {
    IDC_PAGE_VIEW = 1061,
    IDC_APPENDIX_PANE = 1123,
    IDC_HELP_PANE_BROWSER = 1124,
    IDC_FIRST_LETTER = 1084,
    IDC_SECOND_LETTER = 1085,
    IDC_ARROW1 = 1036,
    IDC_ARROW2 = 1037,
    IDC_PAGE_NUMBER = 1152,
    IDC_PAGE_COUNT = 1072,
    IDC_GO_TO_PAGE = 1153,
    IDC_SPEAKER = 1041,
    IDC_SPEAKER1 = 1009,
    IDC_APPENDIX = 1079,
    IDC_HELP1 = 1039,
    IDC_MINIMIZE = 1071,
    IDC_SEARCH1 = 1160,
    IDC_EXIT = 1013,
    IDC_BROWSER_CANCEL = 2,
    IDC_TITLE_TAMIL = 1051,
    IDC_TITLE_ENGLISH = 1147,
    IDC_DECORATION_183 = 1125,
    IDC_DECORATION_184 = 1126,
    IDC_DECORATION_186 = 1127,
    IDC_OWN_TEXT_STORE = 1119,
    IDC_UNUSED_EDIT = 1075,
    IDC_MEDIA = 1042,
};

inline constexpr int kLetterKeyCount = 37;
// The control id of letter key k (1..37), in key order.
int LetterKeyId(int key);

// Registers the template, pictures and pane texts of the browser (idempotent).
void RegisterBrowserResources();
