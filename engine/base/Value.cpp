/*
 * Turns a tagged variant into the kind that a caller asks for. Numeric reads run down a chain:
 * asInt narrows asInt64, which falls back on asDouble, where flags and the wrong kinds end. asBool
 * and toString build on the same reads.
 */
#include "engine/base/Value.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace engine {

Value::Value(Dictionary* dictionary)
{
    // Null leaves the variant in its first state, so isNull() holds and no empty handle is stored.
    if (dictionary)
        m_data.emplace<Ref<Dictionary>>(dictionary);
}

Value::Value(Array* array)
{
    if (array)
        m_data.emplace<Ref<Array>>(array);
}

Value::Value(Object* object)
{
    if (object)
        m_data.emplace<Ref<Object>>(object);
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped before it is narrowed: 3000000000 gives 2147483647 instead of wrapping round.
    return static_cast<int>(std::clamp<int64_t>(asInt64(), Limits::min(), Limits::max()));
}

int64_t Value::asInt64() const
{
    // Texts and integers skip the double, which cannot hold every whole number above 2^53.
    if (const auto* text = std::get_if<std::string>(&m_data))
        return parseInt64(*text);
    if (const auto* number = std::get_if<int64_t>(&m_data))
        return *number;
    // 2.9 gives 2, -2.9 gives -2 and a true flag 1.
    return saturate<int64_t>(asDouble());
}

double Value::asDouble() const
{
    if (const auto* text = std::get_if<std::string>(&m_data))
        return parseDouble(*text);
    if (const auto* number = std::get_if<double>(&m_data))
        return *number;
    if (const auto* number = std::get_if<int64_t>(&m_data))
        return static_cast<double>(*number);
    return isBool() && std::get<bool>(m_data) ? 1 : 0;
}

bool Value::asBool() const
{
    // Only these exact spellings are false: the text "0.0" is true, though the number 0.0 is
    // false.
    if (const auto* text = std::get_if<std::string>(&m_data))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

const std::string& Value::asString() const
{
    const auto* text = std::get_if<std::string>(&m_data);
    return text ? *text : immortal<const std::string>();
}

std::string Value::toString() const
{
    // Integers go first, because isNumber() accepts them too and would write them by way of a
    // double.
    if (isInteger())
        return std::to_string(asInt64());
    if (isNumber())
        return fmt::to_string(asDouble());
    if (isBool())
        return fmt::to_string(asBool());
    return asString();
}

Vec2 Value::asPoint() const { return is<Vec2>() ? std::get<Vec2>(m_data) : Vec2{}; }

Dictionary* Value::asDictionary() const
{
    return is<Ref<Dictionary>>() ? std::get<Ref<Dictionary>>(m_data).get() : nullptr;
}

Array* Value::asArray() const { return is<Ref<Array>>() ? std::get<Ref<Array>>(m_data).get() : nullptr; }

Object* Value::object() const { return is<Ref<Object>>() ? std::get<Ref<Object>>(m_data).get() : nullptr; }

Value Value::deepCopy() const
{
    // Recurses into every nested container, so the data must hold no cycle. A dictionary that
    // occurs twice comes out as two copies.
    if (const Dictionary* dictionary = asDictionary()) {
        const auto copy = makeRef<Dictionary>();
        for (const auto& [key, value] : *dictionary)
            copy->set(key, value.deepCopy());
        return copy;
    }
    if (const Array* array = asArray()) {
        const auto copy = makeRef<Array>();
        for (const Value& value : *array)
            copy->add(value.deepCopy());
        return copy;
    }
    // Any other object stays shared, as only its handle is copied.
    return *this;
}

const Value& nullValue() { return immortal<const Value>(); }

} // namespace engine
