#pragma once

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneData.h"

namespace engine {

/// Makes a node of one kind, with its size and whatever is special to the kind. Its place, colour, names and children
/// are the reader's business.
using NodeMaker = std::function<Node*(const NodeData& data, Size parentSize)>;

/// Lets scene files hold a kind of node that the engine does not know.
void registerNodeKind(std::string_view kind, NodeMaker maker);

/// Null for an unknown kind.
Node* makeNode(const NodeData& data, Size parentSize);

} // namespace engine
