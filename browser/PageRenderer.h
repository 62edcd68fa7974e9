// The page renderer: entry markup into the formatted rich text of the browser's page view, the
// browser's own copy of the entry renderer with the browser's run formats.
#pragma once

#include <string>

#include "platform/RichEditModel.h"

// Line count of the page view taken right after the last headword was inserted (kept between calls).
extern int g_nLastHeadwordLines;

class PageRenderer {
public:
    explicit PageRenderer(platform::RichEditModel& view);

    // Fills m_pfEntry with the page view's entry paragraph format.
    void InitParaFormat();
    // Renders text at the view's insertion point; the caller empties the view first.
    void RenderEntryText(const std::string& text);
    // Inserts the label of a one-letter sense code with the label's own format record.
    void InsertSenseLabel(char code);
    // Replaces every case-sensitive occurrence of find in the view; "(A)" gets the symbol face in its middle.
    void ReplaceInView(const std::string& find, const std::string& replacement);

    platform::RichEditModel& View() { return m_view; }

    std::string m_strRun;
    platform::CharFormat m_cfRun;
    platform::CharFormat m_cfSymbol;
    platform::ParaFormat m_pfEntry;

private:
    void InsertRun(const std::string& text);
    void InsertTamilBracketRun(const std::string& run);
    void InsertUnhandledRun(const std::string& run, bool tamil);

    platform::RichEditModel& m_view;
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
void ApplyPageReplacements(PageRenderer& renderer);
// Every empty or one-character line after line 0 widens the nearest blank at least three characters
// before its start into three blanks.
void PadBlankLines(platform::RichEditModel& view);
