#pragma once

#include "engine/base/Value.h"

#include <vector>

namespace engine {

/// Values by name, in the order in which the names were first set. It is shared by reference and changed in place.
/// Adding or removing a name ends any loop over it, and any reference to one of its values.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    static Dictionary* create() { return engine::create<Dictionary>(); }

    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    bool has(std::string_view key) const { return indexOf(key) != kAbsent; }

    /// Null when there is no such key.
    const Value& get(std::string_view key) const;
    std::vector<std::string> keys() const;

    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    void clear();

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    static constexpr int kAbsent = -1;

    int indexOf(std::string_view key) const;
    size_t slotOf(std::string_view key) const;
    void rebuildSlots();

    std::vector<Entry> m_entries;
    std::vector<int> m_slots; ///< A hash table of indices into the entries; small dictionaries go without.
};

} // namespace engine
