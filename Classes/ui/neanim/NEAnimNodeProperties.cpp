/*
 * Applies one keyframe to one node. `setNodeProperty` sets plain values itself and leaves the rest
 * to helpers; those that need a sprite, label or nested animation find it with a cast and do
 * nothing on another kind of node. Keys hold strings and images as ids, which are looked up in the
 * file's data. Nested files and fonts take another path: `loadNestedFiles` reads them when an
 * animation is loaded, before `playAnimation` shows its first keys.
 */
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimFileData.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace neanim {

namespace {
// The values of a key that plays a nested animation.
constexpr size_t kPauseFlag = 0;
constexpr size_t kNestedName = 1;
constexpr size_t kStartFrame = 2;

void applyBlend(const NEFrame& keyframe, NEPropertyType code, Node& node)
{
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        // Source and destination have separate keys, so the present pair is read first and only
        // one half is changed.
        Blend blend = sprite->getBlend();
        (code == kBlendSource ? blend.source : blend.destination) = saturate<uint16_t>(NEAnimData::getFloat(keyframe));
        sprite->setBlend(blend);
    }
}

void applyToNineSlice(const NEFrame& keyframe, NEPropertyType code, Node& node)
{
    auto* sprite = dynamic_cast<NineSliceSprite*>(&node);
    if (!sprite)
        return;
    if (code == kPreferredSize) {
        sprite->setContentSize(NEAnimData::getSize(keyframe));
    } else if (const SpriteFrame* frame = sprite->getFrame()) {
        // The key says where the middle begins and ends, as fractions of the picture.
        const auto [left, top, right, bottom] = keyframe.values;
        // For a picture of 100 by 50, the key 0.2, 0.1, 0.7, 0.6 gives insets of 20 left, 5 top,
        // 30 right and 20 bottom.
        const auto [width, height] = frame->getSize();
        // Four zeros mean no insets; by the formula the right and bottom ones would be as large as
        // the picture.
        const bool isUnset = keyframe.values == NEFrame().values;
        sprite->setCapInsets(isUnset ? Insets()
                                     : Insets{width * left, height * top, width * (1 - right), height * (1 - bottom)});
    }
}

// Climbs from `node` through its parents and compares the shared data object, not the file name.
bool isShownAtOrAbove(const Node* node, std::string_view file)
{
    const NEAnimFileData* data = NEAnimManager::sharedManager()->getSharedDataForFile(file);
    for (; node; node = node->getParent()) {
        if (const auto* animation = dynamic_cast<const NEAnimNode*>(node);
            animation && animation->getFileData() == data)
            return true;
    }
    return false;
}
} // namespace

void NEAnimNode::setNodeProperty(const NEFrame& keyframe, NEPropertyType code, Node* node)
{
    if (!node)
        return;
    const Vec2 pair = NEAnimData::getPoint(keyframe);
    switch (code) {
    // Positions and font sizes are multiplied by the scale factor; scale, skew and anchor are used
    // as they stand.
    case kPosition: return node->setPosition(pair * NEAnimManager::getScaleFactor());
    case kScale: return node->setScale(pair.x, pair.y);
    case kSkew: return node->setSkew(pair);
    case kRotation: return node->setRotation(pair.x, pair.y);
    case kColor: return node->setColor(NEAnimData::getColor(keyframe));
    case kOpacity: return node->setOpacity(NEAnimData::getByte(keyframe));
    case kAnchor: return node->setAnchorPoint(pair);
    case kVisible: return node->setVisible(NEAnimData::getBool(keyframe));
    case kImage: return applyImage(keyframe, *node);
    case kSound: return applySound(keyframe);
    case kCallback: return applyCallback(keyframe);
    case kText:
    case kFontSize: return applyToLabel(keyframe, code, *node);
    case kPlayNested:
    case kSkin: return applyToNested(keyframe, code, *node);
    case kZOrder: return node->setZOrder(NEAnimData::getInt(keyframe));
    case kBlendSource:
    case kBlendDestination: return applyBlend(keyframe, code, *node);
    case kPreferredSize:
    case kCapInsets: return applyToNineSlice(keyframe, code, *node);
    // Codes such as `kNestedFile` and `kFontFile` end up here, since their keys do nothing during
    // playback.
    default: return;
    }
}

const std::string* NEAnimNode::stringOf(const NEFrame& keyframe, size_t which) const
{
    return fileData ? fileData->getStringByID(NEAnimData::getInt(keyframe, which)) : nullptr;
}

