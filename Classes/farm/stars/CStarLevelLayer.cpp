/*
 * Builds the star popup for one farm-object type and sells a workshop its next star. The
 * constructor loads the scene, which fills the bound members, and initLayer then lays out the
 * whole picture once; afterwards only the gem price is refreshed, frame by frame. Category and sub
 * type come from the type's table row and decide which branch each step takes. Star and progress
 * are copies that readProgress fetches from the systems owning them. Closing and buying both leave
 * through hide, which blocks further taps while the layer fades.
 */
#include "farm/stars/CStarLevelLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmObjectLeveled.h"
#include "farm/scene/CFarmLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
// Star places are looked up in the scene by the tags 1 to this number. The effect nodes are spaced
// for three: a fourth would stand at 1.1 of the container's width.
constexpr int kMaxStars = 3;
constexpr int kAchievementStarsPerLevel = 10;
constexpr float kFloatSecondsPerHour = 3600;

// Both fields stay at -1 for a type without a table row, which matches neither category constant,
// so such a type falls into the plain branches below.
struct Building {
    int category = -1;
    int subType = -1;
};

Building buildingOf(int farmObjectFID)
{
    const Record row = CDataConfig::config()->getFarmObjectData(farmObjectFID);
    if (!row)
        return {};
    return {row.getInt("Category", -1), row.getInt("SubType", -1)};
}

// Whatever is not a slot machine gets a workshop's picture name, even with a sub type of -1, so
// callers check the category or the sub type first.
std::string buildingIcon(const Building& building)
{
    if (building.category == CStarLevelLayer::kCategorySlotMachine)
        return fmt::format("room_icon_{}.png", building.subType);
    return fmt::format("farmmachine_icon_{}.png", building.subType);
}

Sprite* addPart(Node* parent, std::string_view picture, Vec2 position, bool dim, float scale = 1)
{
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(position);
    sprite->setScale(scale);
    if (dim)
        GameUtils::setNodeGray(sprite);
    parent->addChild(sprite);
    return sprite;
}
} // namespace

CStarLevelLayer::CStarLevelLayer(int farmObjectFID) : m_farmObjectFID(farmObjectFID)
{
    setTouchEnabled(true);
    m_root = CGameConfig::createNode("ccb/ui_starlevel.ccbi", this);
    addChild(m_root);
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnLevelup);
    // Must come before initLayer, which makes sprites by picture name.
    spriteFrames().addSheet("icon_product.plist");
    initLayer();
    // initLayer decides whether the price label shows but does not write the price; this call
    // does, so the label is right from the start.
    updateLayer();
    scheduleUpdate();
    show();
}

// Runs while createNode loads the scene, before the constructor goes on to use the members. The
// strings are the scene file's own names and have to change together with it.
void CStarLevelLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_farmBuildingSprite", m_farmBuildingSprite);
    scene.member("m_nodeCanLevelup", m_nodeCanLevelup);
    scene.member("m_nodeFullLevel", m_nodeFullLevel);
    scene.member("m_progressBG", m_progressBG);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelProgressValue", m_labelProgressValue);
    scene.member("m_btnLevelup", m_btnLevelup);
    scene.member("m_labelLevelupNeededGems", m_labelLevelupNeededGems);
    scene.member("m_labelSlotMachineDesc", m_labelSlotMachineDesc);
    scene.member("m_labelStarLevelDesc", m_labelStarLevelDesc);
    scene.member("m_labelFullLevel", m_labelFullLevel);
    scene.onTap("onClose", this, &CStarLevelLayer::onClose);
    scene.onTap("onLevelup", this, &CStarLevelLayer::onLevelup);
}

// Progress counts achievement stars for a slot machine and seconds of work for a workshop. It
// stays at 0 of 0 for other categories.
void CStarLevelLayer::readProgress()
{
    m_star = CFarmBuildSystem::config()->getStarLevel(m_category, m_subType);
    m_progress = 0;
    m_needed = 0;
    if (m_category == kCategorySlotMachine) {
        // The count starts again at each multiple of ten: 27 achievement stars show as 7 of 10.
        m_progress = CGameData::data()->getAchievementStarWithMachineFID(m_subType) % kAchievementStarsPerLevel;
        m_needed = kAchievementStarsPerLevel;
    } else if (m_category == kCategoryMachine) {
        const CFarmMachineSystem& machines = *CFarmMachineSystem::config();
        // Work that earned the present star is taken off, so the bar starts from zero after each
        // star. With 9000 seconds worked and 7200 asked for the present star, 1800 count.
        m_progress =
            machines.getMachineProcessTime(m_subType) - machines.getMachineStarLevelNeedProcessTime(m_subType, m_star);
        m_needed = machines.getMachineStarLevelLevelupNeedProcessTime(m_subType, m_star + 1);
    }
}

