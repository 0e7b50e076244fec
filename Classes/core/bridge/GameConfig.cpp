/*
 * Carries out what the host asks of the game: exchanging the save, granting and reading resources,
 * pausing, and passing purchase and social network events on. It keeps almost no state of its own
 * and works on shared objects such as `CGameData`, `CIapWheelSystem` and `CFBSystem`. A grant
 * changes the data first, then refreshes the matching display where there is one, and saves at the
 * end.
 */
#include "core/bridge/GameConfig.h"

#include "casino/lobby/CLobbyLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Text.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "store/facebook/CFBSystem.h"
#include "store/vip/CVipSystem.h"
#include "store/wheel/CIapWheelSystem.h"
#include "ui/guide/CGameGuideSystem.h"

#include <cstring>

using namespace engine;

namespace {

constexpr int kUsualQuestWaitHours = 8;
constexpr int kQuestWaitRefreshSeconds = kSecondsPerHour;

// Amounts beyond the range of `int` stop at its limit instead of wrapping: 3,000,000,000 chips
// read as 2,147,483,647.
int heldTo32Bits(int64_t amount) { return saturate<int>(static_cast<double>(amount)); }

void setLevel(int level)
{
    CGameData* data = CGameData::data();
    // Out-of-range requests move to the nearest valid level, so 0 or a negative number becomes
    // level 1.
    data->resetLevel(std::clamp(level, 1, CGameData::getGameMaxLevel()));
    // Experience gathered in the old level does not carry over; the new level starts from zero,
    // and that is saved too.
    data->curExp = 0;
    data->saveExp();
    CGameConfig::updateExp(true);
}

void setVipLevel(int level)
{
    CVipSystem* vip = CVipSystem::config();
    // The level is set by way of money spent: the total payment becomes the spend value that
    // belongs to the level.
    SNSFunction_setTotalPayment(vip->getSpendValueByVipLevel(level));
    vip->setLevelUp_RewardLevel(level);
}

} // namespace

std::string GameConfig::getGameData() { return CGameData::data()->getSaveString(); }
bool GameConfig::setGameData(std::string_view saveText)
{
    CGameData* data = CGameData::data();
    // Kept only to compare addresses. Reading a save may release this dictionary, so it must not
    // be dereferenced afterwards.
    const engine::Dictionary* before = data->saveRoot.dictionary();
    const bool read = data->readGameData(saveText);
    // The same root dictionary means that no game was replaced, so a tutorial step on screen is
    // still valid and stays.
    if (data->saveRoot.dictionary() == before)
        return read;
    // A tutorial step on screen belongs to the game that was replaced: its target may have changed so that the tap it
    // waits for never comes. The screens offer the new save's next step themselves.
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (engine::Node* overlay = guide->getGuideLayer())
        overlay->removeFromParent();
    // The guide would otherwise keep pointing at an overlay that its parent may just have
    // released.
    guide->setGuideLayer(nullptr);
    return read;
}
std::string GameConfig::getUUID() { return CGameData::data()->getUUID(); }

void GameConfig::addGameResource(int type, int amount, bool /*flag*/)
{
    CGameData* data = CGameData::data();
    // Runs for every type, before anything is granted, even for a type that the switch does not
    // know.
    CGameConfig::onGameIapSuccess();
    switch (type) {
    case kHostResourceChips:
        data->addCoinsAndCheckBet(amount);
        CGameConfig::updateCoins(true);
        break;
    case kHostResourceGems:
        data->addGems(amount);
        CGameConfig::updateGems(true);
        break;
    case kHostResourceFarmCoins:
        data->addFarmCoins(amount);
        CGameConfig::updateFarmCoins(true);
        break;
    case kHostResourceTotalSpins: data->addTotalSpin(amount); break;
    // Here the amount is the level itself: 7 puts the player on level 7, whatever the level was
    // before.
    case kHostResourceLevel: setLevel(amount); break;
    case kHostResourceVipLevel: setVipLevel(amount); break;
    }
    // An unknown type falls through the switch without a grant, but the game is saved all the
    // same.
    CGameData::saveGameData();
}

int GameConfig::getGameResource(int type)
{
    const CGameData* data = CGameData::data();
    switch (type) {
    case kHostResourceChips: return heldTo32Bits(data->getCoins());
    case kHostResourceGems: return heldTo32Bits(data->getGems());
    case kHostResourceTotalSpins: return std::max(data->getTotalSpin(), 0);
    case kHostResourceLevel: return data->getLevel();
    // Farm coins (101) and the VIP level (102) can be granted but not read back; they end here
    // too.
    default: return 0;
    }
}

