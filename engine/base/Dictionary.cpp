/*
 * Stores entries in a vector in insertion order and finds them by linear scan while there are at
 * most 12, then through an open-addressing table of indices. After each change the table is either
 * empty or holds every entry, at most half full, so a probe always meets a free slot.
 */
#include "engine/base/Dictionary.h"

#include <bit>

namespace engine {

namespace {
constexpr size_t kMostEntriesWithoutSlots = 12;
}

const Value& Dictionary::get(std::string_view key) const
{
    const int index = indexOf(key);
    return index == kAbsent ? nullValue() : m_entries[index].value;
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        keys.push_back(entry.key);
    return keys;
}

void Dictionary::set(std::string_view key, Value value)
{
    if (const int index = indexOf(key); index != kAbsent) {
        m_entries[index].value = std::move(value);
        return;
    }
    m_entries.push_back({std::string(key), std::move(value)});
    // Without a table this always holds, so rebuildSlots decides whether one is due. The 13th
    // entry makes 64 slots, and the 33rd makes 128.
    if (m_entries.size() * 2 > m_slots.size())
        rebuildSlots();
    else
        m_slots[slotOf(m_entries.back().key)] = size() - 1;
}

void Dictionary::remove(std::string_view key)
{
    if (const int index = indexOf(key); index != kAbsent) {
        m_entries.erase(m_entries.begin() + index);
        // Erasing shifts every later entry down by one, so the stored indices are all renumbered.
        rebuildSlots();
    }
}

void Dictionary::clear()
{
    m_entries.clear();
    m_slots.clear();
}

int Dictionary::indexOf(std::string_view key) const
{
    if (!m_slots.empty())
        return m_slots[slotOf(key)];
    for (int i = 0; i < size(); ++i) {
        if (m_entries[i].key == key)
            return i;
    }
    return kAbsent;
}

// Gives the slot that holds the key, or the free one where it belongs. The table must not be
// empty, and its size must be a power of two for the mask to work.
size_t Dictionary::slotOf(std::string_view key) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (m_slots[slot] != kAbsent && m_entries[m_slots[slot]].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

void Dictionary::rebuildSlots()
{
    m_slots.clear();
    if (m_entries.size() <= kMostEntriesWithoutSlots)
        return;
    m_slots.resize(std::bit_ceil(m_entries.size() * 3), kAbsent);
    for (int i = 0; i < size(); ++i)
        m_slots[slotOf(m_entries[i].key)] = i;
}

} // namespace engine
