// The romanised typing engine: its key-pair tables and the rewriting of each typed key.
#include "tamiltext/PhoneticTyper.h"

#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"
#include "tamiltext/Tamil99Typing.h"

#include <algorithm>
#include <cstring>
#include <string>

// The constructor reads the key tables defined further down; they are constexpr, so they hold
// their values before this object is built.
CPhoneticTyper g_phoneticTyper;

namespace {

// Keys typed alone: independent vowels, and consonants (their class, no vowel).
constexpr struct {
    char key;
    char first;
    char second;
} kSingleKeys[] = {
    {'a', '@', 'a'}, {'A', '@', 'b'}, {'i', '@', 'c'}, {'I', '@', 'd'}, {'u', '@', 'e'}, {'U', '@', 'f'},
    {'e', '@', 'g'}, {'E', '@', 'h'}, {'o', '@', 'j'}, {'O', '@', 'k'}, {'K', '@', 'm'},
};

// The 20 consonant keys and their classes.
constexpr struct {
    char key;
    char cls;
} kConsonantKeys[] = {
    {'k', 'A'}, {'g', 'A'}, {'c', 'C'}, {'t', 'E'}, {'d', 'E'}, {'b', 'I'}, {'p', 'I'},
    {'y', 'K'}, {'r', 'L'}, {'l', 'M'}, {'v', 'N'}, {'z', 'O'}, {'L', 'P'}, {'R', 'Q'},
    {'N', 'R'}, {'m', 'J'}, {'n', 'H'}, {'j', 'S'}, {'s', 'V'}, {'h', 'W'},
};

// The 10 vowel keys and the vowel part each gives a consonant.
constexpr struct {
    char key;
    char vowel;
} kVowelKeys[] = {
    {'a', 'a'}, {'A', 'b'}, {'i', 'c'}, {'I', 'd'}, {'u', 'e'},
    {'U', 'f'}, {'e', 'g'}, {'E', 'h'}, {'o', 'j'}, {'O', 'k'},
};

// Vowel pairs: the long vowel they spell and the TAM glyph count of a consonant with the first vowel.
constexpr struct {
    const char* keys;
    // The same vowel part serves after '@' and after a consonant: "aa" gives '@b' alone and 'Ab'
    // after 'k'.
    char vowel;
    // A consonant with 'e' is prefix sign and base, hence 2; with 'o' a closing sign follows as
    // well, hence 3.
    int backCount;
} kVowelPairs[] = {
    {"aa", 'b', 1}, {"ai", 'i', 1}, {"ee", 'h', 2}, {"ii", 'd', 1}, {"oo", 'k', 3}, {"ow", 'l', 3}, {"uu", 'f', 1},
};

// Consonant pairs and the class they spell (no vowel).
constexpr struct {
    const char* keys;
    char cls;
} kConsonantPairs[] = {
    {"ch", 'C'}, {"sh", 'U'}, {"th", 'G'}, {"zh", 'O'}, {"ng", 'B'}, {"nj", 'D'},
    {"l2", 'P'}, {"l3", 'O'}, {"n2", 'R'}, {"n3", 'F'}, {"r2", 'Q'},
};

bool IsShortVowelKey(unsigned ch) { return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u'; }
bool IsLongVowelKey(unsigned ch) { return ch == 'A' || ch == 'E' || ch == 'I' || ch == 'O' || ch == 'U'; }

// Of the digits only 2 and 3 get through, because they end pairs such as "l2" and "n3".
bool NotHandled(unsigned ch)
{
    return ch <= '1' || (ch >= '4' && ch <= '@') || (ch >= '[' && ch <= '`') || (ch >= '{' && ch <= 0x7F) ||
           (ch >= 0x92 && ch <= 0x95) || ch > 0xFF;
}

// 'X' is left out because m_bKsh tracks the vowels that follow it.
bool IsOpenConsonantClass(int c) { return c >= 'A' && c <= 'W'; }

// For "ksh" this compares history[2] with 'k', history[1] with 's' and history[0] with 'h'. A
// cleared slot holds 0, which equals no key, so a match cannot reach across it. The history must
// hold at least as many keys as the longest string, five for "shree".
bool Matches(const unsigned* history, const char* keys)
{
    // keys run from the oldest key to H0.
    const int n = static_cast<int>(std::strlen(keys));
    for (int k = 0; k < n; ++k) {
        if (history[n - 1 - k] != static_cast<unsigned char>(keys[k])) return false;
    }
    return true;
}

} // namespace

CPhoneticTyper::CPhoneticTyper()
{
    for (const auto& s : kSingleKeys) Set(s.key, 0, s.first, s.second);
    for (const auto& c : kConsonantKeys) {
        Set(c.key, 0, c.cls, '`');
        // Vowel keys never occur as the second key of a consonant pair, so the pairs set below
        // replace none of these cells.
        for (const auto& v : kVowelKeys) Set(c.key, v.key, c.cls, v.vowel);
    }
    for (const auto& p : kVowelPairs) Set(p.keys[0], p.keys[1], '@', p.vowel);
    for (const auto& p : kConsonantPairs) Set(p.keys[0], p.keys[1], p.cls, '`');
}

// Column 0 holds the code of the key typed alone. Every key in the tables above therefore needs an
// index from KeyToIndex; a second key without one would overwrite that column.
void CPhoneticTyper::Set(unsigned earlier, unsigned key, unsigned char first, unsigned char second)
{
    const int row = KeyToIndex(earlier), column = key ? KeyToIndex(key) : 0;
    m_aFirstChar[row][column] = first;
    m_aSecondChar[row][column] = second;
}

// Index 0 stands for a key the tables do not know. The highest index is 37, so both table
// dimensions must be at least 38, and a new key needs a new number here as well as room in the
// arrays.
int CPhoneticTyper::KeyToIndex(unsigned ch)
{
    if (ch >= 'a' && ch <= 'z') return static_cast<int>(ch - 'a') + 1;
    switch (ch) {
    case '2': return 27;
    case '3': return 28;
    case 'A': return 29;
    case 'E': return 30;
    case 'I': return 31;
    case 'O': return 32;
    case 'U': return 33;
    case 'K': return 34;
    case 'L': return 35;
    case 'R': return 36;
    case 'N': return 37;
    }
    return 0;
}

bool CPhoneticTyper::MatchVowelPair(unsigned earlier, unsigned key)
{
    for (const auto& p : kVowelPairs) {
        if (earlier == static_cast<unsigned char>(p.keys[0]) && key == static_cast<unsigned char>(p.keys[1])) {
            m_nBackCount = p.backCount;
            return true;
        }
    }
    return false;
}

bool CPhoneticTyper::MatchConsonantPair(unsigned earlier, unsigned key)
{
    for (const auto& p : kConsonantPairs) {
        if (earlier == static_cast<unsigned char>(p.keys[0]) && key == static_cast<unsigned char>(p.keys[1]))
            return true;
    }
    return false;
}

void CPhoneticTyper::Reset()
{
    // Three zeros are enough: later keys push them along as a block, and no sequence can match
    // across them, so older keys behind them are never joined to new ones.
    ClearHistory(3);
    ClearFlags();
    m_nBackCount = 0;
}

void CPhoneticTyper::ClearHistory(int upTo)
{
    for (int k = 0; k < upTo; ++k) m_achHistory[k] = 0;
}

void CPhoneticTyper::ClearFlags()
{
    // m_chPairFirstKey may keep its old value, as it is read only while m_bPairConsonant is set.
    m_bAfterConsonant = false;
    m_bPairConsonant = false;
    m_bKsh = false;
}

CPhoneticTyper::Code CPhoneticTyper::PairCode(unsigned earlier, unsigned key) const
{
    const int row = KeyToIndex(earlier), column = key ? KeyToIndex(key) : 0;
    // Without the second test an unknown second key would fall into column 0 and return the code
    // of the earlier key typed alone.
    if (row == 0 || (key && column == 0)) return {};
    return {m_aFirstChar[row][column], m_aSecondChar[row][column]};
}

// Stored starts are not cleared with the history, so they are held within the text before the
// caret. The caret must be at least 1, or the clamp bounds would cross; OnChar returns early
// otherwise.
int CPhoneticTyper::LetterStart(int k, int caret) const { return std::clamp(m_anLetterStart[k], 0, caret - 1); }

// Replaces everything from start to the caret, including the raw key the control has just
// inserted. An empty code leaves the text empty, so the key disappears. The start is kept as that
// of the newest key, which lets the next key rewrite the whole letter: after 'k' and 'a' both
// stand for one letter beginning where 'k' was typed.
void CPhoneticTyper::Write(platform::RichEditModel& edit, int start, Code code)
{
    const int caret = edit.GetSel().max;
    std::string text;
    if (code.Has()) {
        const char first = static_cast<char>(code.first), second = static_cast<char>(code.second);
        text = m_bTam ? LetterToTamFontText(first, second) : LetterToTabFontText(first, second);
    }
    edit.SetSel(start, caret);
    edit.ReplaceSel(text);
    m_anLetterStart[0] = start;
}

void CPhoneticTyper::OnChar(platform::RichEditModel* edit, unsigned ch)
{
    if (!edit) return;
    const int p = edit->GetSel().max;
    if (NotHandled(ch)) {
        ClearHistory(4);
        m_pLastEdit = edit;
        m_nLastCaret = p;
        return;
    }
    // The control may have refused the character (text limit): then there is nothing to rewrite.
    if (p < 1 || edit->CharAt(p - 1) != ch) return;

    if (g_bCaretMoved) {
        Reset();
        g_bCaretMoved = false;
    }
    // A caret moved since the last key (a click, an arrow key, a deletion, another control) breaks every
    // sequence, as it does for the Tamil 99 engine.
    if (edit != m_pLastEdit || p != m_nLastCaret + 1) Reset();
    // The destructor records the caret on every return below, after the rewriting, because a
    // letter may take a different number of bytes than the key it replaces. It is set up after the
    // comparison above, which still needs the old values.
    struct Finish {
        CPhoneticTyper& t;
        platform::RichEditModel& e;
        ~Finish()
        {
            t.m_pLastEdit = &e;
            t.m_nLastCaret = e.GetSel().max;
        }
    } finish{*this, *edit};

    // The face of the typed character decides whether Write produces TAM or TAB bytes.
    const std::string face = edit->CharFormatAt(p - 1).faceName;
    m_bTam = IsTamFace(face);
    const std::string faceBefore = p > 2 ? edit->CharFormatAt(p - 2).faceName : face;
    if (face != faceBefore) {
        Write(*edit, p - 1, SingleCode(ch));
        ClearHistory(3);
        return;
    }

    // Runs from the oldest slot down so that no entry is overwritten before it has moved; each
    // letter start travels with its key.
    for (int k = kHistory - 1; k > 0; --k) {
        m_achHistory[k] = m_achHistory[k - 1];
        m_anLetterStart[k] = m_anLetterStart[k - 1];
    }
    m_achHistory[0] = ch;
    m_anLetterStart[0] = p - 1;
    const unsigned* h = m_achHistory;

    // A letter that is complete takes no further key: the key that completed it is not paired again.
    auto consumed = [this] { m_achHistory[0] = 0; };

    // By now "sh" and "r" have become letters of their own, so the rewrite goes back to the start
    // stored for 's', four keys back for "shree" and three for "shri".
    if (Matches(h, "shree") || Matches(h, "shri")) {
        const int first = Matches(h, "shree") ? 4 : 3;
        Write(*edit, LetterStart(first, p), Code{'T', '`'});
        m_bKsh = false;
        m_bAfterConsonant = m_bPairConsonant = false;
        consumed();
        return;
    }
    // Must come before the pair lookup, which would read the last two keys as "sh" and leave the
    // 'k' letter standing.
    if (Matches(h, "ksh")) {
        Write(*edit, LetterStart(2, p), Code{'X', '`'});
        m_bKsh = true;
        return;
    }

    if (m_bKsh) {
        if (MatchVowelPair(h[1], h[0])) {
            Write(*edit, LetterStart(1, p), Code{'X', PairCode(h[1], h[0]).second});
            m_bKsh = false;
            consumed();
        } else if (IsShortVowelKey(ch) || IsLongVowelKey(ch)) {
            // The independent vowels use the same letters as the vowel parts, so the second
            // character of '@c' for 'i' also gives 'Xc'. A short vowel leaves m_bKsh set, so that
            // "ksha" and another 'a' become 'Xb'.
            Write(*edit, LetterStart(1, p), Code{'X', SingleCode(ch).second});
            if (IsLongVowelKey(ch)) m_bKsh = false;
        } else {
            Write(*edit, p - 1, SingleCode(ch));
            ClearFlags();
        }
        return;
    }

    m_bKsh = false;
    if (m_bAfterConsonant) {
        if (MatchConsonantPair(h[2], h[1])) {
            if (IsShortVowelKey(ch) || IsLongVowelKey(ch)) {
                // The class comes from the pair and the vowel from its first key: "nga" takes 'B'
                // from "ng" and 'a' from "na", giving 'Ba'.
                Write(*edit, LetterStart(1, p), Code{PairCode(h[2], h[1]).first, PairCode(h[2], h[0]).second});
                if (IsShortVowelKey(ch)) {
                    m_bAfterConsonant = m_bPairConsonant = true;
                    // On the next key the pair's first key will have moved past h[2], so it is
                    // kept here to find the class again.
                    m_chPairFirstKey = h[2];
                } else {
                    ClearFlags();
                }
            } else {
                Write(*edit, p - 1, SingleCode(ch));
                ClearFlags();
            }
        } else if (MatchVowelPair(h[1], h[0])) {
            // After "ng", 'a', 'a' the class is looked up from the kept 'n' and h[2] = 'g', giving
            // 'Bb'. After a single consonant, as in "kaa", h[2] and h[1] are 'k' and 'a', giving
            // 'Ab'.
            const unsigned char cls =
                m_bPairConsonant ? PairCode(m_chPairFirstKey, h[2]).first : PairCode(h[2], h[1]).first;
            Write(*edit, LetterStart(1, p), Code{cls, PairCode(h[1], h[0]).second});
            ClearFlags();
            consumed();
        } else {
            Write(*edit, p - 1, SingleCode(ch));
            ClearFlags();
        }
        return;
    }

    // Tries the key together with the one before it; a hit rewrites both from the earlier key's
    // start, so 'n' followed by 'g' turns 'H`' into 'B`'.
    Code c = PairCode(h[1], h[0]);
    int start = LetterStart(1, p);
    const bool vowelPair = MatchVowelPair(h[1], h[0]);
    if (!c.Has()) {
        start = p - 1;
        c = SingleCode(ch);
        if (!c.Has() && (ch == '2' || ch == '3')) return; // stays as typed
    } else {
        // Set after a consonant with a vowel and after a consonant pair alike; the branch above
        // tells them apart by the history. An independent vowel, class '@', clears it.
        m_bAfterConsonant = IsOpenConsonantClass(c.first);
    }
    Write(*edit, start, c);
    // A completed long vowel starts afresh (every vowel pair, so "aii" keeps its ai).
    if (vowelPair) Reset();
}
