// The page renderer: entry markup into the formatted rich text of the browser's page view, by the one
// markup renderer with the page view's variant; the page's replacement pairs and blank-line padding.
#pragma once

#include <string>

#include "dictionary/EntryRenderer.h"
#include "platform/RichEditModel.h"

// Line count of the page view taken right after the last headword was inserted (kept between calls).
extern int g_nLastHeadwordLines;

// The page view's variant of the markup renderer: its differences from the meaning view's.
extern const RenderVariant kPageVariant;

// The browser's renderer: the markup renderer with the page view's variant.
class PageRenderer : public MarkupRenderer {
public:
    explicit PageRenderer(platform::RichEditModel& view) : MarkupRenderer(view, kPageVariant, m_strRun) {}

    // Renders text at the view's insertion point; the caller empties the view first.
    void RenderEntryText(const std::string& text) { Render(text); }

    std::string m_strRun;
};

// The replacement pairs the page view applies after rendering, in their order.
struct PageReplacement {
    const char* find;
    const char* replacement;
};
inline constexpr PageReplacement kPageReplacements[] = {
    {"$", ""},
    {"#", ""},
    {"(\\)", "(A)"},
    {").M(", ", "},
    {"\x4d\x2e\xba\x2e\xde\x2e\xaa\xea\xa3\x2e", "\x4d\x2e\xba\x2e\x20\xde\x2e\xaa\xea\xa3\x2e"},
    {"|", "/"},
    {"\xa3\xa3", "\xa3"},
};

// Empties the view and brings its insertion point and paragraph back to their defaults, so that a
// rendering never depends on what the view showed before.
void ClearPageView(platform::RichEditModel& view);
// The rendered page's finishing: the replacement pairs, then the blank-line padding.
void ApplyPageReplacements(PageRenderer& renderer, int from = 0);
// The text as the replacement pairs leave it (what a rendered run reads as in the finished page view).
std::string PageReplacedText(std::string text);
// Every empty or one-character line after line 0 widens the nearest blank at least three characters
// before its start into three blanks. With keepLinesBefore, the pass ends once the lines before that
// line can no longer change (a shown page needs no more).
void PadBlankLines(platform::RichEditModel& view, int keepLinesBefore = -1);
// The same pass from line firstLine on, over the lines the view holds now; gives the line at which the
// pass goes on when more text has been appended (the text appended must begin a paragraph).
int PadBlankLinesFrom(platform::RichEditModel& view, int firstLine, int keepLinesBefore = -1);
