/*
 * Builds the VIP popup from its scene file, fills it from CVipSystem and handles taps by testing
 * three rectangles in the panel. A reward tap checks that the reward is due, pays the chips
 * through collectBouns(), records the claim in the VIP data and then updates the icon and badge. A
 * tap on the animation plays a second clip, and the end of that clip opens the gem shop and closes
 * the popup. The constructor's order matters, because loading the scene sets the members that the
 * later steps use.
 */
#include "store/vip/CVipLayer.h"

#include "casino/lobby/CMainMenu.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "store/vip/CVipSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/neanim/NEAnimManager.h"

using namespace engine;
using namespace engine::action;

namespace {
// Places in the panel, in design units.
constexpr Rect kDailyRect{{5, 0}, {430, 200}};
// Before scaling, the daily area spans x 5 to 435 and this one 440 to 870, so one touch cannot
// claim both rewards.
constexpr Rect kLevelUpRect{{440, 0}, {430, 200}};
constexpr Size kAnimationTouchSize{286, 155};
constexpr Vec2 kAnimationOffset{-10, -40};
// One place for each listed column, indexed by getMaskCurPosIndex().
constexpr std::array<Vec2, CVipLayer::kListedLevels> kMarkerPositions = {
    {{265, 129}, {394, 129}, {520, 129}, {647, 129}, {770, 129}}};

constexpr int kFlyingIcons = 50;
// The badge beats between these two factors of its own scale, 0.8 seconds each way, or 1.6 seconds
// a beat.
constexpr float kBadgeSmall = 0.85f;
constexpr float kBadgeLarge = 1.15f;
constexpr float kBadgeBeat = 0.8f;
constexpr int kWobbleTag = 7001;

constexpr std::string_view kAnimationFile = "vip_ani.ani";
// This clip plays while the popup waits; the one below plays once tapped, and its end is the
// signal that animationEnded() looks for.
constexpr std::string_view kLoopAnimation = "Animation1_xunhuan";
constexpr std::string_view kTapAnimation = "Animation2_dianji";

std::string levelName(int level) { return fmt::format("Level-{}", level); }
} // namespace

void CVipLayer::setFormatValueWithLabel(Label* label, int64_t value, float width, bool grouped)
{
    // Whole thousands only: 12999 shows as 12k and 999 as 0k.
    const int64_t thousands = value / 1000;
    label->setText(fmt::format("{}k", grouped ? GameUtils::getFormatWithValue(thousands) : std::to_string(thousands)));
    // Drops the shrink of an earlier, longer text before measuring. A text 100 wide in a width of
    // 80 then gets a scale of 0.8; a width of 0 turns fitting off.
    label->setScale(1);
    if (const float own = label->getContentSize().width; width > 0 && own > width)
        label->setScale(width / own);
}

