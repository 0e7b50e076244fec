#pragma once

#include "tools/pack/base/Colour.h"
#include "tools/pack/base/SourceError.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pack {

/// An element of an XML source. The readers without a fallback require the attribute, and all of them fail with the
/// element's file and line on a value of the wrong kind.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The text directly inside, trimmed, and the line on which it starts.
    std::string text;
    int textLine = 0;
    Location where;

    /// Reads a document without touching the network or any other file.
    static Element parse(std::string_view xml, const std::string& file);

    const std::string* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    const std::string& get(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    int integer(std::string_view attribute) const;
    int integer(std::string_view attribute, int fallback) const;
    /// Numbers apart by spaces or commas; none when the attribute is absent.
    std::vector<double> numbers(std::string_view attribute) const;
    /// "yes", "true" or "1"; "no", "false" or "0".
    bool flag(std::string_view attribute, bool fallback = false) const;
    Colour colour(std::string_view attribute, Colour fallback) const;

    void set(std::string_view attribute, std::string value);
    void remove(std::string_view attribute);

    /// Fails on any other attribute, which catches misspellings.
    void allowOnly(std::initializer_list<std::string_view> known) const;

    std::string toXml() const;
};

} // namespace pack
