// The sound-alike generator.
#include "dictionary/CPhoneticVariants.h"

#include <cstring>

namespace {

// The three groups, each in its order.
constexpr const char* kGroups[3] = {"QL", "RFH", "MPO"};

// Returns -1 for a letter outside the groups. strchr also matches the terminating NUL, so a zero
// character would count as group 0; the caller rules that out first.
int GroupOf(char c)
{
    for (int g = 0; g < 3; ++g)
        if (std::strchr(kGroups[g], c))
            return g;
    return -1;
}

} // namespace

int CPhoneticVariants::Generate(const char* word, char rows[kVariantRows][kVariantRowSize])
{
    const size_t length = std::strlen(word);
    if (length > 49)
        return 0;
    std::memcpy(m_szWord, word, length + 1);
    m_aPositions.clear();
    m_aGroups.clear();
    for (size_t i = 0; i < length; ++i) {
        const int group = word[i] != 0 ? GroupOf(word[i]) : -1;
        if (group >= 0) {
            m_aPositions.push_back(static_cast<int>(i));
            m_aGroups.push_back(group);
        }
    }
    m_nMarked = static_cast<int>(m_aPositions.size());
    if (m_nMarked == 0)
        return 0;
    m_nRows = 0;
    m_pRows = rows;
    const int n = Expand(m_nMarked - 1);
    m_aPositions.clear();
    m_aGroups.clear();
    m_nRows = 0;
    return n;
}

// Letters are overwritten in place and need no restoring, because each deeper call rewrites all
// lower positions. "QR" gives QR, LR, QF, LF, QH, LH, the word itself included.
int CPhoneticVariants::Expand(int k)
{
    for (const char* c = kGroups[m_aGroups[static_cast<size_t>(k)]]; *c; ++c) {
        m_szWord[m_aPositions[static_cast<size_t>(k)]] = *c;
        if (k == 0) {
            std::memcpy(m_pRows[m_nRows], m_szWord, std::strlen(m_szWord) + 1);
            ++m_nRows;
        } else {
            // Tested before descending: from 247 rows the innermost loop adds at most three, which
            // just fills the 250.
            if (m_nRows >= 248)
                return m_nRows;
            Expand(k - 1);
        }
    }
    return m_nRows;
}
