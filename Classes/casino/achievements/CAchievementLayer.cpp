/*
 * Shows the achievement popup, a scroll view with one card for each row that CAchievementSystem
 * holds. A card works out what it displays from its row and from the system's stars and counts. A
 * tap on its reward button asks the system whether the star can be taken, starts the flying
 * rewards, takes the star and refills the same card. Both classes load their scene first in the
 * constructor, since the members filled through bind are used right after. Closing is final: the
 * first hide starts the fade, and its callback removes the popup.
 */
#include "casino/achievements/CAchievementLayer.h"

#include "casino/achievements/CAchievementSystem.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/slots/CGameLayer.h"
#include "casino/slots/CGameLayer2.h"
#include "casino/slots/SpinTable.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/stars/CStarLevelLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
// These lengths go through CGameConfig::autoLength before use. Three cards with their gaps need 3
// * 276 + 2 * 40 = 908, so the view of 813 cuts the third one off.
constexpr float kViewWidth = 813;
constexpr float kViewHeight = 552;
constexpr float kCardWidth = 276;
constexpr float kCardGap = 40;
constexpr float kIconSide = 75;

constexpr float kSmallDeviceScale = 0.9f;

constexpr Color kNameOutline{60, 6, 3};

// Returns the localization key for the verb that opens a card's description; a type not listed
// gives an empty key.
std::string_view verbKey(int type)
{
    switch (type) {
    case kAchievementWinChips:
    case kAchievementLineOfThree:
    case kAchievementLineOfFour:
    case kAchievementLineOfFive: return "Win";
    case kAchievementFindSymbol: return "Find";
    case kAchievementEarnProduct:
    case kAchievementEarnExp: return "Earn";
    case kAchievementMaxBetSpin: return "Spin";
    default: return "";
    }
}

// Covers just the types drawn as a plain picture. An empty name tells showIcon to add no icon; the
// symbol types never get here.
std::string spriteIcon(int type, int subType)
{
    switch (type) {
    case kAchievementWinChips: return "icon_chips.png";
    case kAchievementEarnProduct: return CDataConfig::getProductIconNameWithFID(subType);
    case kAchievementEarnExp: return "menu_exp_icon_1.png";
    case kAchievementMaxBetSpin: return "icon_maxbet.png";
    default: return {};
    }
}

} // namespace

// The card

