// The page view's variant of the markup renderer, the page's replacement pairs and its blank-line padding.
#include "browser/PageRenderer.h"

#include <algorithm>

using platform::CharFormat;
using platform::RichEditModel;

int g_nLastHeadwordLines = 0;

// The page view renders as the meaning view does except in these points.
const RenderVariant kPageVariant{
    // The caller empties the page view.
    .clearsView = false,
    // A record of the larger version; only the first version's fields take effect.
    .formatSize = platform::kCharFormat2Size,
    // A marker after one stray character is handled where it stands.
    .dropsOneStrayCharacter = false,
    // Every headword opens a line of its own; the page's cut counts lines after the last headword;
    // the browser keeps no current headword.
    .lineEndBeforeHeadword = true,
    .headwordLineCount = &g_nLastHeadwordLines,
    .keepsHeadword = false,
    // An English "%" run is black whatever came before it.
    .percentEnglish = {0xF0000012, 0x12, 200, 0, kArialFace, kBlackColour},
    // A Tamil "^" run keeps the colour and effects the last run left.
    .caretTamil = {0xF0000001, std::nullopt, 200, 0, kTamFace, std::nullopt},
    // A "$" run is neither bold nor italic and leaves protection alone.
    .dollar = {0xF0000003, 0, 200, 0, kArialFace, std::nullopt},
    // A Tamil "]" run leaves protection alone.
    .closeTamil = {0xF0000001, 0, 200, 0, kTamFace, kBlackColour},
    // A Tamil "[" run takes the entry paragraph format again, and its tail is bold.
    .paraFormatBeforeBracketWord = true,
    .bracketTail = {0xF0000001, 1, 200, 0, kTamTailFace, kBlackColour},
    // Sense labels leave the run format to the run before them.
    .labelsKeepRunFormat = true,
    // The caller applies the page's own replacement pairs.
    .tidiesUp = false,
};

void ClearPageView(RichEditModel& view)
{
    view.SetText("");
    view.SetSel(0, 0);
    platform::ParaFormat pf;
    pf.mask = platform::kParaMaskAll;
    view.SetParaFormat(pf);
    view.SetSelectionCharFormat(view.GetDefaultCharFormat());
}

void ApplyPageReplacements(PageRenderer& renderer, int from)
{
    for (const PageReplacement& pair : kPageReplacements)
        renderer.ReplaceInView(pair.find, pair.replacement, from);
}

std::string PageReplacedText(std::string text)
{
    // As ReplaceInView does it on the view.
    for (const PageReplacement& pair : kPageReplacements) {
        const std::string_view find = pair.find, replacement = pair.replacement;
        const bool holdsFind = replacement.find(find) != std::string_view::npos;
        std::size_t from = 0;
        for (std::size_t hit; (hit = text.find(find, from)) != std::string::npos;) {
            text.replace(hit, find.size(), replacement);
            from = holdsFind ? hit + replacement.size() : (hit >= find.size() - 1 ? hit - (find.size() - 1) : 0);
        }
    }
    return text;
}

void PadBlankLines(RichEditModel& view, int keepLinesBefore) { PadBlankLinesFrom(view, 1, keepLinesBefore); }

int PadBlankLinesFrom(RichEditModel& view, int firstLine, int keepLinesBefore)
{
    // The count is read afresh at every line: a widening can wrap the paragraph before a line into one
    // more line, and a count fixed at the start would leave the last lines of a long text unpadded
    // while a shorter render of the same lines pads them, so that pages and layout would disagree.
    // The empty line after the closing line end is no line of text: widening a blank for it would
    // change the last line of every rendered range, so that a range would not keep the letter's lines.
    const auto lines = [&view] {
        int count = view.GetLineCount();
        const int length = view.GetTextLength();
        if (count > 1 && length > 0 && view.CharAt(length - 1) == '\n')
            --count;
        return count;
    };
    int i = std::max(1, firstLine);
    for (; i < lines(); ++i) {
        const int a = view.LineIndex(i);
        if (a < 0)
            break;
        if (view.LineLength(a) > 1)
            continue;
        for (int p = a - 3; p >= 0; --p) {
            if (view.CharAt(p) != ' ')
                continue;
            // A widening changes only the lines from its own on, and each later one lies at or after
            // it: once one lands past the lines to keep, none of the later ones reaches back to them.
            if (keepLinesBefore >= 0) {
                const int kept = view.LineIndex(keepLinesBefore);
                if (kept >= 0 && p >= kept)
                    return i;
            }
            view.SetSel(p, p + 1);
            view.ReplaceSel("   ");
            break;
        }
    }
    return i;
}
