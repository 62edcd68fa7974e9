// The check of the stored second part of an accepted noun split against the word's ending.
#include "analyser/AnalyserFunctions.h"

int CheckStoredStemEnding(const std::string& word) {
    const size_t n = word.size();
    std::string& stored = g_szStoredStem;
    if (stored.size() >= 4 && stored.ends_with("AaP`")) return n != 4 ? 1 : 0;
    if (stored.ends_with("J`")) return 1;
    if (n <= 6) return 1;
    if (word.ends_with("AaP`")) {
        stored += word.ends_with("A`AaP`") ? "A`AaP`" : "AaP`";
        std::string check = stored;
        return CheckAaPEnding(check) == kAccepted ? 1 : 0;
    }
    return 1;
}
