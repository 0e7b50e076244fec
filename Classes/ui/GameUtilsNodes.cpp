// Button looks, pops, badges and rows.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace GameUtils {

namespace {
constexpr ButtonLook kPlain{};
constexpr ButtonLook kShrunk{.scale = 0.9f, .tint = kWhite};
constexpr ButtonLook kDarkened{.tint = Color::gray(156)};
constexpr ButtonLook kDimmed{.tint = Color::gray(128)};
constexpr ButtonLook kGrayed{.tint = kWhite, .gray = true};

constexpr float kBadgeSmall = 0.85f;
constexpr float kBadgeLarge = 1.15f;
constexpr float kBadgeBeat = 0.8f;
} // namespace

void setButtonSelectImage(MenuItem* item, int style)
{
    if (!item)
        return;
    // This style shrinks while pressed just as kButtonShrinks does; the two differ only in the
    // disabled look.
    const bool grays = style == kButtonShrinksOrGrays;
    item->deriveFromNormal(ButtonState::Pressed, style == kButtonShrinks || grays ? kShrunk : kDarkened);
    item->deriveFromNormal(ButtonState::Disabled, grays ? kGrayed : kDimmed);
}

void setButtonSelectImage(MenuItem* item, std::string_view frameName, int style)
{
    // The picture is set first, as the pressed and disabled looks are derived from the normal one.
    if (item)
        item->setPicture(frameName);
    setButtonSelectImage(item, style);
}

void setButtonSelectImage(ControlButton* button, int style, bool disabledToo)
{
    if (!button)
        return;
    // Only kButtonShrinks shrinks a control button; kButtonShrinksOrGrays gets the darkened look
    // here.
    button->setLook(ButtonState::Pressed, style == kButtonShrinks ? kShrunk : kDarkened);
    if (disabledToo)
        button->setLook(ButtonState::Disabled, kDarkened);
}

void setButtonSelectImage(ControlButton* button, std::string_view frameName, int style)
{
    if (!button)
        return;
    button->setPicture(frameName);
    // False leaves the disabled look to the next line, which dims it for kButtonShrinks and keeps
    // it plain for other styles.
    setButtonSelectImage(button, style, false);
    button->setLook(ButtonState::Disabled, style == kButtonShrinks ? kDimmed : kPlain);
}

void setNodeGray(Node* node)
{
    if (node)
        node->setGray(true);
}

void setNodeGrayRecursively(Node* node)
{
    if (!node)
        return;
    setNodeGray(node);
    for (Node* child : node->getChildren())
        setNodeGrayRecursively(child);
}

void showOpenActionWithLayer(Node* node)
{
    if (!node)
        return;
    // Whatever scale the node had is lost: it starts at 0, overshoots to 1.1 and ends at 1.
    node->setScale(0);
    node->runAction(sequence(easeElasticInOut(scaleTo(0.2f, 1.1f)), easeElasticOut(scaleTo(0.3f, 1))));
}

void showHideActionWithLayer(Node* node)
{
    // Removal is the last step, so the node stays in the tree while it shrinks.
    if (node)
        node->runAction(sequence(scaleTo(0.1f, 0), removeSelf()));
}

Action* generateSmallGamePopAction(const Callback& done)
{
    // `done` is called after 0.3 + 0.15 + 0.1 = 0.55 seconds.
    return sequence(scaleTo(0.3f, 1.3f), delay(0.15f), scaleTo(0.1f, 1), call(done));
}

Node* createWarningBadge()
{
    Sprite* badge = Sprite::create("tip_warning.png");
    badge->setZOrder(std::numeric_limits<int>::max());
    badge->setScale(kBadgeSmall);
    // Each cycle ends at the scale it began with, so the loop does not jump. One beat up and one
    // down take 1.6 seconds.
    badge->runAction(repeatForever(sequence(scaleTo(kBadgeBeat, kBadgeLarge), scaleTo(kBadgeBeat, kBadgeSmall))));
    return badge;
}

void showTip(Node* node, Vec2 position, int tag)
{
    // The tag makes repeated calls harmless, and closeTip() needs the same one to find the badge.
    if (!node || node->getChildByTag(tag))
        return;
    Node* badge = createWarningBadge();
    badge->setPosition(position);
    badge->setTag(tag);
    node->addChild(badge);
}

void closeTip(Node* node, int tag)
{
    if (node)
        node->removeChildByTag(tag);
}

void alignNodeArray(const std::vector<Node*>& nodes, float x, int alignType, float gap)
{
    std::vector<Node*> row = nodes;
    // Nulls are taken out first, so that they leave no gap in the row.
    std::erase(row, nullptr);

    // There is one gap fewer than there are nodes, hence the start at minus one gap: widths 40 and
    // 60 with a gap of 10 give -10 + 50 + 70 = 110. Centred on x = 100, these nodes start at 45
    // and 95.
    float width = -gap;
    for (const Node* node : row)
        width += node->getBoundingBox().size.width + gap;
    if (alignType == kAlignCenter)
        x -= width / 2;
    else if (alignType == kAlignEnd)
        x -= width;

    for (Node* node : row) {
        // Only the horizontal anchor changes; the nodes keep their vertical anchor and their y.
        node->setAnchorPoint({0, node->getAnchorPoint().y});
        node->setPositionX(x);
        x += node->getBoundingBox().size.width + gap;
    }
}

} // namespace GameUtils