CVipLayer::CVipLayer()
{
    // Sets the scene members through bind(); nothing below may come before it.
    addChild(CGameConfig::createNode("ccb/ui_vip.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnClose);
    // The badges must exist before playDailyRewardAni() and playLevelUpRewardAni(), which show or
    // hide them.
    createTipWaring();
    m_flyEffect = CFlyEffectLayer2::createLayer();
    m_layerEffect->addChild(m_flyEffect);

    // Converted once here; onTouchBegan() tests against the converted rectangles.
    m_dailyRect = CGameConfig::autoRect(kDailyRect);
    m_levelUpRect = CGameConfig::autoRect(kLevelUpRect);

    initVipShow();
    playDailyRewardAni();
    playLevelUpRewardAni();
    addAnimation();
    appear();
}

CVipLayer::~CVipLayer()
{
    // The animation holds this layer as its delegate, so the link is cut before the layer goes.
    if (m_animation) {
        m_animation->setDelegate(nullptr);
        m_animation->removeFromParent();
    }
    // The frames are released first, so that the textures they used can count as unused in the
    // last call.
    neanim::NEAnimManager::sharedManager()->unusedSpriteframesFromFile("vip_ani.plist");
    spriteFrames().removeSheet("vip_ui.plist");
    neanim::NEAnimManager::sharedManager()->removeUnusedTextures();
}

void CVipLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_VipInfoBG", m_spr_VipInfoBG);
    scene.member("m_label_CurVipDesc", m_label_CurVipDesc);
    scene.member("m_spr_mask", m_spr_mask);
    scene.member("m_spr_CurVipIcon", m_spr_CurVipIcon);
    scene.member("m_spr_NextVipIcon", m_spr_NextVipIcon);
    scene.member("m_spr_DailyBonusIcon", m_spr_DailyBonusIcon);
    scene.member("m_spr_DailyBonusText", m_spr_DailyBonusText);
    scene.member("m_spr_LevelUpReward", m_spr_LevelUpReward);
    scene.member("m_spr_LevelUpRewardText", m_spr_LevelUpRewardText);
    scene.member("m_label_SpentNum", m_label_SpentNum);
    scene.member("m_label_SpentDesc", m_label_SpentDesc);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_layerEffect", m_layerEffect);
    scene.member("m_spr_DBRate", m_spr_DBRate);
    scene.member("m_spr_LUReward", m_spr_LUReward);
    scene.member("m_spr_Loading", m_spr_Loading);
    scene.member("m_spr_LoadingMask", m_spr_LoadingMask);
    scene.member("m_spriteLURBg", m_spriteLURBg);
    scene.member("m_label_LURewardNum", m_label_LURewardNum);
    scene.members("m_spr_VipIcon{}", m_spr_VipIcon, 0);
    scene.members("m_spr_AutoSpin{}", m_spr_AutoSpin, 0);
    scene.members("m_label_DP_Rate{}", m_label_DP_Rate, 0);
    scene.members("m_label_LUReward{}", m_label_LUReward, 0);
    scene.members("m_label_DailyReward{}", m_label_DailyReward, 0);
    scene.members("m_label_MinSpend{}", m_label_MinSpend, 0);
    scene.onTap("onClose", [this] { disappear(); });
}

void CVipLayer::createTipWaring()
{
    // The badge is placed beside the icon under the same parent, not inside it, so it does not
    // turn with the icon's wobble. Its own actions are stopped because wobble() supplies the beat.
    m_dailyBadge = GameUtils::createWarningBadge();
    m_dailyBadge->stopAllActions();
    m_dailyBadge->setPosition(m_spr_DailyBonusIcon->getPosition());
    m_spr_DailyBonusIcon->getParent()->addChild(m_dailyBadge);
    m_levelUpBadge = GameUtils::createWarningBadge();
    m_levelUpBadge->stopAllActions();
    m_levelUpBadge->setPosition(m_spr_LevelUpReward->getPosition());
    m_spr_LevelUpReward->getParent()->addChild(m_levelUpBadge);
}

void CVipLayer::initVipShow()
{
    CVipSystem& vip = *CVipSystem::config();
    // One picture stands in for the missing values of a whole row. It starts hidden and is shown
    // as soon as one listed level has a value of zero.
    m_spr_DBRate->setVisible(false);
    m_spr_LUReward->setVisible(false);

    const std::vector<VipLevel> listed = vip.getValidVipInfo();
    for (size_t i = 0; i < m_spr_VipIcon.size(); ++i) {
        // Fewer than five valid levels leave columns over, and all six nodes of such a column are
        // hidden.
        const bool shown = i < listed.size();
        for (Node* node :
             std::initializer_list<Node*>{m_spr_VipIcon[i], m_spr_AutoSpin[i], m_label_DP_Rate[i], m_label_LUReward[i],
                                          m_label_DailyReward[i], m_label_MinSpend[i]})
            node->setVisible(shown);
        if (!shown)
            continue;
        const VipLevel& level = listed[i];
        m_spr_VipIcon[i]->setPicture(fmt::format("VIP_Icon{}.png", level.vipID));
        m_spr_AutoSpin[i]->setPicture(level.hasAutoSpin200 ? "right.png" : "wrong.png");
        // A zero bonus hides this column's label in favour of the row's shared picture, instead of
        // printing 0%.
        if (level.dailyBonusIncrease != 0) {
            m_label_DP_Rate[i]->setText(fmt::format("{}%", level.dailyBonusIncrease));
        } else {
            m_label_DP_Rate[i]->setVisible(false);
            m_spr_DBRate->setVisible(true);
        }
        if (level.levelUpReward != 0) {
            setFormatValueWithLabel(m_label_LUReward[i], level.levelUpReward, 0, true);
        } else {
            m_label_LUReward[i]->setVisible(false);
            m_spr_LUReward->setVisible(true);
        }
        setFormatValueWithLabel(m_label_DailyReward[i], level.dailyReward, 0, true);
        m_label_MinSpend[i]->setText(fmt::format("${}", level.consumptionAmount));
    }
    // at() checks the index, so a position outside the five places throws instead of reading past
    // the array.
    m_spr_mask->setPosition(CGameConfig::autoPosition(kMarkerPositions.at(vip.getMaskCurPosIndex())));

    const int current = vip.getCurVipID();
    // The highest level has no next one and names itself: with 9 levels, level 3 leads to 4, but 8
    // stays 8.
    const int next = current + 1 < vip.getVipMaxCount() ? current + 1 : current;
    m_label_CurVipDesc->setText(GameUtils::fillText(
        CGameConfig::getLocalizedString("You are currently VIP%d and enjoy permanent VIP%d privileges."), current,
        current));
    m_spr_CurVipIcon->setPicture(fmt::format("VIP_Icon{}.png", current));
    m_spr_NextVipIcon->setPicture(fmt::format("VIP_Icon{}.png", next));

    const int spent = vip.getUserSpendValue();
    const int needed = vip.getReachNextVipNeedValue();
    m_label_SpentNum->setText(fmt::format("${}/${}", spent, needed));
    // Having spent 30 of 100, the player reads that 70 are left. The lower bound of 0 keeps a
    // negative sum out of the text once the spending exceeds the need.
    m_label_SpentDesc->setText(GameUtils::fillText(
        CGameConfig::getLocalizedString("Spend another $%d to upgrade to VIP%d and enjoy permanent VIP%d privileges."),
        std::max(needed - spent, 0), next, next));
    addProgressBar(spent, needed);
}

void CVipLayer::addProgressBar(int spent, int needed)
{
    // The scene's loading sprite only marks the place: the bar takes over its position, scale,
    // parent and depth.
    m_spr_Loading->setVisible(false);
    const int z = m_spr_CurVipIcon->getZOrder() + 1;
    for (Node* node : std::initializer_list<Node*>{m_spr_CurVipIcon, m_spr_NextVipIcon, m_spr_LoadingMask})
        node->setZOrder(z);
    // initVipShow() is public and may run again, so an earlier bar is removed rather than covered.
    if (m_progress)
        m_progress->removeFromParent();
    m_progress = ProgressTimer::createBar(Sprite::create("vip_loading.png"));
    m_progress->setMidpoint({0, 0});
    // Change along x only, from a midpoint at the left edge, makes the bar grow from left to
    // right.
    m_progress->setBarChangeRate({1, 0});
    m_progress->setPosition(m_spr_Loading->getPosition());
    m_progress->setScale(m_spr_Loading->getScale());
    // 30 spent of 100 gives 30%. A need of zero or less gives a full bar and avoids the division.
    m_progress->setPercentage(needed > 0 ? static_cast<float>(spent) * 100 / static_cast<float>(needed) : 100);
    m_spr_Loading->getParent()->addChild(m_progress, m_spr_Loading->getZOrder());
}

void CVipLayer::addAnimation()
{
    neanim::NEAnimManager::sharedManager()->setAutoRemoveTexture(true);
    const Vec2 where = Vec2{m_spriteBg->getPosition().x - m_spriteBg->getContentSize().width / 2,
                            m_spriteBg->getContentSize().height} +
                       CGameConfig::autoPosition(kAnimationOffset);
    m_animation = GameUtils::createAnimWithFile(kAnimationFile, m_spriteBg, 10, where);
    // Without the animation the popup still works: its rectangle stays unset, and onTouchBegan()
    // checks the pointer before using it.
    if (!m_animation)
        return;
    m_animation->setDelegate(this);
    m_animation->playAnimation(kLoopAnimation);
    const Size size = CGameConfig::autoSize(kAnimationTouchSize);
    // Centres the touch area on the animation's position by moving the corner back half the size.
    m_animationRect = {where - Vec2{size.width / 2, size.height / 2}, size};
}

void CVipLayer::wobble(Node* icon, Node* badge)
{
    // Stopping by tag ends an earlier wobble, so two never run at once, and leaves the icon's
    // other actions alone.
    icon->stopActionByTag(kWobbleTag);
    icon->setGray(false);
    // The turns of 30, -60 and 30 degrees add up to zero, so each shake ends where it began. Two
    // shakes of 0.4 seconds and the pause make a cycle of 1.3 seconds.
    Action* shake = sequence(rotateBy(0.1f, 30), rotateBy(0.2f, -60), rotateBy(0.1f, 30));
    icon->runAction(repeatForever(sequence(repeat(shake, 2), delay(0.5f))), kWobbleTag);

    badge->setVisible(true);
    badge->stopAllActions();
    const float scale = badge->getScale();
    badge->setScale(kBadgeSmall * scale);
    badge->runAction(
        repeatForever(sequence(scaleTo(kBadgeBeat, kBadgeLarge * scale), scaleTo(kBadgeBeat, kBadgeSmall * scale))));
}

void CVipLayer::stopWobble(Node* icon, Node* badge)
{
    icon->stopActionByTag(kWobbleTag);
    // The wobble may be stopped in mid-swing, so the icon is set upright by hand.
    icon->setRotation(0);
    icon->setGray(true);
    badge->stopAllActions();
    badge->setVisible(false);
}

void CVipLayer::playDailyRewardAni()
{
    if (CVipSystem::config()->canGetDailyReward())
        wobble(m_spr_DailyBonusIcon, m_dailyBadge);
    else
        stopWobble(m_spr_DailyBonusIcon, m_dailyBadge);
}

// Here the number of rewards due is shown as well, as several levels may be waiting; the daily
// reward has no such count.
void CVipLayer::playLevelUpRewardAni()
{
    CVipSystem& vip = *CVipSystem::config();
    const bool due = vip.canGetLevelUpReward();
    m_spriteLURBg->setVisible(due);
    if (due) {
        m_label_LURewardNum->setText(std::to_string(vip.getLevelUpRewardNum()));
        wobble(m_spr_LevelUpReward, m_levelUpBadge);
    } else {
        stopWobble(m_spr_LevelUpReward, m_levelUpBadge);
    }
}

// Every path returns true, so the popup takes the touch even where it hits nothing.
bool CVipLayer::onTouchBegan(const Touch& touch)
{
    // While the popup is closing or the tap clip is playing, touches are taken but do nothing.
    // This prevents a late claim or a second start of the clip.
    if (isDisappearing() || m_isLeaving)
        return true;
    const Vec2 point = m_spriteBg->convertToNodeSpace(touch.location);
    if (m_dailyRect.contains(point)) {
        clollect_DailyBouns();
    } else if (m_levelUpRect.contains(point)) {
        clollect_LevelupReward();
    } else if (m_animation && m_animationRect.contains(point)) {
        m_isLeaving = true;
        m_animation->setDelegate(this);
        m_animation->playAnimation(kTapAnimation);
    }
    return true;
}

void CVipLayer::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    // The waiting clip reports to the same delegate; its end must not open the shop.
    if (animationName != kTapAnimation)
        return;
    CGameConfig::showIapLayerWithType(kIapShopGems, nullptr);
    disappear();
}

