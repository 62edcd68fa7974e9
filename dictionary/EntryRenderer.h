// The markup renderer that serves the meaning view and the page view (one run loop, a variant per
// view), and the entry renderer: the meaning view's tidy-up replacements and the red highlighting of
// the searched word.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RichEditModel.h"

// Faces the renderer uses.
inline constexpr const char* kTamFace = "TAM_VILARO_Marvidu";
// The tail of a Tamil "[" run names this face (a hyphen, not the underscore); no font bears it, so the
// platform substitutes one.
inline constexpr const char* kTamTailFace = "TAM_VILARO-Marvidu";
inline constexpr const char* kArialFace = "Arial";
// Colours the renderer uses (0x00BBGGRR).
inline constexpr std::uint32_t kHeadwordColour = 0x3300CC;
inline constexpr std::uint32_t kBlackColour = 0;

// The text of the run being inserted, and a string holding one blank.
extern std::string g_strRun;
extern const std::string g_strBlank;

// The fields a run stores into the run format; an empty field keeps what an earlier run left.
struct RunFormat {
    std::uint32_t mask;
    std::optional<std::uint32_t> effects;
    std::optional<int> twips;
    std::optional<int> offset;
    std::optional<const char*> face;
    std::optional<std::uint32_t> colour;
};

// What the one markup renderer does differently for the view it fills. The main window's meaning
// view and the browser's page view each have one; the page variant's values are its differences.
struct RenderVariant {
    // The view is emptied before rendering (the page view's caller empties it).
    bool clearsView;
    // Size field of the run format (the page view keeps a record of the larger version).
    std::uint32_t formatSize;
    // One character in front of the first marker is dropped and the search repeated; without this a
    // marker is handled where it stands, with the characters in front of it consumed with its run.
    bool dropsOneStrayCharacter;
    // A headword opens a line of its own (a line end before it); the line count after it is stored
    // here when set; the converted headword is kept as the current headword.
    bool lineEndBeforeHeadword;
    int* headwordLineCount;
    bool keepsHeadword;
    // Runs whose formats differ.
    RunFormat percentEnglish;
    RunFormat caretTamil;
    RunFormat dollar;
    RunFormat closeTamil;
    // A Tamil "[" run: the entry paragraph format again before its word, and its tail's format.
    bool paraFormatBeforeBracketWord;
    RunFormat bracketTail;
    // Sense labels are formatted with a record of their own, leaving the run format as it was.
    bool labelsKeepRunFormat;
    // After the closing line end the tidy-up replacement pairs are applied.
    bool tidiesUp;
};

// The main window's variant.
extern const RenderVariant kEntryVariant;

// The markup renderer: one pass over entry markup, one formatted insertion per run. Owns the formats
// that persist between runs and calls. Works on any rich-edit model, so it renders on a bare model in
// tests and in the data builder.
class MarkupRenderer {
public:
    // run: where the text of the run being inserted is kept.
    MarkupRenderer(platform::RichEditModel& view, const RenderVariant& variant, std::string& run);

    // Fills m_pfEntry.
    void InitParaFormat();
    // Renders markup text at the view's insertion point (after emptying it, by the variant).
    void Render(std::string_view text);
    // Inserts the label of a one-letter sense code at the insertion point.
    void InsertSenseLabel(char code);
    // Replaces every case-sensitive occurrence of find in the view (from position from on); "(A)" gets
    // the symbol face in its middle.
    void ReplaceInView(const std::string& find, const std::string& replacement, int from = 0);

    platform::RichEditModel& View() { return m_view; }
    const RenderVariant& Variant() const { return m_variant; }
    // When set, called before each headword is rendered (the text before it is complete); it may edit
    // the view, provided it leaves the insertion point at the end.
    std::function<void()> m_beforeHeadword;

    platform::CharFormat m_cfRun;
    platform::CharFormat m_cfSymbol;
    platform::ParaFormat m_pfEntry;
    std::string m_strCurrentHeadword;

    // A headword as rendered: the position of its "#" in the text, and its converted text.
    struct RenderedHead {
        std::size_t offset;
        std::string text;
    };
    // When set, every headword rendered is added to it, in the order of the text.
    std::vector<RenderedHead>* m_pHeads = nullptr;

protected:
    // Applies the run format at the insertion point and inserts text.
    void InsertRun(const std::string& text);
    void InsertTamilBracketRun(const std::string& run);
    void InsertUnhandledRun(const std::string& run, bool tamil);

    platform::RichEditModel& m_view;
    const RenderVariant& m_variant;
    std::string& m_run;
};

// The main window's renderer: the markup renderer with the tidy-up pairs, and the red highlighting of
// the searched word. The main window keeps one and forwards to it.
class EntryRenderer : public MarkupRenderer {
public:
    explicit EntryRenderer(platform::RichEditModel& view);

    // Renders one entry text ("#" up to the next "#") into the view, replacing what it showed.
    void ShowEntry(const std::string& entryText) { Render(entryText); }
    // Colours the occurrences of the input box's word red. wholeWordOption is the settings' Whole option.
    void HighlightMatches(platform::RichEditModel& inputBox, int wholeWordOption);
    // The word of the view around [start, end): 0 when the selection holds 30 or more characters; 1
    // otherwise, with word set, or left empty when a scan ran past 25 characters without a boundary.
    int GetWordAtSelection(int start, int end, std::string& word);

private:
    void HighlightTamilHit(int p, const std::string& word);
    void HighlightEnglishHit(int s, int e);
};

// Whether the stretch [start, end) of a rich edit cuts no Tamil letter. Leaves the selection on it.
bool IsOnLetterBoundaries(platform::RichEditModel& control, int start, int end);

// Letter codes and back to TAM font text: how every Tamil run and label is shown.
std::string ConvertToTamFontText(const std::string& fontText);
