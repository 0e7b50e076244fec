/*
 * Shows seven day tiles and today's chips with the VIP increase, and lets the player collect them
 * once. A tap on collect saves the gift as taken, updates today's tile and closes the popup after
 * a short delay. Only when the popup has gone does disappearOver hand the amount to the lobby and
 * save again. The amount is fixed by initShow, so what is paid is what was shown.
 */
#include "events/dailylogin/CDailyLoginLayer.h"

#include "casino/lobby/CLobbyLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "store/vip/CVipSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {
constexpr std::string_view kSheet = "dailylogin.plist";
constexpr std::string_view kTakenTile = "DL_AfterGet.png";
constexpr std::string_view kDueTile = "DL_BeforeGet.png";
constexpr float kCloseDelay = 0.3f;
constexpr int64_t kLongTotal = 99999;
constexpr float kLongTotalScale = 0.9f;
} // namespace

CDailyLoginLayer::CDailyLoginLayer()
{
    // Loaded first, because the scene and initShow take their pictures by name.
    spriteFrames().addSheet(kSheet);
    // Building the scene fills the members through bind; all that follows relies on them.
    addChild(CGameConfig::createNode("ccb/ui_dailylogin.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btn_Collect, GameUtils::kButtonShrinks, false);
    initShow();
    appear();

    const CDailyLoginSystem* login = CDailyLoginSystem::config();
    if (!login->isRewardCollected()) {
        auto* glow = neanim::NEAnimNode::createNodeFromFile("ani_meiridenglu.ani");
        // Days count from 1 and tiles from 0, so day 3 glows at index 2. getRewardDay stays within
        // 1 to 7, which keeps the index in range.
        glow->setPosition(m_spr_BgDay[login->getRewardDay() - 1]->getPosition());
        glow->setDelegate(this);
        m_spriteBg->addChild(glow);
        glow->playAnimation("Animation0");
        m_anim = glow;
    }
}

CDailyLoginLayer::~CDailyLoginLayer()
{
    spriteFrames().removeSheet(kSheet);
    // Comes after the sheet is dropped, so that a texture only the sheet was holding can go as
    // well.
    textures().removeUnused();
}

void CDailyLoginLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_label_loginDesc", m_label_loginDesc);
    scene.member("m_label_CurReward", m_label_CurReward);
    scene.member("m_spr_curVipIcon", m_spr_curVipIcon);
    scene.member("m_label_VipRate", m_label_VipRate);
    scene.member("m_label_RealityChip", m_label_RealityChip);
    scene.member("m_btn_Collect", m_btn_Collect);
    scene.members("m_label_RewardDay{}", m_label_RewardDay, 0);
    scene.members("m_spr_Right{}", m_spr_Right, 0);
    scene.members("m_spr_BgDay{}", m_spr_BgDay, 0);
    scene.onTap("onClollectReward", this, &CDailyLoginLayer::onClollectReward);
}

void CDailyLoginLayer::show(Node* parent)
{
    parent = parentOrRunningScene(parent);
    // With neither a parent nor a running scene the popup is attached to nothing.
    if (parent)
        parent->addChild(this);
}

void CDailyLoginLayer::initShow()
{
    const CDailyLoginSystem* login = CDailyLoginSystem::config();
    const int day = login->getRewardDay();
    const std::vector<int> rewards = login->getDL_RewardInfo();
    for (size_t i = 0; i < m_label_RewardDay.size(); ++i) {
        // A table with fewer than seven rows shows 0 for the days it lacks.
        const int reward = i < rewards.size() ? rewards[i] : 0;
        // Expects whole thousands: 5000 / 1000 gives "5,000".
        m_label_RewardDay[i]->setText(fmt::format("{},000", reward / 1000));
        // First marks today as taken along with the days before it. On day 3 that is indexes 0, 1
        // and 2; if today's gift is still due, the block after the loop turns index 2 back.
        const bool taken = static_cast<int>(i) < day;
        m_spr_Right[i]->setVisible(taken);
        m_spr_BgDay[i]->setPicture(taken ? kTakenTile : kDueTile);
    }
    if (!login->isRewardCollected()) {
        m_spr_BgDay[day - 1]->setPicture(kDueTile);
        m_spr_Right[day - 1]->setVisible(false);
    }
    m_label_loginDesc->setText(GameUtils::fillText(
        CGameConfig::getLocalizedString("You have logged in for %d consecutive days,a big bonus awaits!"), day));

    const CVipSystem* vip = CVipSystem::config();
    const int base = login->getCurLoginReward();
    const int rate = vip->getDailyBounsIncrease();
    m_label_CurReward->setText(GameUtils::getFormatWithValue(base));
    m_spr_curVipIcon->setPicture(fmt::format("VIP_Icon{}.png", vip->getCurVipID()));
    m_label_VipRate->setText(fmt::format("{}%", rate));
    // Kept for disappearOver, so that a later change of VIP level does not part the payment from
    // the label.
    m_reward = login->getCurLoginRewardWithVip();
    // From six digits on, the total is drawn smaller.
    if (m_reward > kLongTotal)
        m_label_RealityChip->setScale(kLongTotalScale);
    m_label_RealityChip->setText(GameUtils::getFormatWithValue(m_reward));
}

void CDailyLoginLayer::onClollectReward()
{
    CDailyLoginSystem* login = CDailyLoginSystem::config();
    // Stops a second tap, and a tap while the popup is already leaving.
    if (login->isRewardCollected() || isDisappearing())
        return;
    m_payOnClose = true;
    // Saved at once, so that a restart during the closing delay does not offer the gift again.
    login->modifyDLDataProperty("isClollectedReward", 1, true);
    const int day = login->getRewardDay();
    m_spr_BgDay[day - 1]->setPicture(kTakenTile);
    m_spr_Right[day - 1]->setVisible(true);
    m_btn_Collect->setEnabled(false);
    // The ticked tile stays in view for 0.3 seconds before the popup starts to leave.
    scheduleOnce("close", kCloseDelay, [this] { callback_DelayTime(); });
}

void CDailyLoginLayer::callback_DelayTime()
{
    disappear();
    SNSFunction_showNGageIncentedInterstitialIfCan("Congrats on your daily bonus!");
}

void CDailyLoginLayer::disappearOver()
{
    if (m_payOnClose) {
        // Cleared before paying, so that one collect pays no more than once.
        m_payOnClose = false;
        // The lobby may have gone while the popup was open; then there is nobody to pay and no
        // second save.
        if (CLobbyLayer* lobby = m_lobby.get()) {
            lobby->collectDailyBouns(m_reward);
            // The reward was saved as taken; the save must hold the chips too.
            CGameData::saveGameData();
        }
    }
    ScaleInLayer::disappearOver();
}
