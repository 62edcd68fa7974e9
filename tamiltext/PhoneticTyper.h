// Romanised typing: after every typed Latin key the engine replaces what the last keys produced with the
// one Tamil letter they spell (k, ka, kaa, ng, sh, ksh, shri, ...).
#pragma once

namespace platform {
class RichEditModel;
}

class CPhoneticTyper {
public:
    CPhoneticTyper();

    // Runs after the control has inserted ch at the caret.
    void OnChar(platform::RichEditModel* edit, unsigned ch);

    // Forgets the keys typed so far; the main window calls it when Tamil typing is switched on.
    void Reset();

    // Key index of a character: 'a'..'z' 1..26, '2' 27, '3' 28, 'A' 29, 'E' 30, 'I' 31, 'O' 32, 'U' 33,
    // 'K' 34, 'L' 35, 'R' 36, 'N' 37, every other character 0.
    static int KeyToIndex(unsigned ch);
    // The seven vowel pairs; sets m_nBackCount to the TAM glyph count of a consonant with the first vowel.
    bool MatchVowelPair(unsigned earlier, unsigned key);
    static bool MatchConsonantPair(unsigned earlier, unsigned key);

    // The letter code a key pair spells (column 0: the row's key alone); 0 where there is none.
    unsigned char FirstCharAt(int row, int column) const { return m_aFirstChar[row][column]; }
    unsigned char SecondCharAt(int row, int column) const { return m_aSecondChar[row][column]; }

private:
    static constexpr int kKeys = 38;
    static constexpr int kHistory = 5;

    struct Code {
        unsigned char first = 0;
        unsigned char second = 0;
        bool Has() const { return first != 0; }
    };
    Code PairCode(unsigned earlier, unsigned key) const;
    Code SingleCode(unsigned key) const { return PairCode(key, 0); }
    void Set(unsigned earlier, unsigned key, unsigned char first, unsigned char second);

    // Replaces [start, caret) with the font text of code; the start of the new letter becomes H0's.
    void Write(platform::RichEditModel& edit, int start, Code code);
    // Start of the letter that history key k belongs to, kept within [0, caret - 1].
    int LetterStart(int k, int caret) const;
    void ClearHistory(int upTo);
    void ClearFlags();

    unsigned char m_aFirstChar[kKeys][kKeys] = {};
    unsigned char m_aSecondChar[kKeys][kKeys] = {};
    unsigned m_achHistory[kHistory] = {}; // H0 (the key being handled) .. H4
    // Text position where the letter of each history key begins; a selection that takes letters over
    // starts there, so it covers exactly their characters in TAM and TAB font text alike.
    int m_anLetterStart[kHistory] = {};
    bool m_bAfterConsonant = false;
    bool m_bPairConsonant = false;
    unsigned m_chPairFirstKey = 0;
    bool m_bKsh = false;
    int m_nBackCount = 0;
    bool m_bTam = true; // the face of the key being handled is a TAM face

    // Where typing left the caret, to see a caret moved between keys (a click, an arrow key, a deletion).
    const platform::RichEditModel* m_pLastEdit = nullptr;
    int m_nLastCaret = -1;
};

// The one romanised typing engine.
extern CPhoneticTyper g_phoneticTyper;