void CVipLayer::clollect_DailyBouns()
{
    CVipSystem& vip = *CVipSystem::config();
    // The area stays tappable after a claim, so this check is what refuses a second payment.
    if (!vip.canGetDailyReward())
        return;
    const int chips = vip.getDailyRewardValue();
    // The chips first: the claim saves, and so one save holds both.
    collectBouns(chips);
    vip.modifyVipDataProperty(CVipSystem::kDailyRewardTime, CGameConfig::getCurrentTime());
    stopWobble(m_spr_DailyBonusIcon, m_dailyBadge);
    celebrate(m_spr_DailyBonusIcon);
    CDataCollectSystem::umEvent("vipDailyBouns", levelName(vip.getCurVipID()), 1);
}

void CVipLayer::clollect_LevelupReward()
{
    CVipSystem& vip = *CVipSystem::config();
    if (!vip.canGetLevelUpReward())
        return;
    CDataCollectSystem::umEvent("vipDailyBouns", levelName(vip.getVipDataProperty(CVipSystem::kLevelUpRewardLevel)), 1);
    // Kept in a variable because the same level sets the payment and is then recorded as claimed.
    const int level = vip.getNextLevelUpReward_VipID();
    collectBouns(vip.getLevelUpRewardValue(level));
    vip.modifyVipDataProperty(CVipSystem::kLevelUpRewardLevel, level);
    celebrate(m_spr_LevelUpReward);

    // Read after the claim is recorded. One tap pays one level: with three due, two are left and
    // the icon keeps wobbling until the last is taken.
    const int left = vip.getLevelUpRewardNum();
    m_spriteLURBg->setVisible(left > 0);
    m_label_LURewardNum->setText(std::to_string(left));
    if (left <= 0)
        stopWobble(m_spr_LevelUpReward, m_levelUpBadge);
}

void CVipLayer::celebrate(Node* icon)
{
    // Sharing the icon's parent lets the effect use the icon's position unchanged, one step above
    // it in depth.
    GameUtils::playParticleWithFile("part_store_collect.plist", icon->getParent(), icon->getZOrder() + 1,
                                    icon->getPosition());
}

// Pays without checking that anything is due and without recording a claim; both are the caller's
// part. The chips are credited before the flying icons start, so the effect has no influence on
// the balance.
void CVipLayer::collectBouns(int chips)
{
    CGameData::data()->addCoinsAndCheckBet(chips);
    CGameConfig::updateCoins(true);
    m_flyEffect->flyAnimate(kFlyChips, kFlyingIcons, CGameConfig::getCoinsWorldPos());
    CGameConfig::playSoundWithName("Freecoins.mp3");
    // The lobby menu may not exist while this popup is open.
    if (CMainMenu* menu = CGameConfig::getMainMenu())
        menu->playVipBtnAni();
    SNSFunction_showNGageIncentedInterstitialIfCan("You claimed a Daily Reward!");
}
