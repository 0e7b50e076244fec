/*
 * Wraps a vector of Value in a shared Object and makes indexed access forgiving. Reads, writes and
 * removals go through one range check, while insertion moves its index to the nearest end.
 */
#pragma once

#include "engine/base/Value.h"

#include <vector>

namespace engine {

/// A list of values, shared by reference and changed in place. An index outside it reads null and changes nothing.
class Array : public Object {
public:
    // The qualifier is needed: a plain create would name this function.
    static Array* create() { return engine::create<Array>(); }

    int size() const { return static_cast<int>(m_values.size()); }
    bool empty() const { return m_values.empty(); }
    // The reference into the list lasts only until the list next grows, shrinks or is replaced at
    // that index.
    const Value& get(int index) const { return has(index) ? m_values[index] : nullValue(); }

    void add(Value value) { m_values.push_back(std::move(value)); }
    // With two values, index -3 inserts at the front and 99 at the back.
    void insert(int index, Value value) { m_values.insert(begin() + std::clamp(index, 0, size()), std::move(value)); }
    void set(int index, Value value)
    {
        if (has(index))
            m_values[index] = std::move(value);
    }
    void remove(int index)
    {
        if (has(index))
            m_values.erase(begin() + index);
    }
    void clear() { m_values.clear(); }

    std::vector<Value>::iterator begin() { return m_values.begin(); }
    std::vector<Value>::iterator end() { return m_values.end(); }
    std::vector<Value>::const_iterator begin() const { return m_values.begin(); }
    std::vector<Value>::const_iterator end() const { return m_values.end(); }

private:
    // Tests for negatives first, since the vector would read -1 as a huge unsigned index.
    bool has(int index) const { return index >= 0 && index < size(); }

    std::vector<Value> m_values;
};

} // namespace engine
