#pragma once

#include "engine/scene/Node.h"

#include <iosfwd>
#include <optional>

/// Finds on the screen what a script names.
namespace drive {

/// The front-most node that the player can see under that member, handler, class or node name; null when there is
/// none. "a/b" is a `b` somewhere inside an `a`, and "a@3" an `a` with the tag 3.
engine::Node* findShown(std::string_view target);

/// Where a finger must come down for a target: "X,Y", a name as above, or "object:TYPE" on the farm, which is scrolled
/// into view.
std::optional<engine::Vec2> locate(std::string_view target);

/// The middle of what is in the window of the node.
engine::Vec2 middleOf(const engine::Node& node);

/// Every node of the running scene that the player can see, from front to back.
std::vector<engine::Node*> shownNodes();

/// The texts of the labels that the player can see at and below the node, in drawing order.
std::vector<std::string> textsOf(engine::Node& node);

std::string classNameOf(const engine::Node& node);
int countNodes(const engine::Node& node);

/// One line for each node that is not hidden, indented by depth.
void printTree(std::ostream& out, const engine::Node& node, int depth = 0);

} // namespace drive
