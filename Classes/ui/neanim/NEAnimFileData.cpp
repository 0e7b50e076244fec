/*
 * Reads an XML animation file into tables of strings, images, variables, skins, nodes and
 * animations, and answers lookups in them. initWithFile hands the document to parseXMLContent,
 * which sends each entry to parseEntry by the name of its section, and animations go on to
 * parseAnimation. Default keys are added only after the whole file is read. Nodes that show the
 * file register themselves here, and changeToAnimData uses that set to move them to other data.
 */
#include "ui/neanim/NEAnimFileData.h"

#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/Files.h"
#include "engine/resources/Xml.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace neanim {

namespace {
constexpr int kRootId = 0;

/// Each node of each animation gets a dozen default keys, so a small hostile file could otherwise ask for gigabytes.
constexpr size_t kMostAnimatedNodes = 20'000;

// The key type is left open so that the maps by name, which use std::less<>, can be searched with
// a string_view without building a string. The result points into the map and ends with its entry.
template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

NEFrame parseChange(XmlElement element)
{
    NEFrame frame{.changeType = NEEaseType{getIntegerFromXML(element, "changeType")},
                  .changeClass = NEEaseClass{getIntegerFromXML(element, "changeClass")}};
    // The values are separated by '|'; an empty one still takes its place, as 0.
    std::string_view numbers = element.get("data");
    // Numbers beyond the size of `values` are ignored, and places without a number keep their
    // initial value.
    for (size_t count = 0; !numbers.empty() && count < frame.values.size(); ++count) {
        const size_t end = std::min(numbers.find('|'), numbers.size());
        frame.values[count] = static_cast<float>(parseDouble(numbers.substr(0, end)));
        // For "1|2" the first round drops "1|" and the second drops "2". The last number has no
        // '|' after it, so the cut is held to the size, because remove_prefix must not go past the
        // end.
        numbers.remove_prefix(std::min(end + 1, numbers.size()));
    }
    return frame;
}

NEAnimData::Keys parseKeys(XmlElement property)
{
    NEAnimData::Keys keys;
    for (const XmlElement element : property.children()) {
        NEFrame& key = keys.emplace_back(parseChange(element));
        key.index = getIntegerFromXML(element, "index");
        key.ref = getIntegerFromXML(element, "ref");
    }
    return keys;
}
} // namespace

int getIntegerFromXML(XmlElement element, std::string_view attribute) { return element.getInt(attribute, -1); }

std::string getStringFromXML(XmlElement element, std::string_view attribute)
{
    return std::string(element.get(attribute));
}

bool isFileExist(std::string_view path) { return files().exists(path); }

NEAnimFileData* NEAnimFileData::createFromFile(std::string_view path)
{
    auto* data = create<NEAnimFileData>();
    data->initWithFile(path);
    return data;
}

void NEAnimFileData::initWithFile(std::string_view path)
{
    // Set before reading, so that parseXMLContent can name the file in its report and an
    // unreadable file still has its name.
    fileName = path;
    if (const std::optional<XmlDocument> document = readXml(path))
        parseXMLContent(document->root());
}

void NEAnimFileData::parseXMLContent(XmlElement root)
{
    for (const XmlElement section : root.children()) {
        for (const XmlElement entry : section.children())
            parseEntry(section.name(), entry);
    }
    // Tested before any default keys are made, as those are what costs memory. 100 animations of
    // 200 nodes just pass; 201 nodes would not. Only the animations are dropped; nodes, skins and
    // strings stay.
    if (animations.size() * nodeOrder.size() > kMostAnimatedNodes) {
        diagnostics::reportBadResource(fileName, "too many nodes and animations");
        animations.clear();
    }
    // A second pass, because an animation may stand in the file before the nodes that need its
    // default keys.
    for (const auto& [name, animation] : animations) {
        for (const int nodeId : nodeOrder)
            animation->addDefaultKeys(nodeId);
    }
}

