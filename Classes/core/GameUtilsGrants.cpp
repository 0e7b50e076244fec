// Granting any resource by its code.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/fly/CFarmGetResEffect.h"

using namespace engine;

namespace GameUtils {

namespace {
// Codes with a case here go to the store that keeps them and return at once. Whatever is left
// falls through to the check below.
void grant(int code, int64_t amount)
{
    CGameData* player = CGameData::data();
    switch (code) {
    case kResTypeChips: return player->addCoins(amount);
    case kResTypeGems: return player->addGems(amount);
    case kResTypeFarmCoins: return player->addFarmCoins(amount);
    case kResTypeLottery: return player->addLotteries(amount);
    case kResTypeGameTicket:
        return CIapLotteryActivitySystem::config()->addValueWithPropertyName(amount, "gameTickets");
    }
    // A positive code without a case is taken as a warehouse FID, so a new resource kept elsewhere
    // needs its own case above. The warehouse call takes an int, hence the narrowing of the 64-bit
    // amount.
    if (code > 0)
        CWarehouseSystem::config()->addResWithFID(code, saturate<int>(static_cast<double>(amount)), false, false);
    else
        log::warning("Resource {} cannot be granted", code);
}

// Codes outside these three have no counter here and are passed over silently.
void refreshCounter(int code, bool animate)
{
    switch (code) {
    case kResTypeChips: return CGameConfig::updateCoins(animate);
    case kResTypeGems: return CGameConfig::updateGems(animate);
    case kResTypeFarmCoins: return CGameConfig::updateFarmCoins(animate);
    }
}

// Codes without a counter get a default-made position, not an error.
Vec2 counterPosition(int code)
{
    switch (code) {
    case kResTypeChips: return CGameConfig::getCoinsWorldPos();
    case kResTypeGems: return CGameConfig::getGemsWorldPos();
    case kResTypeFarmCoins: return CGameConfig::getFarmCoinsWorldPos();
    default: return {};
    }
}
} // namespace

void addRes(int code, int64_t amount, bool animate, bool refreshHud)
{
    // Zero leaves before the refresh too, so this can't be used just to redraw a counter.
    if (amount == 0)
        return;
    // Granting comes first, so that the refresh finds the new total.
    grant(code, amount);
    if (refreshHud)
        refreshCounter(code, animate);
}

void addResWithFlyEffect(int code, int64_t amount, Vec2 from, bool add)
{
    // The effect is only the picture. Callers that have already granted the amount pass `add` as
    // false, or it would be counted twice.
    CFarmGetResEffect::create(code, amount, from, counterPosition(code), director().getRunningScene(), {}, true, true);
    if (add)
        grant(code, amount);
}

} // namespace GameUtils
