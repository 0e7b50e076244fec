/*
 * Builds the popup for a level: the constructor loads one of two scene files, whose names bind()
 * ties to the members, and showWithParent() then fills in the rewards, picks one unlock and
 * springs the panel up. The unlock comes from showUnlock(), which asks the slot, room and farm
 * tables and shows the first match in a fixed order. Continue starts the fade and runs the
 * caller's callback at once, while Share posts a story and leaves the popup open.
 */
#include "casino/popups/CLevelUpLayer.h"

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
// The wharf and airport levels count only when no machine, room or product unlocks at the same
// level, because showUnlock() tests those first.
constexpr int kWharfLevel = 7;
constexpr int kAirportLevel = 19;
/// Levels at which the host hears how many spins it took to get there.
constexpr int kSpinReportEvery = 5;
/// Without a machine, as from the farm, the maximum bet is shown for so many lines.
constexpr int kDefaultLines = 30;

// Fractions of the icon's own size, so the badge fits any icon: on one of 100 by 200 it sits at
// (50, 28).
constexpr Vec2 kBadgeAt = {0.5f, 0.14f};

// The first picture is for a share that still earns a bonus, the second for one that does not;
// updateShareImage() swaps them.
constexpr std::string_view kShareBonusImage = "ui_btn_sharecoin.png";
constexpr std::string_view kShareImage = "ui_btn_share.png";
constexpr std::string_view kFeedPicture = "item_files/general/LevelUp_feed.png";

// Dereferences each node unchecked, so every member passed in must have been bound by the scene
// file.
void hideAll(std::initializer_list<Node*> nodes)
{
    for (Node* node : nodes)
        node->setVisible(false);
}
} // namespace

CLevelUpLayer* CLevelUpLayer::showLayerWithLevel(int level, bool tip, const Callback& onContinue)
{
    // With no running scene the layer is still created and returned, but it is not attached and
    // `onContinue` is not stored.
    CLevelUpLayer* layer = createLayer(tip);
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, level, tip, onContinue);
    // Level 10 sends "totalSpinLevel10" with the player's spin total; level 12 sends nothing.
    if (level % kSpinReportEvery == 0)
        SNSFunction_appsFlyerEvent(fmt::format("totalSpinLevel{}", level),
                                   fmt::format("{}", CGameData::data()->getTotalSpin()));
    return layer;
}

Scene* CLevelUpLayer::createScene(bool tip) { return Scene::create(createLayer(tip)); }

CLevelUpLayer::CLevelUpLayer(bool tip) : m_tip(tip)
{
    s_instance = this;
    // This must come before any use of the members below, since loading the scene file is what
    // fills them through bind(). bind() reads m_tip, which the initializer list has already set by
    // then.
    addChild(CGameConfig::createNode(tip ? "ccb/ui_level_tip.ccbi" : "ccb/ui_level_up.ccbi", this));
    // Loaded before addUnlockProduct() can ask for an icon_product_N.png picture.
    spriteFrames().addSheet("icon_product.plist");
    GameUtils::setButtonSelectImage(m_btnContinue);
    // In the tip m_btnShare stays null, so whatever touches the button has to stay inside this
    // branch.
    if (!tip) {
        if (CFBSystem::config()->checkHasShareBouns())
            m_btnShare->setPicture(kShareBonusImage);
        GameUtils::setButtonSelectImage(m_btnShare);
        m_btnShare->setVisible(true);
    }
    // Lets the labels and buttons on the panel follow its opacity, so they fade together with it
    // in hide().
    m_spriteBg->setCascadeOpacity(true);
}

// Any level-up popup that goes clears the pointer, even one that a newer popup has replaced.
CLevelUpLayer::~CLevelUpLayer() { s_instance = nullptr; }

// The strings are the names used in the scene file and must match it; renaming a member here does
// not rename it there.
void CLevelUpLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_labelBonus", m_labelBonus);
    scene.member("m_labelGems", m_labelGems);
    scene.member("m_labelLevel", m_labelLevel);
    scene.member("m_labelMaxBet", m_labelMaxBet);
    scene.member("m_btnContinue", m_btnContinue);
    scene.member("m_txtUnlockFeatures", m_txtUnlockFeatures);
    scene.member("m_spriteReachedLevel", m_spriteReachedLevel);
    scene.member("m_spriteRoom", m_spriteRoom);
    scene.member("m_txtAutoSpin", m_txtAutoSpin);
    scene.member("m_spriteAutospin", m_spriteAutospin);
    scene.member("m_spriteMaxBit", m_spriteMaxBit);
    scene.member("m_spriteExpIcon", m_spriteExpIcon);
    scene.onTap("onContinue", this, &CLevelUpLayer::onContinue);
    // The tip has no share button.
    if (!m_tip) {
        scene.member("m_btnShare", m_btnShare);
        scene.onTap("onShare", this, &CLevelUpLayer::onShare);
    }
}

