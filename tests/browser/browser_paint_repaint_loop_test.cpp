// Painting the open browser asks for no further painting: a paint that invalidated its own window kept
// the program repainting without end, at full processor load, while the browser was open.
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "browser/CBrowserDlg.h"
#include "browser_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/HeadlessDriver.h"

using namespace platform;

TEST(BrowserPaint, PaintingDoesNotInvalidateTheWindowAgain)
{
    HeadlessDriver driver;
    CBrowserDlg browser;
    const SampleBook& book = SampleBook::Get();
    g_dlgMain.TextStore().SetText(book.store);
    static_cast<PageIndex&>(browser) = book.index;
    g_bBrowserDataLoaded = 1;
    g_settings = CSettings();
    g_settings.m_strBrowserWord = "\xDC";
    bool checked = false;
    driver.Then([&] {
        browser.SendPaint();
        const int before = driver.invalidations;
        browser.SendPaint();
        browser.SendPaint();
        EXPECT_EQ(driver.invalidations, before);
        checked = true;
        driver.Key(kKeyEscape);
    });
    browser.DoModal();
    EXPECT_TRUE(checked);
}
