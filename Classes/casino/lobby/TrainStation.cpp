/*
 * Sells the town in steps chained by dialogs. checkOpen tests the level and then offers the price,
 * with onOpenTown as the dialog's callback; that one takes the coins, or offers gems with
 * onOpenTownUseGems as the next callback. The state lives in CGameData, and each step reads it
 * again, since balances may change while a dialog is open.
 */
#include "casino/lobby/TrainStation.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "ui/dialogs/CDialogIntroductionLayer.h"
#include "ui/dialogs/CResDialogLayer.h"

namespace train_station {

namespace {
std::string localizedWith(std::string_view pattern)
{
    return GameUtils::fillText(CGameConfig::getLocalizedString(pattern),
                               CGameConfig::getLocalizedString("train station"));
}
} // namespace

bool checkOpen()
{
    CGameData* data = CGameData::data();
    if (data->getLevel() < kOpeningLevel) {
        CDialogIntroductionLayer::popLayer(
            "gameguide_icon_trainstation.png",
            CGameConfig::getLocalizedString(
                "The train to Duskmere Town is now operational and can be accessed via the train station in the lower "
                "portion of the map. However, you’ll have to reach level 105 first!"),
            {}, CDialogIntroductionLayer::kPlainOK);
        return false;
    }
    if (data->getVilleIsOpened())
        return true;
    CResDialogLayer::showDialog(localizedWith("Unlock this %s with coins."), {{kResTypeFarmCoins, kPrice}}, {},
                                &onOpenTown);
    return false;
}

void onOpenTown()
{
    CGameData* data = CGameData::data();
    if (data->getVilleIsOpened())
        return;
    if (data->hasFarmCoins(kPrice, false, nullptr)) {
        data->addFarmCoins(-kPrice);
        CGameConfig::updateFarmCoins(true);
        data->setVilleIsOpened(true);
        return;
    }
    // With 15000 coins, 5000 are missing; the dialog shows that shortfall and its price in gems.
    const int64_t missing = kPrice - data->getFarmCoins();
    CResDialogLayer::showDialog(
        localizedWith("Sorry, but you don’t have enough coins. You can unlock the %s using gems instead."),
        {{kResTypeFarmCoins, missing}}, {kResTypeGems, CGameConfig::getCostGemsWithFarmCoins(missing)},
        &onOpenTownUseGems);
}

void onOpenTownUseGems()
{
    CGameData* data = CGameData::data();
    // A second confirmation, from a dialog left open, finds the town open and pays nothing.
    if (data->getVilleIsOpened())
        return;
    // Worked out afresh rather than carried over from the dialog. With 20000 coins or more by now,
    // the shortfall is held at 0 instead of going negative.
    const int gems = CGameConfig::getCostGemsWithFarmCoins(std::max<int64_t>(kPrice - data->getFarmCoins(), 0));
    if (!data->hasGems(gems, true, nullptr))
        return;
    data->addGems(-gems, "GemsBuildingTrainStation");
    CGameConfig::updateGems(true);
    // The gems stand in for the shortfall alone, so the coins go as well: all of 15000, but just
    // 20000 of 25000. This has to follow the gem price, which depends on the balance before it
    // drops.
    data->addFarmCoins(-std::min<int64_t>(kPrice, data->getFarmCoins()));
    CGameConfig::updateFarmCoins(true);
    data->setVilleIsOpened(true);
}

} // namespace train_station