float CStarLevelLayer::getProgressPercent() const
{
    // Any other kind of building, or none, shows an empty bar.
    if (m_needed <= 0 || m_needed == CFarmMachineSystem::kUnreachable)
        return m_needed == CFarmMachineSystem::kUnreachable ? 100 : 0;
    // Worked out in floats, as whole-number division would drop the fraction: 1800 of 7200 gives
    // 25. The result is not clamped here.
    return static_cast<float>(m_progress) * 100 / static_cast<float>(m_needed);
}

// Meant to run once: it adds the effect nodes and replaces the progress sprite, so a second run
// would add the nodes again.
void CStarLevelLayer::initLayer()
{
    const auto localized = CGameConfig::getLocalizedString;
    m_labelSlotMachineDesc->setText(localized("Please tap the achievements while you are in the slot game and each "
                                              "slot has different achievements, get started now!"));
    m_labelFullLevel->setText(localized("FULLY MASTERED!"));

    const Building building = buildingOf(m_farmObjectFID);
    m_category = building.category;
    m_subType = building.subType;
    readProgress();

    if (m_category == kCategorySlotMachine) {
        m_labelProgressValue->setText(fmt::format("{}/{}", m_progress, m_needed));
        m_btnLevelup->setVisible(false);
        m_labelLevelupNeededGems->setVisible(false);
        m_labelSlotMachineDesc->setVisible(true);
    } else if (m_category == kCategoryMachine) {
        // Whole hours, rounded down: 5400 of 36000 seconds reads as 1/10.
        m_labelProgressValue->setText(fmt::format("{}/{} {}", static_cast<int>(m_progress / kFloatSecondsPerHour),
                                                  static_cast<int>(m_needed / kFloatSecondsPerHour), localized("HRS")));
        m_labelSlotMachineDesc->setVisible(false);
        // A machine whose table lists no further star has nothing to sell.
        const bool forSale = CFarmMachineSystem::config()->hasNextStarLevel(m_subType);
        m_btnLevelup->setVisible(forSale);
        m_labelLevelupNeededGems->setVisible(forSale);
    } else {
        m_labelProgressValue->setText("");
        m_btnLevelup->setVisible(false);
        m_labelLevelupNeededGems->setVisible(false);
        m_labelSlotMachineDesc->setVisible(false);
    }
    if (m_category == kCategorySlotMachine || m_category == kCategoryMachine)
        m_farmBuildingSprite->setPicture(buildingIcon(building));

    const Size container = m_spriteContainer->getContentSize();
    for (int k = 1; k <= kMaxStars; ++k) {
        auto* row = CStarLevelEffectNode::create(m_farmObjectFID, k);
        row->setPosition(container.width * (0.2f + 0.3f * static_cast<float>(k - 1)), container.height * 0.2f);
        m_spriteContainer->addChild(row);
    }

    // A star count above the maximum is full too.
    const bool full = m_star >= kMaxStars;
    m_nodeCanLevelup->setVisible(!full);
    m_nodeFullLevel->setVisible(full);
    // Has to follow the category branches, since the slot machine's branch has just made its
    // description visible.
    if (full) {
        m_labelStarLevelDesc->setVisible(false);
        m_labelSlotMachineDesc->setVisible(false);
    } else {
        m_labelStarLevelDesc->setText(localized(m_category == kCategorySlotMachine
                                                    ? "Get stars for completing achievements"
                                                    : "Use this machine to earn stars"));
    }
    // Both nodes are searched for the same tags, and places missing from the scene are skipped.
    // With two stars, tags 1 and 2 show their filled star and tag 3 hides it.
    Node* stars = full ? m_nodeFullLevel.get() : m_nodeCanLevelup.get();
    for (int i = 1; i <= kMaxStars; ++i)
        if (Node* place = stars->getChildByTag(i))
            if (Node* filled = place->getChildByTag(kFilledStarTag))
                filled->setVisible(m_star >= i);

    m_bar = ProgressTimer::replaceWithBar(m_progressFG);
    // The midpoint at the left edge and a change rate on x alone make the bar grow from left to
    // right at its full height.
    m_bar->setMidpoint({0, 0});
    m_bar->setBarChangeRate({1, 0});
    m_bar->setPosition(m_progressBG->getPosition());
    m_labelProgressValue->setZOrder(m_bar->getZOrder() + 1);
    m_bar->setPercentage(getProgressPercent());
}

