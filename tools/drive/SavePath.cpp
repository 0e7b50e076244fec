/*
 * Reads and writes values in a save by a path, one step at a time: reading passes through
 * dictionaries and lists, writing through dictionaries only.
 */
#include "tools/drive/SavePath.h"

#include "engine/base/Text.h"

using namespace engine;

namespace drive {

Value valueAt(const Value& root, std::string_view path)
{
    const Value* value = &root;
    for (const std::string& step : split(path, "/")) {
        if (const Array* list = value->asArray())
            value = &list->get(parseInt(step));
        else
            value = value->asDictionary() ? &value->asDictionary()->get(step) : &nullValue();
    }
    return *value;
}

void setValueAt(Dictionary& root, std::string_view path, std::string_view value)
{
    const size_t slash = path.find('/');
    const std::string_view key = path.substr(0, slash);
    if (slash == std::string_view::npos) {
        // A value such as [1,2] becomes a list, while 12 stays a text.
        root.set(key, value.starts_with('{') || value.starts_with('[') ? json::parseValue(value, path) : Value(value));
        return;
    }
    // A list or a plain value on the way gives way to an empty dictionary.
    if (!root.get(key).asDictionary())
        root.set(key, makeRef<Dictionary>());
    setValueAt(*root.get(key).asDictionary(), path.substr(slash + 1), value);
}

std::string describe(const Value& value)
{
    return value.isNull() || value.asDictionary() || value.asArray() ? json::print(value) : value.toString();
}

} // namespace drive
