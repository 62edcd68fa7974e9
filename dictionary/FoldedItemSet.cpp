// The sets of the per-hit bookkeeping: open addressing with linear probing.
#include "dictionary/FoldedItemSet.h"

#include <algorithm>
#include <cstring>

namespace {

// Two duplicate checks: one finds list items by text with ASCII case ignored, the other finds
// integer positions. The text set stores only a hash and a one-based index per item, so the
// strings stay in the caller's list, and that same list must be passed to every call. A look-up
// tries the last item used, then the filter, then the waiting slots, and last the table. An
// insertion marks the filter at once but reaches the table later, in a batch or when the table
// grows.
unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Bytes outside A to Z must match exactly, accented or Tamil codes included. FoldWord has to fold
// the same letters, or equal words would get different hashes and never be compared here.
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
    m_filter.clear();
    m_waitingCount = 0;
    m_count = 0;
    m_recent = 0;
}

namespace {

// Eight bytes with the ASCII capitals made small: a byte gets 0x20 when its low seven bits lie in
// 'A'..'Z' and its high bit is clear.
std::uint64_t FoldWord(std::uint64_t x)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low = x & (0x7F * ones);
    // Each byte holds at most 127 here, so adding 63 (or 37 below) never carries into its
    // neighbour. For 'A', 65 + 63 = 128 sets the high bit, while 65 + 37 = 102 leaves it clear.
    // For '[', 91 + 37 = 128 marks it as past 'Z'.
    const std::uint64_t fromA = low + (0x80 - 'A') * ones;
    const std::uint64_t pastZ = low + (0x7F - 'Z') * ones;
    const std::uint64_t upper = fromA & ~pastZ & ~x & (0x80 * ones);
    // Shifting 0x80 right by two gives 0x20, the distance from a capital to its small letter: 0x41
    // becomes 0x61.
    return x | (upper >> 2);
}

} // namespace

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
        // The last one to seven bytes are padded with zeros. The length mixed into the starting
        // value keeps a short text apart from one that really ends in zero bytes.
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = (h ^ FoldWord(word)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    h *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::uint32_t>(h >> 32);
}

// False is certain, but true may come from bits that other hashes set. The filter must not be
// empty, because the index mask comes from its size; callers therefore test m_count first.
bool FoldedItemSet::MayHold(std::uint32_t hash) const
{
    const std::uint64_t h = static_cast<std::uint64_t>(hash) * 0x9FB21C651E98DF25ull;
    const std::uint64_t bits = (1ull << (h & 63)) | (1ull << ((h >> 6) & 63));
    return (m_filter[static_cast<std::size_t>(h >> 32) & (m_filter.size() - 1)] & bits) == bits;
}

void FoldedItemSet::Mark(std::uint32_t hash)
{
    const std::uint64_t h = static_cast<std::uint64_t>(hash) * 0x9FB21C651E98DF25ull;
    m_filter[static_cast<std::size_t>(h >> 32) & (m_filter.size() - 1)] |= (1ull << (h & 63)) | (1ull << ((h >> 6) & 63));
}

bool FoldedItemSet::Find(const std::vector<std::string>& items, std::string_view word, std::uint32_t hash) const
{
    if (!MayHold(hash))
        return false;
    for (std::size_t w = 0; w < m_waitingCount; ++w) {
        const Slot& slot = m_waiting[w];
        if (slot.hash == hash && EqualFolded(items[slot.item - 1], word)) {
            m_recent = slot.item;
            return true;
        }
    }
    const std::size_t mask = m_slots.size() - 1;
    // The probe ends at an empty slot, which exists because at most half the table is used.
    for (std::size_t i = SlotOf(hash, mask); m_slots[i].item != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && EqualFolded(items[slot.item - 1], word)) {
            m_recent = slot.item;
            return true;
        }
    }
    return false;
}

bool FoldedItemSet::Contains(const std::vector<std::string>& items, std::string_view word) const
{
    if (m_count == 0)
        return false;
    // The bound on m_recent matters after AddIfAbsent, which records an index before the caller
    // has appended the item.
    if (m_recent != 0 && m_recent <= items.size() && EqualFolded(items[m_recent - 1], word))
        return true;
    return Find(items, word, Hash(word));
}

void FoldedItemSet::Place(Slot slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(slot.hash, mask);
    while (m_slots[i].item != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

void FoldedItemSet::PlaceWaiting()
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t w = 0; w < m_waitingCount; ++w)
        __builtin_prefetch(&m_slots[SlotOf(m_waiting[w].hash, mask)], 1);
    for (std::size_t w = 0; w < m_waitingCount; ++w)
        Place(m_waiting[w]);
    m_waitingCount = 0;
}

void FoldedItemSet::Insert(Slot slot)
{
    // The table stays at most half full, counting the slots still waiting.
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    // Marking comes after Grow, which replaces the filter and gives the first insertion its 64
    // slots. The 33rd item makes 66 > 64 and doubles the table to 128.
    Mark(slot.hash);
    m_waiting[m_waitingCount++] = slot;
    if (m_waitingCount == kWaiting)
        PlaceWaiting();
    ++m_count;
    m_recent = slot.item;
}

void FoldedItemSet::Add(const std::vector<std::string>& items, std::size_t index)
{
    Insert({Hash(items[index]), static_cast<std::uint32_t>(index + 1)});
}

bool FoldedItemSet::AddIfAbsent(const std::vector<std::string>& items, std::string_view word, std::size_t index)
{
    if (m_recent != 0 && m_recent <= items.size() && EqualFolded(items[m_recent - 1], word))
        return false;
    const std::uint32_t hash = Hash(word);
    if (m_count != 0 && Find(items, word, hash))
        return false;
    // The hash used for the look-up is stored, so the new word is not read again.
    Insert({hash, static_cast<std::uint32_t>(index + 1)});
    return true;
}

void FoldedItemSet::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    // Two filter bits a slot: a word of 64 bits for each 32 slots.
    m_filter.assign(m_slots.size() / 32, 0);
    // In the old table's order the new places rise too (see SlotOf): the writes go front to back.
    for (const Slot& slot : old)
        if (slot.item != 0) {
            // The stored hash is enough to find the new place, so growing needs no access to the
            // item list.
            Place(slot);
            Mark(slot.hash);
        }
    // Waiting slots are not in the old table, so the loop above missed them, and the fresh filter
    // would report their words absent.
    for (std::size_t w = 0; w < m_waitingCount; ++w)
        Mark(m_waiting[w].hash);
    PlaceWaiting();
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
    // Negative positions have already returned, so the -1 that means no remembered question cannot
    // match here.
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
    // m_count includes the negatives kept aside, so they can only make the table grow earlier.
    // Growth also comes before the duplicate test, so a repeated position may enlarge the table.
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    // A remembered "absent" for this position would become wrong once it is stored.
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
    // SlotOf reads the size of m_slots, so the new table must be in place before the positions are
    // hashed again.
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
