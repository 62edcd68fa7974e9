// Page-index authoring: a letter's text laid out in the page view, cut into pages of 26 lines, its
// first and last headword lines found, and the page records and page counts written as plain text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "browser/PageIndex.h"
#include "browser/PageRenderer.h"
#include "platform/RichEditModel.h"

class PageAuthoring {
public:
    // view: the page view the letters are laid out in; store: the browser's own text store.
    PageAuthoring(PageIndex& index, platform::RichEditModel& view, platform::RichEditModel& store);

    // The page view as it holds a letter's whole text for the scans: rendered and finished like a
    // shown page, without the renderer's empty first line, so that line 0 is the first headword's.
    // Each headword's line is matched to its entry's position in the letter's text.
    void RenderLetter(const std::string& letterText);

    int CountViewPages() const;      // lines / 26, rounded up
    int CountFullViewPages() const;  // lines / 26, rounded down
    // Pages of the text laid out: the lines before the empty line after the closing line end.
    int CountTextPages() const;

    // Mode 1 fills the first-headword fields of the row's records, mode 2 the last-headword fields.
    void ScanPageHeadwords(int row, int mode);
    // Position of the headword's entry head ("#" + headword + "/", with "~" and its homonym number
    // when it ends in one) in the browser's own text store, or -1.
    int FindHeadwordOffset(std::string headword) const;
    // Builds the row's records afresh from the page view and writes them to the file at path. Refuses,
    // writing nothing, when a record's offset is not the head of an entry in the browser's own text
    // store or its word cannot be read back; Error() then names the row and the page.
    bool WritePageIndex(const char* path, int row);
    // The row's records built afresh from the page view and checked, as plain page-index text; false
    // (with Error()) when a record is refused.
    bool FormatPageIndex(int row, std::string& plain);
    const std::string& Error() const { return m_strError; }
    // Writes the 37 page counts to "File45.txt" of the data folder.
    void WritePageCounts();
    // LoadLetterIndex without emptying the temporary file or making the offsets absolute; a missing
    // temporary file is reported through the message box service.
    void LoadLetterIndexChecked(int row);

    // Appends one dictionary text file (decoded afresh, Tamil mode) to the browser's own text store.
    void LoadTextFile(const char* name);
    void LoadLetterTextFile(const char* name) { LoadTextFile(name); }
    // Appends letter k's text (k = 1..37) and, the first time for k, loads its page index.
    void LoadLetterOnDemand(int k);

    // The main window's loaders, into the browser's own text store and headword index copy: the 37
    // files in store order ("File not Found" in a message box ends the load), and "File44.txt".
    void LoadDictionaryText();
    void LoadHeadwordIndex();

    std::array<int, kLetterRowCount + 1> m_abLetterLoaded{};

private:
    bool HasHeadwordLook(int pos) const;
    // Whether the line opens with a headword: the headword look at the start of a paragraph (a run after
    // a headword can take its look, but only a headword opens a paragraph).
    bool IsHeadwordLine(int line) const;
    // The headword of a headword line: its entry's offset and the word stored for it.
    void LineHeadword(int line, int& offset, std::string& stored) const;
    std::string CheckRecords(int row) const;
    // The headword of a line that begins with one: its search text and the word stored for it.
    void ExtractHeadword(int line, std::string& searchText, std::string& stored) const;

    PageIndex& m_index;
    platform::RichEditModel& m_view;
    platform::RichEditModel& m_store;
    PageRenderer m_renderer;
    // The headwords of the letter laid out by RenderLetter, and the line of each (empty when the lines
    // could not be matched to the headwords, or the view was filled otherwise).
    std::vector<MarkupRenderer::RenderedHead> m_heads;
    std::vector<int> m_headLines;
    std::string m_strError;
};
