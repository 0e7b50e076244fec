/*
 * Implements typed reads and writes over a shared dictionary. The typed getters start from `get`,
 * which answers a null value when there is no dictionary, and the setters end in `set`, which then
 * does nothing. Integers and integer lists are written as text, so the two directions must agree
 * on the format.
 */
#include "core/Record.h"

#include "engine/base/Arithmetic.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace {
constexpr std::string_view kListSeparator = "#";
}

// The text is a view into the key's own digit buffer, which is why a key can't be copied. Twelve
// characters are enough: the longest int, -2147483648, takes eleven.
Record::Key::Key(int number) : m_text(m_digits, std::to_chars(m_digits, std::end(m_digits), number).ptr) {}

std::vector<std::string> Record::keys() const
{
    return m_dictionary ? m_dictionary->keys() : std::vector<std::string>();
}

const Value& Record::get(const Key& key) const { return m_dictionary ? m_dictionary->get(key) : nullValue(); }

int Record::getInt(const Key& key, int fallback) const
{
    const Value& value = get(key);
    // The fallback stands only for a missing value. A stored 0 is returned as 0.
    return value.isNull() ? fallback : value.asInt();
}

int64_t Record::getInt64(const Key& key, int64_t fallback) const
{
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asInt64();
}

float Record::getFloat(const Key& key, float fallback) const
{
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asFloat();
}

bool Record::getBool(const Key& key, bool fallback) const
{
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asBool();
}

std::string Record::getString(const Key& key, std::string_view fallback) const
{
    const Value& value = get(key);
    return value.isNull() ? std::string(fallback) : value.toString();
}

std::vector<int> Record::getIntList(const Key& key) const
{
    std::vector<int> numbers;
    // "3#7#12" becomes 3, 7, 12. `setIntList` joins with the same separator, so a list can be read
    // back.
    for (const std::string& piece : split(getString(key), kListSeparator))
        numbers.push_back(parseInt(piece));
    return numbers;
}

void Record::setInt(const Key& key, int64_t number) { set(key, std::to_string(number)); }

void Record::setIntList(const Key& key, const std::vector<int>& numbers)
{
    set(key, fmt::to_string(fmt::join(numbers, kListSeparator)));
}

void Record::set(const Key& key, Value value)
{
    if (m_dictionary)
        m_dictionary->set(key, std::move(value));
}

// A missing key counts as 0, so the first addition creates it.
void Record::addInt(const Key& key, int64_t amount) { setInt(key, saturatingAdd(getInt64(key), amount)); }

void Record::setDefault(const Key& key, int64_t number)
{
    // A key that holds 0 is present and isn't overwritten.
    if (!has(key))
        setInt(key, number);
}

void Record::remove(const Key& key)
{
    if (m_dictionary)
        m_dictionary->remove(key);
}

void Record::clear()
{
    if (m_dictionary)
        m_dictionary->clear();
}

Record Record::ensureRecord(const Key& key)
{
    // A value of another kind is replaced here and lost. On a view of nothing the write is
    // ignored, so the result is a view of nothing too.
    if (!getRecord(key))
        setRecord(key, create());
    return getRecord(key);
}

Array* Record::ensureArray(const Key& key)
{
    if (Array* array = getArray(key))
        return array;
    // The new array is stored before it is returned, so what the caller appends becomes part of
    // this dictionary.
    Array* array = Array::create();
    set(key, array);
    return array;
}
