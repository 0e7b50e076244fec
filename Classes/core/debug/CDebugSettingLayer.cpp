/*
 * Loads the debug panel from its scene file and answers its buttons. `bind` ties the names in that
 * file to members and handlers; steps with a fixed amount go through the small helpers above the
 * class, the others through its methods. Most handlers change `CGameData` or `CGameConfig` first
 * and then call the matching `CGameConfig` update or set the button's title. The class keeps no
 * copy of the switches: their state is read from `CGameConfig` each time.
 */
#include "core/debug/CDebugSettingLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Log.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/iaplottery/CIapLotteryActivityGameLayer.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "events/updatebonus/CUpdateBonusLayer.h"

using namespace engine;

namespace {
// One tap's gift, the same for both kinds of coins and for gems.
constexpr int64_t kAddedAmount = 10000;

std::string_view csvTitle(bool on) { return on ? "使用CSV:开" : "使用CSV:关"; }
/// By whether the tutorial is switched off.
std::string_view guideTitle(bool closed) { return closed ? "新手引导:关" : "新手引导:开"; }

void addTime(int seconds) { CGameConfig::addCurrentTime(seconds); }
// Takes seconds, like `addTime`, but also runs the daily login step. The clock moves first, so
// that the step works with the new date.
void addDays(int seconds)
{
    CGameConfig::addCurrentTime(seconds);
    CDailyLoginSystem::config()->loginOperation();
}
// The total is raised before the success call, so that whatever this call leads to finds the new
// sum.
void addPayment(int cents)
{
    CGameConfig::addTestPayTotal(cents);
    CGameConfig::onGameIapSuccess();
}
// Goes up one level at a time, so ten levels make ten separate level-ups, while the experience
// display is updated once at the end.
void levelUp(int times)
{
    for (int i = 0; i < times; ++i)
        CGameData::data()->levelUp();
    CGameConfig::updateExp(false);
}
} // namespace

CDebugSettingLayer::CDebugSettingLayer()
{
    setTouchEnabled(true);
    // Passing `this` as owner is what gets the button members filled through `bind`; the lines
    // below use them at once, so this must come first.
    addChild(CGameConfig::createNode("ccb/ui_debug_setting.ccbi", this));
    m_btnUseCsv->setVisible(false);
    m_btnUseCsv->setTitle(csvTitle(CGameConfig::canDebugUseCsv()));
    // The other two switches get no title here: they show the scene file's until their first tap.
    m_btnGameGuide->setTitle(guideTitle(CGameConfig::getIsCloseGameGuide()));
}

bool CDebugSettingLayer::onTouchBegan(const Touch& /*touch*/)
{
    // May drop the last reference to this layer, so no member is used after it.
    removeFromParent();
    return true;
}

// The strings must match the names in the scene file; the C++ names beside them are free to
// change.
void CDebugSettingLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnIap", m_btnIap);
    scene.member("m_btnPayout", m_btnPayout);
    scene.member("m_btnUseCsv", m_btnUseCsv);
    scene.member("m_btnGameGuide", m_btnGameGuide);

    scene.onTap("onDebugSetCoin", this, &CDebugSettingLayer::onDebugSetCoin);
    scene.onTap("onDebugAddCoin", this, &CDebugSettingLayer::onDebugAddCoin);
    scene.onTap("onDebugSetFarmCoin", this, &CDebugSettingLayer::onDebugSetFarmCoin);
    scene.onTap("onDebugAddFarmCoin", this, &CDebugSettingLayer::onDebugAddFarmCoin);
    scene.onTap("onDebugSetGems", this, &CDebugSettingLayer::onDebugSetGems);
    scene.onTap("onDebugAddGems", this, &CDebugSettingLayer::onDebugAddGems);
    scene.onTap("onDebugAddLevel", [] { levelUp(10); });
    scene.onTap("onDebugAddLevel01", [] { levelUp(1); });
    scene.onTap("onDebugReduceLevel", this, &CDebugSettingLayer::onDebugReduceLevel);
    scene.onTap("onDebugAdd1minute", [] { addTime(60); });
    scene.onTap("onDebugAdd30minute", [] { addTime(1800); });
    scene.onTap("onDebugAdd1Hour", [] { addTime(3600); });
    // Amounts are in seconds: 2 days are 2 × 86400 = 172800, and 30 days are 2592000.
    scene.onTap("onDebugAdd1Day", [] { addDays(86400); });
    scene.onTap("onDebugAdd2Day", [] { addDays(172800); });
    scene.onTap("onDebugAdd30Day", [] { addDays(2592000); });
    scene.onTap("onDebugSetIap", this, &CDebugSettingLayer::onDebugSetIap);
    scene.onTap("onDebugSetPayout", this, &CDebugSettingLayer::onDebugSetPayout);
    scene.onTap("onDebugUseCsv", this, &CDebugSettingLayer::onDebugUseCsv);
    scene.onTap("onDebugSetGameGuide", this, &CDebugSettingLayer::onDebugSetGameGuide);
    scene.onTap("onDebugAdd1dao", [] { addPayment(100); });
    scene.onTap("onDebugAdd10dao", [] { addPayment(50000); });
    scene.onTap("onDebugAdd500dao", [] { addPayment(500000); });
    scene.onTap("onIapLotteryActivity", [] { CIapLotteryActivityLayer::popLayer(); });
    scene.onTap("onIapLotteryActivityGame", [] { CIapLotteryActivityGameLayer::popLayer(); });
    scene.onTap("onDebugShowUpdateMsg", [] { CUpdateBonusLayer::showUpdateBonusLayer(); });
    scene.onTap("onDebugCleanSavedData", this, &CDebugSettingLayer::onDebugCleanSavedData);
    // Bound to an empty handler, so a tap changes nothing.
    scene.onTap("onDebugFaceBook", [] {});
}