void CLevelUpLayer::showWithParent(Node* parent, Vec2 position, int level, bool tip, const Callback& onContinue)
{
    CGameConfig::playSoundWithName(tip ? "upgrade1.mp3" : "upgrade2.mp3");
    m_onContinue = onContinue;
    parent->addChild(this);
    setPosition(position);

    GameUtils::setFormatValueWithLabel(m_labelBonus, CGameData::getLevelUpBonusCoins(level));
    GameUtils::setFormatValueWithLabel(m_labelGems, CGameData::getLevelUpBonusGems(level));
    m_labelLevel->setText(fmt::format("{}", level));
    showUnlock(level);
    show();
}

// Order of choice: farm machine, room, product alone, wharf, airport, auto spin, maximum bet,
// nothing. With room 3 and product 5 but no new machine, the room is shown; with machine 2 as
// well, the machine is. Each branch hides the sprites of the other kinds, so a new kind needs its
// sprites hidden in all of them.
void CLevelUpLayer::showUnlock(int level)
{
    const bool bet = CSlotGameConfig::config()->canUnlockBetWithLevel(level);
    const int autoSpin = CSlotGameConfig::canUnlockAutoSpinWithLevel(level);
    const int room = CDataConfig::config()->getUnlockMachineWithLevel(level);
    CFarmMachineSystem* farm = CFarmMachineSystem::config();
    const int machine = farm->getUnlockMachineWithLevel(level);
    const int product = farm->getUnlockMachineProductWithLevel(level);

    // A processing machine wins over a room that opens at the same level.
    if (machine > 0 || (room <= 0 && product > 0)) {
        m_unlock = Unlock::Machine;
        hideAll({m_spriteReachedLevel, m_txtAutoSpin, m_spriteMaxBit});
        // When only a product is new, the icon is that of the machine which makes it. That machine
        // is not new itself, so it gets no badge; the product does.
        const int shown = machine > 0 ? machine : farm->getMachineFIDWithProductFID(product);
        m_spriteRoom->setPicture(fmt::format("farmmachine_icon_{}.png", shown));
        if (machine > 0)
            addNewBadge(m_spriteRoom);
        // A machine without a new product passes a value below 1 here, which leaves its icon alone
        // in the middle.
        addUnlockProduct(product);
    } else if (room > 0) {
        m_unlock = Unlock::Room;
        hideAll({m_spriteReachedLevel, m_txtAutoSpin, m_spriteMaxBit});
        m_spriteRoom->setPicture(fmt::format("room_icon_{}.png", room));
        addNewBadge(m_spriteRoom);
        const Record row = CDataConfig::config()->getMachineDataWithFID(room);
        // Only rooms of the "ville" map bring a farm product with them, named by the GenProduct
        // column.
        if (row.getString("BelongedFarmMapType") == "ville")
            addUnlockProduct(static_cast<int>(row.getInt("GenProduct")));
    } else if (level == kWharfLevel) {
        m_unlock = Unlock::Wharf;
        hideAll({m_spriteReachedLevel, m_txtAutoSpin, m_spriteMaxBit});
        m_spriteRoom->setPicture("others_icon_wharf.png");
        addNewBadge(m_spriteRoom);
        addArrow();
    } else if (level == kAirportLevel) {
        m_unlock = Unlock::Airport;
        hideAll({m_spriteReachedLevel, m_txtAutoSpin, m_spriteMaxBit});
        m_spriteRoom->setPicture("others_icon_airport.png");
        addNewBadge(m_spriteRoom);
    } else if (autoSpin > 0) {
        m_unlock = Unlock::AutoSpin;
        hideAll({m_spriteReachedLevel, m_spriteRoom, m_spriteMaxBit});
        m_spriteAutospin->setPicture(fmt::format("levelup_auto{}.png", autoSpin));
    } else if (bet) {
        m_unlock = Unlock::MaxBet;
        showMaxBet(level);
        hideAll({m_spriteReachedLevel, m_spriteRoom, m_txtAutoSpin});
    } else {
        // m_spriteReachedLevel is the one sprite left visible here that every other branch hides,
        // and the experience icon takes the place of the hidden room icon.
        m_unlock = Unlock::Nothing;
        hideAll({m_txtUnlockFeatures, m_spriteRoom, m_txtAutoSpin, m_spriteMaxBit});
        m_spriteExpIcon->setPosition(m_spriteRoom->getPosition());
    }
}

