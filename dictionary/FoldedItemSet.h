// A set over the items of a list, by their text with ASCII letters folded: a look-up or an insertion
// per search hit costs one hash of the word and no allocation.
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
    std::size_t Size() const { return m_count; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t item = 0; // item index + 1; 0 for an empty slot
    };
    static std::uint32_t Hash(std::string_view text);
    void Grow(const std::vector<std::string>& items);
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};
