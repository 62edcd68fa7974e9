// A word-list file (or "Data38.txt", chosen by the input's length) read into a word table, then looked
// up: decoding and every look-up stay inside their data, and a table in from-the-end order finds each
// of its words.
#include "analyser/WordTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFile file(fuzz::Bytes(data, size));
    if (!file.Ok())
        return 0;
    const int position = static_cast<int>(size % (kWordListFiles + 1));
    CWordTable table(0);
    if (position == kWordListFiles) {
        table.LoadAppendedForms(file.Path());
    } else {
        for (int i = 0; i < position; ++i)
            table.AddFileTokens(0);
        table.AddFileTokens(table.ReadTokens(file.Path()));
    }
    bool ordered = true;
    for (int i = 0; i + 1 < table.Count(); ++i)
        ordered = ordered && CompareFromEnd(table.Entry(i).pszWord, table.Entry(i + 1).pszWord, 0) < 0;
    for (int i = 0; i < table.Count() && i < 64; ++i) {
        const std::string word = table.Entry(i).pszWord;
        const int found = table.Contains(word);
        if (ordered)
            FUZZ_CHECK(found == 1);
        table.IsKind1Word(word);
        table.CollectEntries(word);
        table.SplitByKind0Entries(word);
        table.SplitByKind1Entries(word);
    }
    return 0;
}
