#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pack {

struct SceneNode {
    using Numbers = std::vector<double>;

    std::string kind;
    std::map<std::string, std::variant<std::string, Numbers>> properties;
    std::vector<SceneNode> children;
};

/// The bytes of a ".ccbi" file:
///
///     file      "PLSC" 1, list of strings, list of texts (the sheets), node
///     node      text (its kind), list of properties, list of nodes
///     property  text (its name), list of numbers, and a text if that list is empty
///
/// A list or a string is a count and then its items or bytes; a text is an index into the strings. Counts and indices
/// take seven bits a byte, lowest first. So does a number, as ten-thousandths with the sign in the lowest bit.
std::string writeScene(const std::vector<std::string>& sheets, const SceneNode& root);

} // namespace pack
