// The recent-word lists without the window.
#include "datafiles/RecentWords.h"

#include <algorithm>
#include <cstdio>

#include "datafiles/DataFile.h"
#include "datafiles/SafeWrite.h"
#include "datafiles/TextCompare.h"
#include "tamiltext/Codec.h"

namespace {

// The letter codes of a Tamil word when they hold the whole word, in its TAM or its TAB byte form.
bool WholeCodes(const std::string& word, std::string& codes)
{
    codes = FontTextToCodes(word);
    return !codes.empty() && (CodesToTamFontText(codes) == word || CodesToTabFontText(codes) == word);
}

} // namespace

bool AddRecentWord(std::vector<std::string>& list, const std::string& word, bool english)
{
    const size_t searched = english ? std::min<size_t>(list.size(), kRecentCapacity) : list.size();
    // A Tamil word read from the list file and the same word typed can stand in different byte forms
    // (TAM and TAB font text): they are one word when their letter codes are. The typed word's codes
    // are made once for the whole list.
    std::string wordCodes, itemCodes;
    const bool wordHasCodes = !english && WholeCodes(word, wordCodes);
    for (size_t i = 0; i < searched; ++i) {
        if (EqualsNoCase(list[i], word))
            return false;
        if (wordHasCodes && WholeCodes(list[i], itemCodes) && itemCodes == wordCodes)
            return false;
    }
    if (list.size() == kRecentCapacity)
        list.erase(list.begin() + (kRecentCapacity - 1));
    list.insert(list.begin(), word);
    return true;
}

std::vector<std::string> ParseRecentWords(const std::string& bytes)
{
    std::vector<std::string> words;
    size_t at = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (at < bytes.size()) {
        while (at < bytes.size() && isSpace(bytes[at]))
            ++at;
        const size_t start = at;
        while (at < bytes.size() && !isSpace(bytes[at]))
            ++at;
        if (at > start)
            words.push_back(bytes.substr(start, at - start));
    }
    return words;
}

std::string FormatRecentWords(const std::vector<std::string>& list, bool english)
{
    if (list.empty())
        return english ? " Dictionary" : " \xDC\x8B\xF1\xA3";
    std::string out;
    for (size_t i = 0; i < list.size() && i < kRecentCapacity; ++i)
        out += " " + list[i];
    return out;
}

bool ReadRecentFile(const std::string& path, std::vector<std::string>& words)
{
    std::string bytes;
    if (!ReadTextModeFile(path, bytes))
        return false;
    words = ParseRecentWords(bytes);
    return true;
}

bool WriteRecentFile(const std::string& path, const std::vector<std::string>& list, bool english)
{
    // The file must exist already, as an update of it.
    if (std::FILE* probe = std::fopen(path.c_str(), "r+"))
        std::fclose(probe);
    else
        return false;
    return ReplaceFileContent(path, FormatRecentWords(list, english));
}