void NEAnimNode::loadNestedFiles()
{
    for (const auto& [id, part] : nodesById) {
        const auto fileOf = [&, id = id, &part = part](NEPropertyType code, std::string_view extension) {
            // A released property counts as having no name, so a file or font that the caller has
            // chosen stays.
            const std::string* name = part.isDriven(code) ? stringOf(currentAnimation->getFrame(id, code)) : nullptr;
            return name && !name->empty() ? *name + std::string(extension) : std::string();
        };
        // `held` is empty for the root, which keeps this node from loading a nested file into
        // itself.
        if (auto* nested = dynamic_cast<NEAnimNode*>(part.held.get())) {
            // A file that nests itself would never finish loading.
            if (const std::string file = fileOf(kNestedFile, ".ani"); !file.empty() && !isShownAtOrAbove(this, file))
                nested->useAnimFile(file);
        } else if (auto* label = dynamic_cast<Label*>(part.node)) {
            if (const std::string file = fileOf(kFontFile, ".fnt"); !file.empty())
                label->setFont(file);
        }
    }
}

void NEAnimNode::applyImage(const NEFrame& keyframe, Node& node) const
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // An animation node is a sprite too, but it shows only its children and must not get a
    // picture.
    if (!sprite || !fileData || dynamic_cast<NEAnimNode*>(sprite))
        return;
    const int imageId = NEAnimData::getInt(keyframe);
    SpriteFrame* frame = fileData->getTextureByID(imageRemap.contains(imageId) ? getXidLink(imageId) : imageId);
    if (auto* nineSlice = dynamic_cast<NineSliceSprite*>(sprite)) {
        // A missing image leaves a nine-slice sprite as it is, while a plain sprite is given the
        // null frame below.
        if (!frame)
            return;
        // The old insets were measured on the previous picture.
        nineSlice->setCapInsets({});
    }
    sprite->setFrame(frame);
}

void NEAnimNode::applySound(const NEFrame& keyframe) const
{
    if (const std::string* name = stringOf(keyframe))
        NEAnimManager::sharedManager()->playSound(*name);
}

void NEAnimNode::applyCallback(const NEFrame& keyframe)
{
    const std::string* name = stringOf(keyframe);
    if (!listener || !currentAnimation || !name || name->empty())
        return;
    listener->animationCallback(this, currentAnimation->name, *name);
    // Looked up after the listener has run, so a callback that it registers for this name runs
    // straight away.
    if (const auto registered = callbacks.find(*name); registered != callbacks.end())
        registered->second();
}

void NEAnimNode::applyToLabel(const NEFrame& keyframe, NEPropertyType code, Node& node) const
{
    auto* label = dynamic_cast<Label*>(&node);
    if (!label)
        return;
    if (code == kText) {
        if (const std::string* text = stringOf(keyframe))
            label->setText(NEAnimManager::sharedManager()->getLocalizedString(*text));
    } else if (!label->getFont().ends_with(".fnt")) {
        // Reached only when the font is not a ".fnt" file; labels with such a font ignore size
        // keys.
        label->setFontSize(NEAnimData::getFloat(keyframe) * NEAnimManager::getScaleFactor());
    }
}

void NEAnimNode::applyToNested(const NEFrame& keyframe, NEPropertyType code, Node& node) const
{
    auto* nested = dynamic_cast<NEAnimNode*>(&node);
    // A skin key has its name in the first value, a play key in the second, after the pause flag.
    const std::string* name = stringOf(keyframe, code == kSkin ? 0 : kNestedName);
    if (!nested || !name)
        return;
    if (code == kSkin) {
        if (*name != nested->getCurrentSkinName())
            nested->useSkin(*name);
    } else if (nested != this) {
        // A nested animation starts paused if this node is paused, even when its own key does not
        // ask for it.
        const bool startPaused = paused || NEAnimData::getInt(keyframe, kPauseFlag) == 1;
        const int startFrame = NEAnimData::getInt(keyframe, kStartFrame);
        // Start frames count from 1 in the key: 5 becomes 4, and 0 or 1 becomes 0. `kNoId` also
        // gives 0, but leaves the animation alone if it is already loaded.
        nested->playAnimation(*name, std::max(startFrame, 1) - 1, startPaused, startFrame == kNoId);
    }
}

} // namespace neanim
