// The one settings object: search options, interface language, keyboard, fonts flag and hand-over values.
#pragma once

#include <string>

// Header-only so that every layer (typing engines, browser, main window) reads the same object
// without a link dependency on the application layer.
class CSettings {
public:
    CSettings() = default;
    virtual ~CSettings() = default;

    int m_bWholeWord = 0;
    int m_bPartialWord = 0;
    int m_bRootWord = 0;
    int m_bTamilInterface = 0;
    int m_bEnglishInterface = 0;
    int m_bTamil99Keyboard = 0;
    int m_bRomanizedKeyboard = 0;
    int m_bCancelRequested = 0;
    int m_bReopenBrowser = 0;
    int m_bFontsInstalled = 0;
    std::string m_strBrowserWord;

    // The eight values kept in "File90.txt", in file order.
    static constexpr int kStoredValues = 8;
    int* StoredValue(int i)
    {
        int* const fields[kStoredValues] = {&m_bWholeWord,       &m_bPartialWord,     &m_bRootWord,
                                            &m_bTamilInterface,  &m_bEnglishInterface, &m_bTamil99Keyboard,
                                            &m_bRomanizedKeyboard, &m_bFontsInstalled};
        return (i >= 0 && i < kStoredValues) ? fields[i] : nullptr;
    }

    // Back to the values of a fresh process (a second start in the same process begins here).
    void Reset() { *this = CSettings(); }
};

inline CSettings g_settings;
