/*
 * Implements the clock, the gem prices, the notice to the current screen and the stored switches
 * of the game's facade. Prices round up twice, first to whole steps and then to whole gems, so
 * even the smallest positive amount costs something.
 */
#include "core/CGameConfig.h"

#include "core/CLocalizedSystem.h"
#include "core/GameRecordManger.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"

#include <cmath>

using namespace engine;

namespace {
constexpr int kSecondsPerPriceStep = 540;
constexpr double kGemsPerPriceStep = 1.5;

// Prices that players know depend on these two being single precision.
constexpr double kCoinPriceExponent = 0.7f;
constexpr double kCoinPriceFactor = 0.2f;
constexpr double kGemsPerCoinPriceStep = 0.5;

constexpr std::string_view kUseCsvKey = "UseCsvFile";
constexpr std::string_view kTutorialOffKey = "isCloseGameGuide";

void storeSwitch(std::string_view key, bool on)
{
    GameRecordManger::sharedRecordManger()->setBoolForKey(key, on);
    GameRecordManger::sharedRecordManger()->flush();
}
} // namespace

CGameConfig* CGameConfig::config() { return &immortal<CGameConfig>(); }

int CGameConfig::getCurrentTime()
{
    // Empty at first, so the first call is sure to ask the host. Later calls within the same
    // second reuse its answer.
    static std::optional<int64_t> askedInSecond;
    static int hostTime = 0;
    if (const int64_t second = clock::nowSeconds(); second != askedInSecond) {
        askedInSecond = second;
        hostTime = SNSFunction_getCurrentTime();
    }
    return hostTime;
}

std::string CGameConfig::getLocalizedString(std::string_view key)
{
    return CLocalizedSystem::config()->localizedString(key);
}

void CGameConfig::onGameInfoUpdate()
{
    // There may be no delegate, and then the update is dropped.
    if (CGameInfoDelegate* delegate = config()->infoDelegate)
        delegate->OnGameInfoUpdate();
}

int CGameConfig::getMachineRestGemsWithTime(int seconds)
{
    if (seconds < 1)
        return 0;
    // 540 seconds are one step, 1.5 gems, charged as 2; 541 seconds are two steps and cost 3.
    const float steps = std::ceil(static_cast<float>(seconds) / kSecondsPerPriceStep);
    return static_cast<int>(std::ceil(kGemsPerPriceStep * steps));
}

int CGameConfig::getCostGemsWithFarmCoins(int64_t coins)
{
    if (coins < 1)
        return 0;
    // For 1000 coins the power is about 125.9 and a fifth of it 25.2, so 26 steps, which cost 13
    // gems.
    const double steps = std::ceil(kCoinPriceFactor * std::pow(static_cast<double>(coins), kCoinPriceExponent));
    return saturate<int>(std::ceil(kGemsPerCoinPriceStep * steps));
}

void CGameConfig::setCanDebugUseCsv(bool on)
{
    config()->debugUseCsv = on;
    storeSwitch(kUseCsvKey, on);
}

bool CGameConfig::getIsCloseGameGuide()
{
    // Read from the records each time, so there is no copy to keep in step with the setter.
    return GameRecordManger::sharedRecordManger()->getBoolForKey(kTutorialOffKey);
}

void CGameConfig::setIsCloseGameGuide(bool closed) { storeSwitch(kTutorialOffKey, closed); }
