/*
 * Carries the wheel offer from the bought pack to the paid prize. setIapInfo stores the pack,
 * caculateCurrentIapBeiValue takes the multiplier for its price, and showIapWheelSpinLayer opens
 * the wheel. A successful purchase is first written to the save as owed and paid on collection, so
 * a prize left uncollected is paid when the save is next loaded.
 */
#include "store/wheel/CIapWheelSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "store/wheel/CIapWheelSpinLayer.h"

using namespace engine;

namespace {
/// For a price that has no rotation.
constexpr int kLowestMultiplier = 2;

// The keys of the prize that is owed. Its kind is the host's code for chips or gems.
constexpr std::string_view kOwedKind = "owedKind";
constexpr std::string_view kOwedTotal = "owedTotal";
} // namespace

CIapWheelSystem* CIapWheelSystem::config() { return &immortal<CIapWheelSystem>(); }

void CIapWheelSystem::setIapUserIndexDic(Record save)
{
    m_save = std::move(save);
    payOwedPrize();
}

void CIapWheelSystem::setIapInfo(std::string_view productId, int price, int64_t amount)
{
    m_productId = std::string(productId);
    m_price = price;
    m_amount = amount;
}

int64_t CIapWheelSystem::getPrizeTotal() const
{
    // Multiplied as double so that the product cannot overflow before saturate narrows it. A pack
    // of 1000 at 5 gives 5000.
    return saturate<int64_t>(static_cast<double>(m_amount) * m_multiplier);
}

bool CIapWheelSystem::isGemPack() const { return m_productId && m_productId->find("gem") != std::string::npos; }

// Needs setIapInfo first, as the price selects both the list and the saved place in it.
int CIapWheelSystem::caculateCurrentIapBeiValue()
{
    std::vector<int> rotation = CDataConfig::config()->getIapWheelInfoDic().getRecord(m_price).getIntList("Time");
    if (rotation.empty()) {
        log::warning("The wheel has no multipliers for a price of {}", m_price);
        rotation = {kLowestMultiplier};
    }

    int index = m_save.getInt(m_price);
    // A saved place outside the list, for example after the list got shorter, starts over.
    if (index < 0 || index >= std::ssize(rotation))
        index = 0;
    m_multiplier = rotation[index];
    // With three multipliers, place 2 takes the last and stores 0.
    m_save.setInt(m_price, (index + 1) % std::ssize(rotation));
    CGameData::saveGameData();
    return m_multiplier;
}

void CIapWheelSystem::showIapWheelSpinLayer()
{
    if (!m_productId)
        return;
    // Forgets the previous wheel even when no scene is running to hold a new one.
    m_wheel = nullptr;
    Scene* scene = director().getRunningScene();
    if (!scene)
        return;
    CIapWheelSpinLayer* wheel = CIapWheelSpinLayer::createIapWheelSpinLayer();
    wheel->setBoughtIapItemName(*m_productId);
    scene->addChild(wheel);
    m_wheel = wheel;
    CGameConfig::playSoundWithName("charge.mp3");
    notifications().post(kCloseShopNotification);
}

void CIapWheelSystem::showIapWheelPurchaseState(bool succeeded)
{
    // The mark is used up by any report, failed ones included, so it cannot carry over to a later
    // purchase.
    const bool wasUnderWay = std::exchange(m_isWheelPurchase, false);
    if (!succeeded || !(m_wheel || wasUnderWay))
        return;

    payOwedPrize(); // That of an earlier spin, which this one replaces on the wheel.
    recordOwedPrize();
    if (m_wheel) {
        CGameData::saveGameData();
        m_wheel->onSpinPaid();
    } else {
        collectPrize(); // The wheel went with its scene while the player was paying.
    }
}

void CIapWheelSystem::collectPrize()
{
    if (!payOwedPrize())
        return;
    CGameData::saveGameData();
    CGameConfig::onGameIapSuccess();
}

void CIapWheelSystem::recordOwedPrize()
{
    m_save.setInt(kOwedKind, isGemPack() ? kHostResourceGems : kHostResourceChips);
    m_save.setInt(kOwedTotal, getPrizeTotal());
}

// Removes the entries before paying, so a second call finds nothing and returns false. It does not
// save; collectPrize does that after it.
bool CIapWheelSystem::payOwedPrize()
{
    const int kind = m_save.getInt(kOwedKind);
    const int64_t total = m_save.getInt64(kOwedTotal);
    m_save.remove(kOwedKind);
    m_save.remove(kOwedTotal);
    if (total <= 0)
        return false;

    if (kind == kHostResourceGems) {
        CGameData::data()->addGems(total);
        CGameConfig::updateGems(true);
    } else {
        CGameData::data()->addCoins(total);
        CGameConfig::updateCoins(true);
    }
    return true;
}