void CLevelUpLayer::showMaxBet(int level)
{
    const CSlotMachine* machine = CGameData::data()->getSlotMachine();
    // The bet depends on the number of lines, so the same level can show different totals on
    // different machines.
    const int lines = machine ? machine->getLineNum() : kDefaultLines;
    const int total = CSlotGameConfig::config()->getTotalBetWithType(CGameData::getMaxBetTypeWithLevel(level), lines);
    GameUtils::setFormatValueWithLabel(m_labelMaxBet, total, m_labelMaxBet->getContentSize().width);
}

// The badge is a child of the icon and is placed in the icon's coordinates, so it moves along when
// addUnlockProduct() shifts the icon.
Sprite* CLevelUpLayer::addNewBadge(Node* icon)
{
    Sprite* badge = Sprite::create("levelup_new_icon.png");
    const Size size = icon->getContentSize();
    badge->setPosition({kBadgeAt.x * size.width, kBadgeAt.y * size.height});
    icon->addChild(badge);
    return badge;
}

// The arrow is a sibling of the icon, not a child, so it stays in place when the icon is moved
// afterwards.
void CLevelUpLayer::addArrow()
{
    Sprite* arrow = Sprite::create("levelup_arrow_icon.png");
    arrow->setPosition(m_spriteRoom->getPosition());
    m_spriteRoom->getParent()->addChild(arrow);
}

// Turns the single icon into a row of icon, arrow and product. With the icon at x 200 and 80 wide,
// the icon goes to 120, the arrow stays at 200 and the product lands at 280.
void CLevelUpLayer::addUnlockProduct(int productFID)
{
    if (productFID < 1)
        return;
    // The arrow has to be added before the icon moves, because it takes its position from the
    // icon.
    addArrow();
    const Vec2 at = m_spriteRoom->getPosition();
    const float width = m_spriteRoom->getContentSize().width;
    m_spriteRoom->setPositionX(at.x - width);
    Sprite* product = Sprite::create(fmt::format("icon_product_{}.png", productFID));
    product->setPosition({at.x + width, at.y});
    m_spriteRoom->getParent()->addChild(product);
    addNewBadge(product);
}

void CLevelUpLayer::show()
{
    springUp(m_layerBg, m_spriteBg, 1, 1, {});
    SNSFunction_showNGageIncentedInterstitialIfCan("Good job! You've leveled up!");
}

// The layer stays in the scene until the fade ends; hideOver() then removes it.
void CLevelUpLayer::hide() { fadeAway(m_layerBg, m_spriteBg, Callback(this, &CLevelUpLayer::hideOver)); }

void CLevelUpLayer::onContinue()
{
    // The panel hides at once, so its button takes no second tap; this guards any other way in.
    if (m_closing)
        return;
    m_closing = true;
    // The callback does not wait for the fade, so the caller's next step starts while this panel
    // is still on screen.
    hide();
    m_onContinue();
}

void CLevelUpLayer::onShare()
{
    // Without a login the tap only starts the connection; the player has to tap again to publish.
    if (!CFBSystem::isLogin()) {
        CFBSystem::connectFB();
        return;
    }
    Record story = Record::create();
    story.setString("link", SNSFunction_getAppDownloadLink());
    story.setString("picture", serviceSettings::fileServer() + std::string(kFeedPicture));
    story.setString("name", CGameConfig::getLocalizedString("Level Completed"));
    story.setString("caption", " ");
    story.setString("description",
                    CGameConfig::getLocalizedString("I just leveled up in this fantastic game called Plowreel, come "
                                                    "and see if you can beat me!"));
    CFBSystem::publishFeed(story);
    updateShareImage();
}

void CLevelUpLayer::updateShareImage()
{
    // The bonus picture stays as long as the bonus check still passes.
    if (!CFBSystem::config()->checkHasShareBouns()) {
        m_btnShare->setPicture(kShareImage);
        // The selected image is set again after the picture changes, in the same order as in the
        // constructor.
        GameUtils::setButtonSelectImage(m_btnShare);
    }
}
