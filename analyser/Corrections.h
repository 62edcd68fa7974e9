// The correction list that faulty forms and near misses fill while suggestion mode is on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxCorrections = 100;
inline constexpr size_t kMaxCorrectionText = 51;
inline constexpr int kMaxNearMissRequests = 99;
// Near misses stop once the list holds this many rows.
inline constexpr int kNearMissCorrectionLimit = 49;

// Kinds of correction.
inline constexpr int kCorrectionReplaceLetter = 0;
inline constexpr int kCorrectionAddDoubled = 1;
inline constexpr int kCorrectionRemoveDoubled = -1;
inline constexpr int kCorrectionReplaceEnding = -10;
inline constexpr int kCorrectionCompoundSplit = 20;

struct CorrectionEntry {
    std::string text;
    int nKind = 0;
    int bValid = 0;
};

struct NearMissRequest {
    std::string szWord;
    int nKind = 0;
    int nCategory = 0;
};

extern std::vector<CorrectionEntry> g_aCorrections;
extern int g_nCorrections;
extern std::vector<NearMissRequest> g_aNearMissRequests;
extern int g_nNearMissRequests;

// Records a correction while suggestion mode is on; a text repeating the row before is dropped
// (kind 20 is always kept); a text over 51 characters is dropped, since a cut text would
// propose a different word.
void RecordCorrection(std::string_view text, int kind);
// Empties the list and the near-miss history (the spell checker and tests).
void ClearCorrections();