// A tenth of the gem price of the remaining time, rounded down, so 57 becomes 5. It uses what
// readProgress last stored, so a caller that needs the present price calls updateLayer first.
int CStarLevelLayer::getLevelupPrice() const
{
    if (m_category != kCategoryMachine)
        return 0;
    return CGameConfig::getMachineRestGemsWithTime(m_needed - m_progress) / 10;
}

void CStarLevelLayer::update(float /*seconds*/) { updateLayer(); }

void CStarLevelLayer::updateLayer()
{
    if (m_category != kCategoryMachine)
        return;
    readProgress();
    m_labelLevelupNeededGems->setText(fmt::format("{}", getLevelupPrice()));
}

void CStarLevelLayer::onLevelup()
{
    if (m_category != kCategoryMachine || m_closing)
        return;
    // Leaves whatever the outcome, and sets m_closing so that a second tap during the fade cannot
    // buy again. The code below still reads members, so it relies on the layer outliving this
    // call.
    hide();
    CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    // A star bought elsewhere meanwhile, or the last one, is not charged for.
    if (!machines.hasNextStarLevel(m_subType))
        return;
    // hide has stopped the refresh on each frame, so the price is worked out anew just before it
    // is charged.
    updateLayer();
    const int price = getLevelupPrice();
    CGameData& data = *CGameData::data();
    if (!data.hasGems(price, true, CFarmLayer::getInstance()))
        return;
    data.addGems(-price, "GemsStarUpgrade");
    CGameConfig::updateGems(true);
    machines.upMachineStarLevel(m_subType);
    // Only the animation depends on the map: the star is already bought when there is no map or
    // the building is not on it.
    if (const CFarmMap* map = CFarmMap::getInstance())
        if (auto* building = dynamic_cast<CFarmObjectLeveled*>(map->getFarmObject(m_farmObjectFID)))
            building->runChangeStatusTransition();
}

void CStarLevelLayer::show() { springUp(m_layerBG, m_spriteContainer); }

void CStarLevelLayer::hide()
{
    m_closing = true;
    // Done before the fade, so a fading layer no longer counts as the open one.
    forgetInstance();
    unscheduleUpdate();
    fadeAway(m_layerBG, m_spriteContainer, [this] { removeFromParent(); });
}

void CStarLevelLayer::onClose()
{
    if (!m_closing)
        hide();
}

// One star's effect

CStarLevelEffectNode::CStarLevelEffectNode(int farmObjectFID, int effectStar) : Sprite("starlevel_effect_bg.png")
{
    const Building building = buildingOf(farmObjectFID);
    const int star = CFarmBuildSystem::config()->getStarLevel(building.category, building.subType);
    // The second effect is grey with one star and coloured with two or three. This is settled
    // once, at creation.
    m_dim = star < effectStar;
    if (m_dim)
        GameUtils::setNodeGray(this);

    const Size size = getContentSize();
    const Vec2 middle = size.center();
    // Offsets are fractions of the background's size, counted from its middle.
    const auto at = [&](float x, float y) { return middle + Vec2{x * size.width, y * size.height}; };
    const bool slot = building.category == CStarLevelLayer::kCategorySlotMachine;
    addPart(this, slot ? "menu_exp_icon_1.png" : "starlevel_icon_time.png", at(-0.24f, 0.05f), m_dim, slot ? 0.8f : 1);
    addPart(this, fmt::format("starlevel_icon_percent_{}.png", 5 * effectStar), at(-0.24f, -0.3f), m_dim);
    if (building.subType > 0)
        addPart(this, buildingIcon(building), at(0.2f, -0.05f), m_dim, 0.6f);
    for (int i = 0; i < kMaxStars; ++i) {
        Sprite* place =
            addPart(this, "starlevel_star_small_bg.png", at(-0.24f + 0.23f * static_cast<float>(i), 0.46f), m_dim);
        // The filled star is a child of its place, so it is centred in the place's own space. The
        // first effectStar places get one.
        if (i < effectStar)
            addPart(place, "starlevel_star_small_fg.png", place->getContentSize().center(), m_dim);
    }
}
