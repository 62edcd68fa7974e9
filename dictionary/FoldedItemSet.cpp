// The sets of the per-hit bookkeeping: open addressing with linear probing.
#include "dictionary/FoldedItemSet.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool EqualFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

void FoldedItemSet::Clear()
{
    m_slots.clear();
    m_tags.clear();
    m_count = 0;
    m_recent = 0;
}

// Eight bytes with the ASCII capitals made small: a byte gets 0x20 when its low seven bits lie in
// 'A'..'Z' and its high bit is clear.
std::uint64_t FoldWord(std::uint64_t x)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low = x & (0x7F * ones);
    const std::uint64_t fromA = low + (0x80 - 'A') * ones;
    const std::uint64_t pastZ = low + (0x7F - 'Z') * ones;
    const std::uint64_t upper = fromA & ~pastZ & ~x & (0x80 * ones);
    return x | (upper >> 2);
}

std::uint32_t FoldedItemSet::Hash(std::string_view text)
{
    // Eight bytes a step (a headword is a step or two), each step mixed by a multiplication.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ FoldWord(word)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    if (i < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = (h ^ FoldWord(word)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    h *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::uint32_t>(h >> 32);
}

bool FoldedItemSet::Contains(const std::vector<std::string>& items, std::string_view word) const
{
    if (m_slots.empty())
        return false;
    if (m_recent != 0 && m_recent <= items.size() && EqualFolded(items[m_recent - 1], word))
        return true;
    const std::uint32_t hash = Hash(word);
    const std::uint8_t tag = TagOf(hash);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = SlotOf(hash, mask);; i = (i + 1) & mask) {
        if (m_tags[i] == 0)
            return false;
        if (m_tags[i] != tag)
            continue;
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && EqualFolded(items[slot.item - 1], word)) {
            m_recent = slot.item;
            return true;
        }
    }
}

void FoldedItemSet::Place(Slot slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(slot.hash, mask);
    while (m_tags[i] != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
    m_tags[i] = TagOf(slot.hash);
}

void FoldedItemSet::Add(const std::vector<std::string>& items, std::size_t index)
{
    if ((m_count + 1) * 2 > m_slots.size())
        Grow(items);
    Place({Hash(items[index]), static_cast<std::uint32_t>(index + 1)});
    ++m_count;
    m_recent = index + 1;
}

bool FoldedItemSet::AddIfAbsent(const std::vector<std::string>& items, std::string_view word, std::size_t index)
{
    if (m_recent != 0 && m_recent <= items.size() && EqualFolded(items[m_recent - 1], word))
        return false;
    const std::uint32_t hash = Hash(word);
    const Slot added{hash, static_cast<std::uint32_t>(index + 1)};
    if (m_slots.empty()) {
        Grow(items);
        Place(added);
    } else {
        const std::uint8_t tag = TagOf(hash);
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = SlotOf(hash, mask);
        for (; m_tags[i] != 0; i = (i + 1) & mask) {
            if (m_tags[i] != tag)
                continue;
            const Slot& slot = m_slots[i];
            if (slot.hash == hash && EqualFolded(items[slot.item - 1], word)) {
                m_recent = slot.item;
                return false;
            }
        }
        if ((m_count + 1) * 2 > m_slots.size()) {
            Grow(items);
            Place(added);
        } else {
            // The probe ended on the first empty slot of the run: where Place would put it.
            m_slots[i] = added;
            m_tags[i] = tag;
        }
    }
    ++m_count;
    m_recent = index + 1;
    return true;
}

void FoldedItemSet::Grow(const std::vector<std::string>&)
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    m_tags.assign(m_slots.size(), 0);
    for (const Slot& slot : old)
        if (slot.item != 0)
            Place(slot);
}

void PositionSet::Clear()
{
    m_slots.clear();
    m_negatives.clear();
    m_count = 0;
    m_max = -1;
    m_askedPosition = -1;
}

bool PositionSet::Contains(int position) const
{
    if (position < 0)
        return std::find(m_negatives.begin(), m_negatives.end(), position) != m_negatives.end();
    if (m_slots.empty() || position > m_max)
        return false;
    if (position == m_askedPosition)
        return m_askedAnswer;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(position);
    while (m_slots[i] != position && m_slots[i] >= 0)
        i = (i + 1) & mask;
    m_askedPosition = position;
    m_askedAnswer = m_slots[i] == position;
    return m_askedAnswer;
}

bool PositionSet::Insert(int position)
{
    if (position < 0) {
        if (Contains(position))
            return false;
        m_negatives.push_back(position);
        ++m_count;
        return true;
    }
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    m_askedPosition = -1;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(position);
    for (; m_slots[i] >= 0; i = (i + 1) & mask)
        if (m_slots[i] == position)
            return false;
    m_slots[i] = position;
    m_max = std::max(m_max, position);
    ++m_count;
    return true;
}

void PositionSet::Grow()
{
    std::vector<int> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, -1);
    const std::size_t mask = m_slots.size() - 1;
    for (const int position : old) {
        if (position < 0)
            continue;
        std::size_t i = SlotOf(position);
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = position;
    }
}
