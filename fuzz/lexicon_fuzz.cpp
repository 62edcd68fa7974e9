// The word-list builder's lexicon: any text parses or names its fault, and a lexicon that builds gives
// word-list files that the program's loader reads back word for word, in from-the-end order.
#include <algorithm>

#include "analyser/WordTable.h"
#include "fuzz/FuzzSupport.h"
#include "tools/WordListBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<LexiconEntry> entries;
    std::string error;
    if (!ParseLexicon(fuzz::Bytes(data, size), "lexicon.txt", entries, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    WordListFileSet files;
    if (!BuildWordListFiles(entries, "lexicon.txt", files, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    CWordTable table(0);
    for (const std::string& bytes : files.files) {
        fuzz::MemoryFile file(bytes);
        FUZZ_CHECK(file.Ok());
        const int tokens = table.ReadTokens(file.Path());
        FUZZ_CHECK(tokens > 0);
        table.AddFileTokens(tokens);
    }
    std::vector<const LexiconEntry*> expected;
    for (const LexiconEntry& e : entries)
        if (!e.appendedForm)
            expected.push_back(&e);
    std::stable_sort(expected.begin(), expected.end(), [](const LexiconEntry* a, const LexiconEntry* b) {
        return CompareFromEnd(a->codes, b->codes, 0) < 0;
    });
    FUZZ_CHECK(table.Count() == static_cast<int>(expected.size()));
    for (int i = 0; i < table.Count(); ++i) {
        const WordEntry& got = table.Entry(i);
        const LexiconEntry& want = *expected[static_cast<std::size_t>(i)];
        FUZZ_CHECK(got.pszWord == want.codes && got.nKind == want.kind && got.nCategory == want.category);
    }
    return 0;
}
