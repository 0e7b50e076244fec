#include "engine/base/Json.h"

#include "engine/base/Log.h"

#include <cjson/cJSON.h>

#include <charconv>
#include <memory>

namespace engine::json {

namespace {
using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

/// cJSON keeps every number as a double, which loses the low digits of a large one. So the reader walks the text's
/// number literals in step with the tree, and takes whole numbers from there.
class Reader {
public:
    explicit Reader(std::string_view text) : m_unread(text) {}

    Value read(const cJSON& item)
    {
        if (cJSON_IsString(&item))
            return item.valuestring;
        if (cJSON_IsBool(&item))
            return cJSON_IsTrue(&item) != 0;
        if (cJSON_IsNumber(&item))
            return readNumber(item.valuedouble);
        if (cJSON_IsArray(&item)) {
            const auto array = makeRef<Array>();
            for (const cJSON* child = item.child; child; child = child->next)
                array->add(read(*child));
            return array;
        }
        if (cJSON_IsObject(&item)) {
            const auto dictionary = makeRef<Dictionary>();
            for (const cJSON* child = item.child; child; child = child->next)
                dictionary->set(child->string, read(*child));
            return dictionary;
        }
        return {};
    }

private:
    Value readNumber(double approximation)
    {
        const std::string_view literal = takeNumberLiteral();
        int64_t whole = 0;
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), whole);
        if (error == std::errc() && end == literal.data() + literal.size())
            return whole;
        return approximation;
    }

    std::string_view takeNumberLiteral()
    {
        size_t start = 0;
        for (bool quoted = false; start < m_unread.size(); ++start) {
            const char c = m_unread[start];
            if (c == '\\')
                ++start;
            else if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '-' || (c >= '0' && c <= '9')))
                break;
        }
        m_unread.remove_prefix(std::min(start, m_unread.size()));
        const std::string_view literal = m_unread.substr(0, m_unread.find_first_not_of("+-.0123456789Ee"));
        m_unread.remove_prefix(literal.size());
        return literal;
    }

    std::string_view m_unread;
};

cJSON* toTree(const Value& value)
{
    if (value.isString())
        return cJSON_CreateString(value.asString().c_str());
    if (value.isBool())
        return cJSON_CreateBool(value.asBool());
    if (value.isInteger())
        return cJSON_CreateRaw(value.toString().c_str());
    if (value.isNumber())
        return cJSON_CreateNumber(value.asDouble());
    if (const Array* array = value.asArray()) {
        cJSON* item = cJSON_CreateArray();
        for (const Value& element : *array)
            cJSON_AddItemToArray(item, toTree(element));
        return item;
    }
    if (const Dictionary* dictionary = value.asDictionary()) {
        cJSON* item = cJSON_CreateObject();
        for (const auto& [key, member] : *dictionary)
            cJSON_AddItemToObjectCS(item, key.c_str(), toTree(member));
        return item;
    }
    return cJSON_CreateNull();
}
} // namespace

Value parseValue(std::string_view text, std::string_view source)
{
    const char* end = nullptr;
    const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), cJSON_Delete);
    constexpr std::string_view kBlanks(" \t\r\n\0", 5);
    if (tree && text.find_first_not_of(kBlanks, end - text.data()) == std::string_view::npos)
        return Reader(text).read(*tree);
    if (!source.empty())
        log::warning("{} is not valid JSON", source);
    return {};
}

Ref<Dictionary> parse(std::string_view text, std::string_view source)
{
    const Value root = parseValue(text, source);
    if (!root.isNull() && !root.asDictionary() && !source.empty())
        log::warning("{} is not a JSON object", source);
    return root.asDictionary();
}

std::string print(const Value& value)
{
    const Tree tree(toTree(value), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()), cJSON_free);
    return text ? text.get() : "";
}

} // namespace engine::json
