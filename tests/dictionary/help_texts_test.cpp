// The help panes show the texts of data/sample/help, with their headings and paragraphs intact.
#include "browser/BrowserResources.h"
#include "platform/Resources.h"
#include "resources/DictionaryResources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The source file's paragraphs as the pane shows them: "== " headings become "# ", blank lines go.
std::vector<std::string> ExpectedParagraphs(const std::string& name)
{
    std::ifstream in(std::string(TAMILDICT_SOURCE_DIR) + "/data/sample/help/" + name);
    std::vector<std::string> paragraphs;
    std::string line;
    while (std::getline(in, line)) {
        // The set includes the carriage return, so a blank line of a file with CRLF ends is
        // skipped as well.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // rfind with position 0 looks only at the start of the line: "== Search" becomes "#
        // Search", while "==" further along stays as it is.
        if (line.rfind("== ", 0) == 0)
            line = "# " + line.substr(3);
        paragraphs.push_back(line);
    }
    return paragraphs;
}

// Blank lines are kept here, unlike in ExpectedParagraphs, so an empty line left in the pane's
// text makes the comparison fail.
std::vector<std::string> PaneParagraphs(const std::string& text)
{
    std::vector<std::string> paragraphs;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        paragraphs.push_back(line);
    return paragraphs;
}

} // namespace

TEST(HelpTexts, PanesShowTheShippedTexts)
{
    RegisterDictionaryResources();
    RegisterBrowserResources();
    const struct {
        const char* pane;
        const char* file;
    } rows[] = {
        {"HELP_MAIN", "main-help.txt"},
        {"BROWSER_HELP", "browser-help.txt"},
        {"BROWSER_APPENDIX", "browser-appendix.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pane);
        const std::string* text = platform::Resources::Get().FindHelpText(row.pane);
        ASSERT_NE(text, nullptr);
        const std::vector<std::string> expected = ExpectedParagraphs(row.file);
        // A file that can't be opened reads as no paragraphs. The minimum stops an empty list from
        // matching an empty pane, and as an ASSERT it ends the test before the remaining rows.
        ASSERT_GT(expected.size(), 3u);
        EXPECT_EQ(PaneParagraphs(*text), expected);
    }
}
