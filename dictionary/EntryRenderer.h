// The entry renderer: entry markup into formatted rich text in the meaning view, the tidy-up
// replacements, and the red highlighting of the searched word.
#pragma once

#include <string>

#include "platform/RichEditModel.h"

// Faces the renderer uses.
inline constexpr const char* kTamFace = "TAM_VILARO_Marvidu";
// The tail of a Tamil "[" run names this face (a hyphen, not the underscore); no font bears it, so the
// platform substitutes one.
inline constexpr const char* kTamTailFace = "TAM_VILARO-Marvidu";
inline constexpr const char* kArialFace = "Arial";

// The text of the run being inserted, and a string holding one blank.
extern std::string g_strRun;
extern const std::string g_strBlank;

// Owns the formats that persist between runs and calls (the main window keeps one and forwards to it).
// Works on any rich-edit model, so it renders and highlights on a bare model in tests.
class EntryRenderer {
public:
    explicit EntryRenderer(platform::RichEditModel& view);

    // Fills m_pfEntry; the main window calls it once during its start-up.
    void InitParaFormat();
    // Renders one entry text ("#" up to the next "#") into the view, replacing what it showed.
    void ShowEntry(const std::string& entryText);
    // Inserts the label of a one-letter sense code at the insertion point.
    void InsertSenseLabel(char code);
    // Replaces every case-sensitive occurrence of find in the view.
    void ReplaceInView(const std::string& find, const std::string& replacement);
    // Colours the occurrences of the input box's word red. wholeWordOption is the settings' Whole option.
    void HighlightMatches(platform::RichEditModel& inputBox, int wholeWordOption);
    // The word of the view around [start, end): 0 when the selection holds 30 or more characters; 1
    // otherwise, with word set, or left empty when a scan ran past 25 characters without a boundary.
    int GetWordAtSelection(int start, int end, std::string& word);

    platform::RichEditModel& View() { return m_view; }

    platform::CharFormat m_cfRun;
    platform::CharFormat m_cfSymbol;
    platform::ParaFormat m_pfEntry;
    std::string m_strCurrentHeadword;

private:
    // Stores the listed fields into m_cfRun, applies it at the insertion point and inserts text.
    void InsertRun(const std::string& text);
    void InsertTamilBracketRun(const std::string& run);
    void InsertUnhandledRun(const std::string& run, bool tamil);
    void HighlightTamilHit(int p, const std::string& word);
    void HighlightEnglishHit(int s, int e);

    platform::RichEditModel& m_view;
};

// Whether the stretch [start, end) of a rich edit cuts no Tamil letter. Leaves the selection on it.
bool IsOnLetterBoundaries(platform::RichEditModel& control, int start, int end);

// Letter codes and back to TAM font text: how every Tamil run and label is shown.
std::string ConvertToTamFontText(const std::string& fontText);
