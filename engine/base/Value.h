#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Array;
class Dictionary;

/// One value of a dictionary, an array or a notification. Texts and numbers are copied; dictionaries, arrays and
/// other objects are shared. A read of the wrong kind gives null, 0 or the empty text.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T flag) : m_data(flag)
    {
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number) : m_data(static_cast<int64_t>(number)) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(Vec2 point) : m_data(point) {}
    Value(Dictionary* dictionary);
    Value(Array* array);
    Value(Object* object);
    template <class T>
    Value(const Ref<T>& handle) : Value(handle.get())
    {
    }

    bool isNull() const { return is<std::monostate>(); }
    bool isBool() const { return is<bool>(); }
    bool isInteger() const { return is<int64_t>(); }
    bool isNumber() const { return is<int64_t>() || is<double>(); }
    bool isString() const { return is<std::string>(); }

    /// Numbers are also read from flags and from texts, as `parseInt` reads them.
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }

    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;

    /// Only a text has one; see `toString`.
    const std::string& asString() const;

    /// A text as it is, a number or flag written out, anything else empty.
    std::string toString() const;

    Vec2 asPoint() const;
    Dictionary* asDictionary() const;
    Array* asArray() const;
    template <class T>
    T* asObject() const
    {
        return dynamic_cast<T*>(object());
    }

    /// A copy that shares no dictionary or array with this value.
    Value deepCopy() const;

private:
    template <class T>
    bool is() const
    {
        return std::holds_alternative<T>(m_data);
    }
    Object* object() const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Ref<Dictionary>, Ref<Array>, Ref<Object>>
        m_data;
};

/// What a look-up answers when it finds nothing.
const Value& nullValue();

} // namespace engine
