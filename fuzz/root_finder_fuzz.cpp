// The root finder on the words of a word-list file (the input, read as the file at a position chosen
// by its length), over the sample lexicon: every word of valid letter codes is analysed without a fault, its roots come
// sorted and distinct, and they do not depend on the word analysed before.
#include <algorithm>

#include "analyser/RootFinder.h"
#include "analyser/WordTable.h"
#include "fuzz/FuzzSupport.h"
#include "tamiltext/Codec.h"

namespace {

// The root-word road hands the analyser letter codes made from font text: valid codes only.
bool ValidCodes(const std::string& word)
{
    if (word.empty() || word.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < word.size(); i += 2)
        if (!IsValidLetterCode(static_cast<unsigned char>(word[i]), static_cast<unsigned char>(word[i + 1])))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string folder = fuzz::DataFolder();
    g_MainWordTable.LoadWordListFiles(folder);
    g_AppendedFormTable.LoadAppendedForms(folder + "/Data38.txt");
    g_pWordTable = &g_MainWordTable;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFile file(fuzz::Bytes(data, size));
    if (!file.Ok())
        return 0;
    CWordTable words(0);
    for (std::size_t i = 0; i < size % kWordListFiles; ++i)
        words.AddFileTokens(0);
    words.AddFileTokens(words.ReadTokens(file.Path()));
    const std::string other = "EaLaA`"; // a word of the sample lexicon's kind, analysed in between
    for (int i = 0; i < words.Count() && i < 12; ++i) {
        const std::string word = words.Entry(i).pszWord.substr(0, 60);
        if (!ValidCodes(word))
            continue;
        const std::vector<std::string> roots = FindRootCandidates(word);
        FUZZ_CHECK(std::is_sorted(roots.begin(), roots.end()));
        FUZZ_CHECK(std::adjacent_find(roots.begin(), roots.end()) == roots.end());
        FindRootCandidates(other);
        FUZZ_CHECK(FindRootCandidates(word) == roots);
    }
    return 0;
}
