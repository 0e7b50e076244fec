/*
 * Builds the child nodes that an animation file describes and keeps the tables that find them by
 * id or name. useAnimFile and replaceWithAnimData both lead to showFile, which leaves the old
 * file, registers with the new one and rebuilds the children. The other methods adjust this one
 * node without touching the shared file: they swap children, release properties from the animation
 * and override skin variables. NEAnimData reads those overrides back through findSkinFrame.
 */
#include "ui/neanim/NEAnimNode.h"

#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimFileData.h"
#include "ui/neanim/NEAnimManager.h"

using namespace engine;

namespace neanim {

namespace {
enum NodeType { kLastSpriteType = 2, kLabelType = 3, kNestedType = 5, kNineSliceType = 6 };

/// A file that nests itself, or chains its nodes without end, would otherwise overflow the stack.
constexpr int kDeepestNode = 64;

// Types 0 to 2 are all sprites. Any other unlisted type, such as 4 or a negative one, gives null,
// and createNodeStructure then skips the record.
Node* createNodeOfType(int type)
{
    switch (type) {
    case kLabelType: return Label::create("", "");
    case kNestedType: return NEAnimNode::create();
    case kNineSliceType: return create<NineSliceSprite>();
    default: return type >= 0 && type <= kLastSpriteType ? create<Sprite>() : nullptr;
    }
}

// Counts on through the ancestors of the animation node itself, so files nested in an attached
// tree share one depth limit.
int depthOf(const Node* node)
{
    int depth = 0;
    while ((node = node->getParent()))
        ++depth;
    return depth;
}
} // namespace

NEAnimNode* NEAnimNode::createNodeFromFile(std::string_view file)
{
    NEAnimNode* node = create();
    node->useAnimFile(file);
    return node;
}

NEAnimNode::NEAnimNode() = default;

NEAnimNode::~NEAnimNode()
{
    // The file holds plain pointers to its nodes, so one that stayed registered would be called by
    // changeToAnimData after its death.
    if (fileData)
        fileData->unregistAnimNode(this);
}

void NEAnimNode::onEnter() { scheduleUpdate(); }

void NEAnimNode::onExit()
{
    // The listener does not survive leaving the scene and has to be set again after the node
    // returns.
    listener = nullptr;
    unscheduleUpdate();
}

void NEAnimNode::useAnimFile(std::string_view file)
{
    // Naming the file already shown changes nothing, so its children and its current animation
    // stay.
    if (!fileData || fileData->getFileName() != file)
        showFile(NEAnimManager::sharedManager()->getSharedDataForFile(file));
}

// Unlike useAnimFile it does not compare names, because a reloaded file comes back as new data
// under the same name. The node is left paused.
void NEAnimNode::replaceWithAnimData(NEAnimFileData* data)
{
    paused = true;
    showFile(data);
}

void NEAnimNode::showFile(NEAnimFileData* data)
{
    // Runs while fileData is still the old file, to which the current animation belongs.
    unloadCurrentAnimation();
    if (fileData) {
        fileData->unregistAnimNode(this);
        // Pointers into the old file's keys and strings may still be in use further up the call
        // stack, so it is kept until the frame ends.
        keepUntilFrameEnd(fileData);
    }
    fileData = data;
    fileData->registAnimNode(this);
    loadFileData();
}

void NEAnimNode::loadFileData()
{
    destroyNodeStructure();
    createNodeStructure();
}

void NEAnimNode::createNodeStructure()
{
    for (const NEAnimFileData::NodeRecord& record : fileData->getDataNodeStructure()) {
        if (!record.name.empty())
            idsByName[record.name] = record.id;
        Node* node = createNodeOfType(record.type);
        // A skipped node takes its descendants with it, since their parent is then not found. Its
        // name stays in idsByName, but getNodeByName gives null for it.
        if (!node)
            continue;
        // The root record stands for this node itself. Its part holds nothing, which keeps
        // destroyNodeStructure from removing this node from its own parent.
        if (record.parentId == kNoId) {
            nodesById[record.id] = {.node = this};
        } else if (Node* parent = getNodeByNodeID(record.parentId); parent && depthOf(parent) < kDeepestNode) {
            parent->addChild(node, 0);
            nodesById[record.id] = {node, node};
        }
    }
}

void NEAnimNode::destroyNodeStructure()
{
    // The overrides are filed under the variable ids of the old file, which may mean something
    // else in the next.
    variableOverrides.clear();
    idsByName.clear();
    // The table is emptied before any child is removed, so a lookup made during the removal finds
    // no outgoing node.
    for (const auto& [id, part] : std::exchange(nodesById, {})) {
        if (part.held)
            part.held->removeFromParent();
    }
}

void NEAnimNode::setCallback(std::string_view name, const Callback& callback)
{
    // An existing entry is kept and assigned to, so setting a name again replaces its callback.
    callbacks.try_emplace(std::string(name), this).first->second = callback;
}

Node* NEAnimNode::getNodeByNodeID(int id) const
{
    const auto found = nodesById.find(id);
    return found == nodesById.end() ? nullptr : found->second.node;
}

Node* NEAnimNode::getNodeByName(std::string_view name) const
{
    const auto found = idsByName.find(name);
    return found == idsByName.end() ? nullptr : getNodeByNodeID(found->second);
}

int NEAnimNode::getNodeIDByNode(const Node* node) const
{
    const auto found = std::ranges::find(nodesById, node, [](const auto& entry) { return entry.second.node; });
    // Emptied parts hold a null node, so a search for null could match one; the test of `node`
    // rules that out.
    return node && found != nodesById.end() ? found->first : kNoId;
}

void NEAnimNode::replaceNode(std::string_view name, Node* replacement)
{
    Node* old = getNodeByName(name);
    if (!old || old == this || !old->getParent() || !replacement)
        return;
    Node* parent = old->getParent();
    // The descendants go with the old node, so their parts are emptied while its children can
    // still be walked.
    removeNodeRecursively(old);
    old->removeFromParent();
    parent->addChild(replacement);
    // The old node's part is still untouched, so its id can be found. Only the two pointers
    // change, and properties released for the old node stay released for the replacement.
    Part& part = nodesById[getNodeIDByNode(old)];
    part.node = part.held = replacement;
}

void NEAnimNode::removeNodeRecursively(const Node* node)
{
    for (const Node* child : node->getChildren()) {
        // The part is emptied, not erased: a cursor may point at it.
        if (const int id = getNodeIDByNode(child); id != kNoId)
            nodesById[id] = {};
        removeNodeRecursively(child);
    }
}

void NEAnimNode::setReleased(std::string_view name, NEPropertyType code, bool released)
{
    const int id = getNodeIDByNode(getNodeByName(name));
    if (id == kNoId)
        return;
    // The flag for the whole node is separate from those of single properties. Release kPosition,
    // then everything, then take everything back, and kPosition is still released.
    if (code == kEveryProperty)
        nodesById[id].allReleased = released;
    else
        nodesById[id].released[code] = released;
}

bool NEAnimNode::isPropertyInControl(int id, NEPropertyType code) const
{
    const auto found = nodesById.find(id);
    // A node without a part has released nothing, so it counts as controlled.
    if (found == nodesById.end())
        return true;
    return !found->second.allReleased && (code == kEveryProperty || !found->second.released[code]);
}

int NEAnimNode::getXidLink(int imageId) const
{
    const auto found = imageRemap.find(imageId);
    return found == imageRemap.end() ? kNoId : found->second;
}

void NEAnimNode::useSkin(std::string_view name)
{
    // With the name cleared, findSkinFrame answers null and the keys' own values apply.
    if (!fileData || !fileData->isSkinExist(name)) {
        currentSkinName.clear();
        return;
    }
    currentSkinName = name;
    // Skin keys are left out: it may be one of them that has brought us here.
    if (currentAnimation)
        jumpTo(static_cast<int>(position), false);
}

// Gives a copy that belongs to this node, made from the shared variable on the first call and
// returned again later, so that changes do not reach other nodes. A variable the skin lacks starts
// as a blank frame. The pointer ends with removeVariableKeyframe or a change of file.
NEFrame* NEAnimNode::getVariableKeyframe(std::string_view skin, std::string_view variableName)
{
    if (!fileData || !fileData->isSkinExist(skin) || !fileData->isVariableExist(variableName))
        return nullptr;
    const int id = fileData->getVariableID(variableName);
    const NEFrame* shared = fileData->getVariableFrame(skin, id);
    return &variableOverrides[std::string(skin)].try_emplace(id, shared ? *shared : NEFrame()).first->second;
}

void NEAnimNode::removeVariableKeyframe(std::string_view skin, std::string_view variableName)
{
    // Copies are made only with a file present, so fileData is set whenever one is found. Without
    // its copy, the variable has the shared value again.
    if (const auto copies = variableOverrides.find(skin); copies != variableOverrides.end())
        copies->second.erase(fileData->getVariableID(variableName));
}

const NEFrame* NEAnimNode::getVariableKeyframe(int variableId) const
{
    const auto copies = variableOverrides.find(currentSkinName);
    if (copies == variableOverrides.end())
        return nullptr;
    const auto copy = copies->second.find(variableId);
    return copy == copies->second.end() ? nullptr : &copy->second;
}

const NEFrame* NEAnimNode::findSkinFrame(int variableId) const
{
    if (currentSkinName.empty())
        return nullptr;
    const NEFrame* own = getVariableKeyframe(variableId);
    // The node's own copy wins over the shared value. useSkin sets a skin name only when there is
    // a file, so fileData is not tested here.
    return own ? own : fileData->getVariableFrame(currentSkinName, variableId);
}

} // namespace neanim
