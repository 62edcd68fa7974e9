// Sets for the per-hit bookkeeping of a search: a look-up or an insertion costs one hash and no
// allocation. FoldedItemSet holds the items of a list by their text with ASCII letters folded;
// PositionSet holds text-store positions (the recorded entries).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FoldedItemSet {
public:
    void Clear();
    // Whether an item of items equals word, ignoring the case of ASCII letters.
    bool Contains(const std::vector<std::string>& items, std::string_view word) const;
    // Adds item index of items (which must not be in the set yet).
    void Add(const std::vector<std::string>& items, std::size_t index);
    // Unless an item of items equals word (ignoring ASCII case), takes word as the item that will
    // stand at index (the caller appends it there next) and gives true: one hash and one probe.
    bool AddIfAbsent(const std::vector<std::string>& items, std::string_view word, std::size_t index);
    std::size_t Size() const { return m_count; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t item = 0; // item index + 1; 0 for an empty slot
    };
    static std::uint32_t Hash(std::string_view text);
    // The top bits of a Fibonacci product, so that hashes alike in their low bits spread apart. A
    // table twice the size takes one bit more: slot i's words go to slot 2i or 2i + 1, so growing
    // writes the new table front to back instead of at scattered places.
    static std::size_t SlotOf(std::uint32_t hash, std::size_t mask)
    {
        const int bits = __builtin_ctzll(static_cast<unsigned long long>(mask) + 1);
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 11400714819323198485ull) >> (64 - bits));
    }
    // Whether word is present: the waiting slots, then the table.
    bool Find(const std::vector<std::string>& items, std::string_view word, std::uint32_t hash) const;
    void Insert(Slot slot);
    void Grow();
    void Place(Slot slot);
    void PlaceWaiting();
    // Two bits of each hash in one word of the filter: a new word is told absent from this alone,
    // two bits a slot, a thirty-second of the table, small enough to stay in cache while a search
    // streams the store through it (the table's slots would cost a cache miss per new word).
    bool MayHold(std::uint32_t hash) const;
    void Mark(std::uint32_t hash);
    std::vector<std::uint64_t> m_filter;
    std::vector<Slot> m_slots;
    // Slots held back from the table and placed a batch at a time, their cache lines fetched
    // together rather than one miss after another.
    static constexpr std::size_t kWaiting = 32;
    Slot m_waiting[kWaiting];
    std::size_t m_waitingCount = 0;
    std::size_t m_count = 0;
    // The item last added or found (index + 1, 0 for none): hits in one entry ask for it again, and
    // it is compared before the table, whose slot would cost a cache miss in a long list.
    mutable std::size_t m_recent = 0;
};

class PositionSet {
public:
    void Clear();
    bool Contains(int position) const;
    // False when position was in the set already.
    bool Insert(int position);
    std::size_t Size() const { return m_count; }

private:
    // The largest position held (-1 for none): a search meets its entries in store order, so a hit
    // past the table asks for a position above every recorded one, answered without the table.
    int m_max = -1;
    // Fibonacci hashing: the high bits of the product spread nearby positions apart.
    std::size_t SlotOf(int position) const
    {
        const std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(position)) * 11400714819323198485ull;
        return static_cast<std::size_t>(h >> 32) & (m_slots.size() - 1);
    }
    void Grow();
    std::vector<int> m_slots;     // -1 for an empty slot
    std::vector<int> m_negatives; // a negative position (no entry) is kept aside
    std::size_t m_count = 0;
    // The last position asked for and the answer, until the set changes: hits in one entry ask the
    // same, and the slot would cost a cache miss.
    mutable int m_askedPosition = -1;
    mutable bool m_askedAnswer = false;
};