void CDebugSettingLayer::onDebugSetCoin()
{
    // Adds the balance negated: with 2500 held, -2500 is added and 0 remains. The same method
    // clears the other coins and the gems.
    CGameData::data()->addFarmCoins(-CGameData::data()->getFarmCoins());
    CGameConfig::updateFarmCoins(false);
}

void CDebugSettingLayer::onDebugAddCoin()
{
    CGameData::data()->addFarmCoins(kAddedAmount);
    CGameConfig::updateFarmCoins(false);
}

void CDebugSettingLayer::onDebugSetFarmCoin()
{
    CGameData::data()->addCoins(-CGameData::data()->getCoins());
    CGameConfig::updateCoins(false);
}

void CDebugSettingLayer::onDebugAddFarmCoin()
{
    CGameData::data()->addCoins(kAddedAmount);
    CGameConfig::updateCoins(false);
}

void CDebugSettingLayer::onDebugSetGems()
{
    CGameData::data()->addGems(-CGameData::data()->getGems());
    CGameConfig::updateGems(false);
}

void CDebugSettingLayer::onDebugAddGems()
{
    CGameData::data()->addGems(kAddedAmount);
    CGameConfig::updateGems(false);
}

void CDebugSettingLayer::onDebugReduceLevel()
{
    CGameData* data = CGameData::data();
    data->addLevel(-1);
    // Level 1 is the floor: from 5 the player drops to 4, but from 1 the step gives 0 and is put
    // back to 1.
    if (data->getLevel() <= 0)
        data->resetLevel(1);
    // Progress made on the higher level is not carried down. It is zeroed before `saveExp`, so
    // that the saved value is 0 too.
    data->curExp = 0;
    data->saveExp();
    CGameConfig::updateExp(false);
}

void CDebugSettingLayer::onDebugSetIap()
{
    CGameConfig::setCanDebugAddIap(!CGameConfig::canDebugAddIap());
    // Reads the switch again after the change, so the title shows what was stored.
    m_btnIap->setTitle(CGameConfig::canDebugAddIap() ? "IAP购买：开" : "IAP购买：关");
}

void CDebugSettingLayer::onDebugSetPayout()
{
    CGameConfig::setCanDebugPayoutInfo(!CGameConfig::canDebugPayoutInfo());
    m_btnPayout->setTitle(CGameConfig::canDebugPayoutInfo() ? "Payout信息：开" : "Payout信息：关");
}

void CDebugSettingLayer::onDebugUseCsv(Node* sender)
{
    // Without a sender the switch stays as it was.
    if (!sender)
        return;
    CGameConfig::setCanDebugUseCsv(!CGameConfig::canDebugUseCsv());
    m_btnUseCsv->setTitle(csvTitle(CGameConfig::canDebugUseCsv()));
}

void CDebugSettingLayer::onDebugSetGameGuide()
{
    // Read once, before the change, so the title and the stored value both come from the same
    // negation: if the guide was on, `closed` is false, the title says off and true is stored.
    const bool closed = CGameConfig::getIsCloseGameGuide();
    m_btnGameGuide->setTitle(guideTitle(!closed));
    CGameConfig::setIsCloseGameGuide(!closed);
}

void CDebugSettingLayer::onDebugCleanSavedData()
{
    // Reset before saving, or the old progress would be written back.
    CGameData::data()->initUserSave();
    CGameData::saveGameData();
}

void CDebugSettingLayer::getRankingDataCallback(const std::vector<Record>& entries)
{
    for (const Record& entry : entries) {
        // Leaves the function rather than skipping one entry: of A, an empty one and B, only A is
        // logged.
        if (!entry)
            return;
        for (const std::string& key : entry.keys())
            log::info("{} = {}", key, entry.getString(key));
    }
}
