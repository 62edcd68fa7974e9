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
    // The high bits of a Fibonacci product, so that hashes alike in their low bits spread apart.
    static std::size_t SlotOf(std::uint32_t hash, std::size_t mask)
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 11400714819323198485ull) >> 32) & mask;
    }
    // A slot's tag: a byte of its hash, never 0 (0 marks an empty slot).
    static std::uint8_t TagOf(std::uint32_t hash) { return static_cast<std::uint8_t>(hash >> 25 | 0x80); }
    void Grow(const std::vector<std::string>& items);
    void Place(Slot slot);
    // The tags beside the slots: a new word's probe reads them alone, a quarter of the memory, which
    // stays in cache where the slots of a long list would not.
    std::vector<std::uint8_t> m_tags;
    std::vector<Slot> m_slots;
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