int GameConfig::dumpProtectedData(std::span<std::byte> buffer)
{
    // The order is part of the format: chips, gems, total spins, level, four bytes each in the
    // machine's own byte order, 16 bytes in all.
    const int32_t values[] = {getGameResource(kHostResourceChips), getGameResource(kHostResourceGems),
                              getGameResource(kHostResourceTotalSpins), getGameResource(kHostResourceLevel)};
    // A short buffer is left untouched rather than filled in part.
    if (buffer.size() < sizeof values)
        return 0;
    std::memcpy(buffer.data(), values, sizeof values);
    return sizeof values;
}

void GameConfig::pauseGame(bool pause)
{
    // The scroll view is switched only while the running scene has the lobby as a child; in other
    // scenes this step does nothing.
    if (const Scene* scene = director().getRunningScene())
        if (const auto* lobby = scene->getChildByName<CLobbyLayer>("lobbyLayer"))
            lobby->getScrollView()->setTouchEnabled(!pause);
    if (pause)
        director().pause();
    else
        director().resume();
    // Touches are switched in both cases, so each pause needs a matching `pauseGame(false)` before
    // the player can tap again.
    touchDispatcher().setEnabled(!pause);
}

void GameConfig::updateRemoteFileDownloadProgress(std::string_view fileName, int percent)
{
    CGameData::updateRemoteFileDownloadProgress(fileName, percent);
}

void GameConfig::onPopupNoticeChanged() { CGameConfig::updateMessageNum(); }

int GameConfig::getQuestWaitingTime()
{
    // Both values last for the whole run and are shared by all callers, so a change of the remote
    // setting can take up to an hour to show.
    static int seconds = 0;
    static std::optional<int64_t> readAt;

    const int64_t now = CGameConfig::getCurrentTime();
    if (!readAt || now - *readAt >= kQuestWaitRefreshSeconds) {
        const int64_t hours = SNSFunction_getRemoteConfigInt("kQuestWaitHours");
        // A remote value of 0 counts as not set and gives the usual 8 hours, 28,800 seconds; a
        // remote 2 gives 7,200.
        seconds = heldTo32Bits((hours == 0 ? kUsualQuestWaitHours : hours) * kSecondsPerHour);
        readAt = now;
    }
    return seconds;
}

// Purchases

void GameConfig::purchaseSucceed(std::string_view /*productId*/) { CGameConfig::onGameIapSuccess(); }

void GameConfig::buyIapItemInfo(std::string_view productId, int amount, int price)
{
    // The wheel takes the price before the amount, the reverse of this function's order. Both are
    // `int`, so the compiler would not notice a swap.
    CIapWheelSystem::config()->setIapInfo(productId, price, amount);
}

void GameConfig::showIapWheel()
{
    // The purchase lottery has the wheel forget its pack before it buys.
    if (CIapWheelSystem::config()->getIapItemID())
        CIapWheelSystem::config()->showIapWheelSpinLayer();
    else
        CIapLotteryActivityLayer::onBuyCompleteByInstance();
}

bool GameConfig::isIapWheelSpin() { return CIapWheelSystem::config()->isIapWheelSpin(); }
int GameConfig::caculateIapWheelBeiValue() { return CIapWheelSystem::config()->caculateCurrentIapBeiValue(); }
int GameConfig::getIapWheelBeiValue() { return CIapWheelSystem::config()->getIapWheelBeiValue(); }

void GameConfig::showIapWheelPurchaseState(bool succeeded)
{
    CIapWheelSystem::config()->showIapWheelPurchaseState(succeeded);
}

// The social network

void GameConfig::loginSuccess() { CFBSystem::config()->loginSuccess(); }
void GameConfig::loginFailed() { CFBSystem::config()->loginFailed(); }
int GameConfig::publishFeedSuccess() { return CFBSystem::config()->publishFeedSuccess(); }
void GameConfig::setFriendsDic(const Record& friends) { CFBSystem::config()->setFriendsDic(friends); }
void GameConfig::serverFriendInfo(const Record& scores) { CFBSystem::config()->serverFriendInfo(scores); }
void GameConfig::setMsgsDic(const Record& messages) { CFBSystem::config()->setMsgDic(messages); }
