// The texts of the help and appendix panes, embedded at build time from data/sample/help.
#pragma once

extern const char* const g_szMainHelpText;         // the main window's help pane
extern const char* const g_szBrowserHelpText;      // the page browser's help pane
extern const char* const g_szBrowserAppendixText;  // the page browser's appendix pane