// Entries of an unknown section are ignored. In the tables by id or name, a later entry replaces
// an earlier one with the same key.
void NEAnimFileData::parseEntry(std::string_view section, XmlElement entry)
{
    const auto integer = [&](std::string_view attribute) { return getIntegerFromXML(entry, attribute); };
    const auto text = [&](std::string_view attribute) { return getStringFromXML(entry, attribute); };

    if (section == "StringCache") {
        stringCache[integer("SID")] = text("String");
    } else if (section == "xidLinks") {
        xidLinks[integer("XID")] = integer("SID");
    } else if (section == "Variables") {
        variables[text("name")] = integer("VID");
    } else if (section == "Skins") {
        // The skin is entered together with its first variable, so a skin without variables does
        // not exist for isSkinExist.
        for (const XmlElement variable : entry.children())
            skins[text("name")][getIntegerFromXML(variable, "VID")] = parseChange(variable);
    } else if (section == "NodeStructure") {
        // The file's order is kept and matters: NEAnimNode::createNodeStructure finds a parent
        // only if it was listed before its children.
        nodeStructure.push_back({integer("From"), integer("To"), integer("Type"), text("Name")});
        nodeOrder.push_back(integer("To"));
    } else if (section == "Animations") {
        parseAnimation(entry);
    }
}

void NEAnimFileData::parseAnimation(XmlElement element)
{
    const auto animation = makeRef<NEAnimData>();
    for (const XmlElement texture : element.child("TextureFiles").children()) {
        if (!texture.get("FileName").empty())
            animation->textureFiles.push_back(getStringFromXML(texture, "FileName"));
    }
    for (const XmlElement node : element.child("Keyframes").children()) {
        for (const XmlElement property : node.children()) {
            const NEPropertyType code{getIntegerFromXML(property, "Type")};
            animation->setKeys(getIntegerFromXML(node, "NodeID"), code, parseKeys(property));
        }
    }

    // The root's tracks carry the settings of the whole animation. Default keys are not there yet,
    // but getFrame falls back to the same defaults, so a file that gives neither value has 60
    // frames at 30 a second.
    const auto ofRoot = [&](NEPropertyType code) { return NEAnimData::getInt(animation->getFrame(kRootId, code)); };
    // The name is resolved at once, so the string table has to come before the animations in the
    // file. An animation whose name is not found is discarded.
    const std::string* name = getStringByID(ofRoot(kAnimationName));
    if (!name)
        return;
    animation->name = *name;
    animation->frameCount = std::max(ofRoot(kFrameCount), 0);
    // At least 1, since the next line divides by it: a rate of 0 becomes 1, and a frame lasts a
    // second.
    animation->fps = std::max(ofRoot(kFramesPerSecond), 1);
    animation->secondsPerFrame = 1 / static_cast<float>(animation->fps);
    animation->loop = NEAnimData::getBool(animation->getFrame(kRootId, kLoop));
    animations[*name] = animation;
}

std::vector<std::string> NEAnimFileData::getAnimationNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : animations)
        names.push_back(entry.first);
    return names;
}

NEAnimData* NEAnimFileData::getAnimData(std::string_view name) const
{
    const auto* animation = lookUp(animations, name);
    return animation ? animation->get() : nullptr;
}

const std::string* NEAnimFileData::getStringByID(int stringId) const
{
    // kNoId counts as no string even if the table has an entry under it.
    return stringId == kNoId ? nullptr : lookUp(stringCache, stringId);
}

int NEAnimFileData::getIDByString(std::string_view text) const
{
    // The map runs in rising order of id, so of several equal strings the one with the lowest id
    // is found.
    const auto found = std::ranges::find_if(stringCache, [&](const auto& entry) { return entry.second == text; });
    return found == stringCache.end() ? kNoId : found->first;
}

SpriteFrame* NEAnimFileData::getTextureByID(int imageId) const
{
    // Goes from image id to string id to frame name to the frame cache. Nothing is remembered
    // here, so a sheet loaded later is found by the next call.
    const int* stringId = lookUp(xidLinks, imageId);
    const std::string* frameName = stringId ? getStringByID(*stringId) : nullptr;
    return frameName ? spriteFrames().find(*frameName) : nullptr;
}

int NEAnimFileData::getVariableID(std::string_view name) const
{
    const int* id = lookUp(variables, name);
    return id ? *id : kNoId;
}

const NEFrame* NEAnimFileData::getVariableFrame(std::string_view skin, int variableId) const
{
    const auto* frames = lookUp(skins, skin);
    return frames ? lookUp(*frames, variableId) : nullptr;
}

void NEAnimFileData::changeToAnimData(NEAnimFileData* other)
{
    // The nodes let go of this object one by one, and it must outlast the loop that runs inside
    // it.
    keepUntilFrameEnd(this);
    // Loops over a copy, because each replaceWithAnimData unregisters its node from
    // registeredNodes, which would invalidate the iterator.
    for (NEAnimNode* node : std::set(registeredNodes))
        node->replaceWithAnimData(other);
}

} // namespace neanim
