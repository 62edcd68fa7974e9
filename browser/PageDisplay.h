// Page look-up and display: the page on which a prefix begins, and one page cut out of the text store
// as exactly the lines the page records give it.
#pragma once

#include <string>

#include "browser/PageIndex.h"
#include "browser/PageRenderer.h"
#include "platform/RichEditModel.h"

// The headword that stands for the page shown (its first, or the last of the page before).
extern std::string g_strPageHeadword;

// The page view's geometry (pixels), that of its template rectangle: the authoring service lays the
// letters out at this width so that its pages are the pages shown.
int PageViewWrapWidth();
int PageViewHeight();
platform::Rect PageViewFormatRect();
// Gives a bare model the page view's wrap width and height.
void ConfigurePageView(platform::RichEditModel& view);

// One past the last text-store position of the row's text, in a store of storeLength positions: the
// start of the row that follows it in the store, or the store's end.
int LetterTextEnd(const PageIndex& index, int row, int storeLength);

class PageDisplay {
public:
    PageDisplay(PageIndex& index, platform::RichEditModel& view, platform::RichEditModel& store);

    // The 0-based page of the row on which words beginning with prefix (font text) begin.
    int FindPageForPrefix(const std::string& prefix, int row) const;
    // Shows page idx of the row; bEmptyLast is CheckEmptyLastPage's verdict for it. Always 0.
    int ShowPage(int row, int idx, unsigned char bEmptyLast);
    // One past the last text-store position of the row's text.
    int LetterEnd(int row) const;

    PageRenderer& Renderer() { return m_renderer; }
    // Pages of the row shown last (set by ShowPage).
    int m_nPageCount = 0;

private:
    PageIndex& m_index;
    platform::RichEditModel& m_view;
    platform::RichEditModel& m_store;
    PageRenderer m_renderer;
};
