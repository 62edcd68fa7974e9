// The page step of the data builder: letter by letter through the authoring service, then scrambled.
#include "tools/PageIndexBuilder.h"

#include <algorithm>

#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/SafeWrite.h"
#include "datafiles/TextStore.h"
#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"

bool BuildPageIndexFiles(const std::string& folder, std::string& error)
{
    BuildFontDecodeTables();
    BuildGlyphTable();
    std::string message;
    const auto report = [&](const std::string& m) { message = m; };

    PageIndex index;
    index.m_strDataFolder = folder;
    index.m_strHeadwordIndex = LoadHeadwordIndex(folder, report);
    if (!message.empty()) {
        error = "headword index: " + message;
        return false;
    }
    StringTextStore whole;
    if (LoadDictionaryText(whole, report, folder) != kDictionaryFileCount) {
        error = "dictionary text files: " + message;
        return false;
    }
    index.ParseLetterOffsets();
    const int length = static_cast<int>(whole.Text().size());

    platform::RichEditModel view;
    ConfigurePageView(view);
    for (int row = 0; row < kLetterRowCount; ++row) {
        const int start = index.m_anLetterStart[row];
        const int end = LetterTextEnd(index, row, length);
        // The browser's own store holds this letter alone, so the offsets come out relative to it.
        platform::RichEditModel store;
        store.SetText(std::string_view(whole.Text()).substr(start, std::max(0, end - start)));
        PageAuthoring authoring(index, view, store);
        authoring.RenderLetter(std::string(store.GetText()));
        index.m_anPageCount[row] = store.GetTextLength() > 0 ? authoring.CountTextPages() : 0;
        std::string plain;
        if (!authoring.FormatPageIndex(row, plain)) {
            error = authoring.Error();
            return false;
        }
        const std::string path = MakeStartFolderPath(folder, PageIndexFileName(row));
        if (!ReplaceFileContent(path, ScrambleBytes(plain))) {
            error = "cannot write " + path;
            return false;
        }
    }
    // The browser finds the temporary index empty after its start-up; so does a fresh folder.
    index.EmptyPlainIndexFile();
    PageAuthoring(index, view, view).WritePageCounts();
    return true;
}