CAchievementPage::CAchievementPage()
{
    addChild(CGameConfig::createNode("ccb/achievements_page.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnReward, GameUtils::kButtonShrinks, false);
    // The widths are taken while the labels still have their text from the scene. They are the
    // limits that later numbers are fitted to, so they can't be measured after setAchievementData
    // has run.
    m_labelCoinsWidth = m_labelCoins->getContentSize().width;
    m_labelGemsWidth = m_labelGems->getContentSize().width;
    m_labelStarNumWidth = m_labelStarNum->getContentSize().width;
}

// The strings are the names used in the scene file, so each has to keep its spelling, m_lableName
// too, unless the scene changes with it.
void CAchievementPage::bind(SceneBindings& scene)
{
    scene.member("m_btnReward", m_btnReward);
    scene.member("m_spriteStar1", m_spriteStar1);
    scene.member("m_spriteStar2", m_spriteStar2);
    scene.member("m_spriteStar3", m_spriteStar3);
    scene.member("m_lableName", m_lableName);
    scene.member("m_labelCoins", m_labelCoins);
    scene.member("m_labelGems", m_labelGems);
    scene.member("m_labelStarNum", m_labelStarNum);
    scene.member("m_nodeProgress", m_nodeProgress);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.member("m_spriteCompleted", m_spriteCompleted);
    scene.member("m_labelDes", m_labelDes);
    scene.onTap("onReward", this, &CAchievementPage::onReward);
}

// Runs again on the same card after a star is taken, so it has to reset whatever an earlier call
// left behind: icon, bar, label scale and completed mark.
void CAchievementPage::setAchievementData(const Record& row)
{
    const CAchievementSystem* achievements = CAchievementSystem::config();
    m_spriteCompleted->setVisible(false);
    m_row = row;
    m_fid = row.getInt("FID");
    const std::string name = CGameConfig::getLocalizedString(row.getString("Name"));
    // A name without a translation shows as "NULL" rather than as a blank.
    m_lableName->setText(name.empty() ? "NULL" : name);
    m_lableName->setOutline(kNameOutline, CGameConfig::autoLength(2));

    const int type = row.getInt("Type");
    showIcon(type, row.getInt("SubType"));

    const int stars = achievements->getAchievementStarWithFID(m_fid);
    m_spriteStar1->setVisible(stars >= 1);
    m_spriteStar2->setVisible(stars >= 2);
    m_spriteStar3->setVisible(stars >= 3);

    // Once all stars are held this is the last star again. What is derived from it below is then
    // overridden by the final block.
    const CAchievementSystem::Star star = achievements->getNextStar(m_fid);
    m_rewardCoins = star.coins;
    m_rewardGems = star.gems;
    const int64_t has = achievements->getAchievementHasNumWithFID(m_fid);
    const int64_t need = std::max<int64_t>(star.target, 0);

    // Without the reset, the shrink made for a longer text would stay on a shorter one.
    m_labelStarNum->setScale(1);
    m_labelStarNum->setText(
        fmt::sprintf("%s/%s", GameUtils::getFormatWithValue(has), GameUtils::getFormatWithValue(need)));
    // Shrinks a text that is too wide, and never enlarges one: a width of 125 against a limit of
    // 100 gives a scale of 0.8.
    if (const float width = m_labelStarNum->getContentSize().width; width > m_labelStarNumWidth && width > 0)
        m_labelStarNum->setScale(m_labelStarNumWidth / width);
    m_labelDes->setText(
        fmt::sprintf("%s %s", CGameConfig::getLocalizedString(verbKey(type)), GameUtils::getFormatWithValue(need)));
    GameUtils::setFormatValueWithLabel(m_labelCoins, m_rewardCoins, m_labelCoinsWidth);
    GameUtils::setFormatValueWithLabel(m_labelGems, m_rewardGems, m_labelGemsWidth);

    // Each call makes a new bar, so the old one has to go or the bars would pile up.
    m_nodeProgress->removeAllChildren();
    m_progress = ProgressTimer::createBar(Sprite::create("achievements_progress.png"));
    // With the midpoint at x = 0 and change along x only, the bar grows from its left edge to the
    // right at full height.
    m_progress->setMidpoint({0, 0});
    m_progress->setBarChangeRate({1, 0});
    // A target of 0 is reached at once.
    const double percent = need > 0 ? static_cast<double>(has) * 100 / static_cast<double>(need) : 100;
    // Progress can pass the target before the star is collected: 150 of 100 is 150 percent, drawn
    // as a full bar.
    m_progress->setPercentage(static_cast<float>(std::min(percent, 100.0)));
    m_nodeProgress->addChild(m_progress);

    // The button and the bar's background take turns: just one of them is visible until all stars
    // are held.
    const bool reached = has >= need;
    m_btnReward->setVisible(reached);
    m_spriteProgressBg->setVisible(!reached);

    // Has to come last, as it hides both the button and the background and replaces the bar and
    // text set above.
    if (stars >= CAchievementSystem::kStarsPerAchievement) {
        m_spriteProgressBg->setVisible(false);
        m_btnReward->setVisible(false);
        m_progress->setPercentage(100);
        m_labelStarNum->setText("");
        m_spriteCompleted->setVisible(true);
    }
}

void CAchievementPage::showIcon(int type, int subType)
{
    m_nodeIcon->removeAllChildren();
    const float side = CGameConfig::autoLength(kIconSide);
    // The range test needs the three line types to keep consecutive values.
    const bool symbol =
        type == kAchievementFindSymbol || (type >= kAchievementLineOfThree && type <= kAchievementLineOfFive);
    if (symbol) {
        auto* animation = neanim::NEAnimNode::createNodeFromFile(
            SpinTableCell::getCellAniFileWithType(subType, CGameData::data()->getSlotMachineFID()));
        animation->playAnimation("Animation_stop");
        // Scales the symbol from the size of a slot table cell to the side of the icon.
        animation->setScale(side / Table_Cell_Size);
        m_nodeIcon->addChild(animation);
        if (type != kAchievementFindSymbol) {
            // The line types start at three of a kind: kAchievementLineOfFour is 6, so 6 - 5 + 3
            // gives "x4".
            Label* count = Label::create(fmt::format("x{}", type - kAchievementLineOfThree + 3), "font48.fnt");
            count->setAnchorPoint({0, 0.5f});
            count->setPosition({side * 0.05f, 0});
            m_nodeIcon->addChild(count);
            // Moves the symbol left of the centre to make room for the count, which starts just
            // right of it.
            animation->setPosition({-side * 0.55f, 0});
        }
        return;
    }
    if (const std::string picture = spriteIcon(type, subType); !picture.empty()) {
        Sprite* icon = Sprite::create(picture);
        // A picture without width keeps its own scale, which avoids a division by zero.
        if (const float width = icon->getContentSize().width; width > 0)
            icon->setScale(side / width);
        m_nodeIcon->addChild(icon);
    }
}

void CAchievementPage::onReward()
{
    CAchievementSystem* achievements = CAchievementSystem::config();
    // The button shows only while the star is reached; a second tap of the same frame, or a save that arrived since,
    // finds nothing to collect.
    if (!achievements->canCollectStar(m_fid)) {
        // Refills the card from the current progress, so that a button left over from older data
        // disappears.
        if (const Record row = achievements->getAchievementDataWithFID(m_fid))
            setAchievementData(row);
        return;
    }
    Scene* scene = director().getRunningScene();
    // The effects start before the refill below, which replaces m_rewardCoins and m_rewardGems
    // with the next star's reward. They go to the running scene, not to this card.
    CFarmGetResEffect::create(kResTypeChips, m_rewardCoins, m_labelCoins->getWorldPosition(),
                              CGameConfig::getCoinsWorldPos(), scene);
    CFarmGetResEffect::create(kResTypeGems, m_rewardGems, m_labelGems->getWorldPosition(),
                              CGameConfig::getGemsWorldPos(), scene);

    // Pays the amounts that the card showed.
    achievements->upStarWithAchievementFID(m_fid, m_rewardCoins, m_rewardGems);
    // Progress left over may already reach the next star, and the button then stays visible.
    setAchievementData(achievements->getAchievementDataWithFID(m_fid));
    CGameConfig::updateCoins(true);
    CGameConfig::updateGems(true);
    // Either slot screen may be absent; whichever is there updates its alert for awards still to
    // collect.
    if (CGameLayer* screen = CGameLayer::getInstance())
        screen->checkForCanCollectedAwardAlert();
    if (CGameLayer2* screen = CGameLayer2::getInstance())
        screen->checkForCanCollectedAwardAlert();

    static constexpr std::string_view sounds[] = {"onestar.mp3", "twostar.mp3", "threestar.mp3"};
    // Read after the star was added, so taking the second star gives 2 and plays "twostar.mp3".
    // The clamp keeps the index within the three sounds.
    const int stars = achievements->getAchievementStarWithFID(m_fid);
    CGameConfig::playSoundWithName(sounds[std::clamp(stars, 1, 3) - 1]);
    SNSFunction_showNGageIncentedInterstitialIfCan("Nice reward!");

    // Has to follow upStarWithAchievementFID, or the percentage sent would lack the star just
    // taken.
    achievements->submitPlatformAchievement();
}

// The popup

CAchievementLayer::CAchievementLayer()
{
    // The order matters: the scene provides m_nodePage for initLayer, and the background nodes for
    // show.
    addChild(CGameConfig::createNode("ccb/ui_achievements.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnDetails);
    initLayer();
    show();
}

void CAchievementLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnDetails", m_btnDetails);
    scene.onTap("onClose", this, &CAchievementLayer::hide);
    scene.onTap("onDetails", this, &CAchievementLayer::onDetails);
}

void CAchievementLayer::initLayer()
{
    spriteFrames().addSheet("icon_product.plist");
    const auto length = CGameConfig::autoLength;
    const std::vector<Record>& rows = CAchievementSystem::config()->getAchievements();
    const auto count = static_cast<float>(rows.size());

    Layer* container = Layer::create();
    // The gaps number one less than the cards; the max keeps the width at 0 instead of below it
    // when there are no rows.
    container->setContentSize(
        {length(kCardWidth) * count + length(kCardGap) * std::max(count - 1, 0.0f), length(kViewHeight)});
    for (size_t j = 0; j < rows.size(); ++j) {
        CAchievementPage* card = CAchievementPage::createLayer();
        card->setTag(static_cast<int>(j));
        // Cards stand 276 + 40 = 316 apart, so the third starts at 632 before scaling.
        card->setPosition({static_cast<float>(j) * length(kCardWidth + kCardGap), 0});
        card->setAchievementData(rows[j]);
        container->addChild(card);
    }
    m_scrollView =
        ScrollView::create({length(kViewWidth), length(kViewHeight)}, ScrollDirection::Horizontal, container);
    m_scrollView->setPosition({0, 0});
    m_nodePage->addChild(m_scrollView);
}

void CAchievementLayer::show() { springUp(m_layerBg, m_spriteBg, 1, kSmallDeviceScale); }

void CAchievementLayer::hide()
{
    // Taps can still arrive during the fade; a second one must not start another fade with its own
    // removal.
    if (m_closing)
        return;
    m_closing = true;
    // The instance is given up at once, while the popup itself stays in the scene until the fade
    // has ended.
    forgetInstance();
    fadeAway(m_layerBg, m_spriteBg, Callback(this, &CAchievementLayer::hideOver));
}

void CAchievementLayer::onDetails()
{
    if (m_closing)
        return;
    hide();
    const int machineFID = CGameData::data()->getSlotMachineFID();
    // Added to the running scene rather than to this popup, which is about to be removed and would
    // take the new layer with it.
    director().getRunningScene()->addChild(
        CStarLevelLayer::create(CFarmBuildSystem::config()->getFarmBuildingFID(kFarmCategorySlotMachine, machineFID)));
}
