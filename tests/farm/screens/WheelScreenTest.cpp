/*
 * Follows the prize wheel from the drawing of its prizes to their payment. CWheelSystem holds the
 * prizes and the last result, CWheelGameLayer turns the wheel, and the player's data and the
 * warehouse hold what was won. Starting a spin takes a ticket and fixes the slot, before the wheel
 * has come to rest. Holdings are compared before and after a spin to show that its prize is paid
 * once, even across a restart.
 */
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "events/wheel/CWheelGameLayer.h"
#include "events/wheel/CWheelSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/PlayTest.h"
#include "ui/dialogs/CResDialogLayer.h"

#include <cmath>

using namespace engine;

namespace {

class WheelScreen : public PlayTest {
protected:
    static CWheelSystem& wheel() { return *CWheelSystem::config(); }
    static CGameData& player() { return *CGameData::data(); }

    static std::string amountText(const CWheelGameLayer& layer, int slot)
    {
        auto* label = dynamic_cast<Label*>(layer.getSlot(slot)->getChildByTag(2));
        return label ? std::string(label->getText()) : "";
    }

    /// What the player holds of a prize's kind.
    static int64_t held(int kind)
    {
        // Chips, gems and farm coins are balances of the player; any other kind is taken as the id
        // of a product in the warehouse.
        switch (kind) {
        case kResTypeChips: return player().getCoins();
        case kResTypeGems: return player().getGems();
        case kResTypeFarmCoins: return player().getFarmCoins();
        default: return CWarehouseSystem::config()->getResNumWithFID(kind);
        }
    }
};

TEST_F(WheelScreen, AWheelWithoutPrizesDrawsThemOnceWhenItOpens)
{
    startRules(R"({"level": "7"})");
    ASSERT_FALSE(wheel().hasRewards());
    const int saves = saveCount();
    CWheelGameLayer::showWheelLayer();
    EXPECT_TRUE(wheel().hasRewards());
    // No frame has run since the layer was opened, so the drawn prizes are saved as part of
    // opening it.
    EXPECT_GT(saveCount(), saves);
    for (int slot = 0; slot < kWheelSlotCount; ++slot) {
        EXPECT_NE(wheel().getRewardItemWithIndex(slot), 0) << slot;
        EXPECT_GT(wheel().getRewardItemNumWithIndex(slot), 0) << slot;
    }
    const std::string prizes = wheel().getRewardItemNumString();
    ASSERT_TRUE(play("wait 1.2 \n tap onClose \n wait 0.5 \n await gone CWheelGameLayer"));
    CWheelGameLayer::showWheelLayer();
    EXPECT_EQ(wheel().getRewardItemNumString(), prizes);
}

TEST_F(WheelScreen, AmountsOfAThousandOrMoreAreShownInThousands)
{
    startRules(R"({"level": "20"})");
    wheel().resetWheelRewadData(CWheelSystem::kNoSlot, true);
    // The amounts are replaced before the layer is built from them. They belong to slots 0 to 3,
    // and 999 and 1000 lie on either side of the change to K.
    wheel().setRewardItemNumString("270000#999#1000#1");
    CWheelGameLayer* layer = CWheelGameLayer::showWheelLayer();
    EXPECT_EQ(amountText(*layer, 0), "270K");
    EXPECT_EQ(amountText(*layer, 1), "999");
    EXPECT_EQ(amountText(*layer, 2), "1K");
    EXPECT_EQ(amountText(*layer, 3), "1");
}

TEST_F(WheelScreen, WithoutTicketsTheSpinAsksForOne)
{
    startRules(R"({"level": "20", "lotteries": "0"})");
    CWheelGameLayer* layer = CWheelGameLayer::showWheelLayer();
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelLotteryNum \"0 TIMES\""));
    EXPECT_FALSE(layer->getSpinButton()->isEnabled());
    // Called directly, because the disabled button would not pass a tap on.
    layer->onSpin();
    ASSERT_TRUE(play("wait 0.5 \n expect shown CResDialogLayer"));
    EXPECT_EQ(layer->getSpinState(), CWheelGameLayer::kIdle);
}

TEST_F(WheelScreen, ASpinCostsOneTicketAndPaysTheSlotItStopsAt)
{
    startRules(R"({"level": "20", "lotteries": "1"})");
    wheel().resetWheelRewadData(CWheelSystem::kNoSlot, true);
    CWheelGameLayer* layer = CWheelGameLayer::showWheelLayer();
    ASSERT_TRUE(play("wait 1.2"));
    shot("wheel");
    // The winning slot is not known yet, so the holdings are noted for every slot.
    std::array<int64_t, kWheelSlotCount> before{};
    for (int slot = 0; slot < kWheelSlotCount; ++slot)
        before[slot] = held(wheel().getRewardItemWithIndex(slot));

    ASSERT_TRUE(play("tap onSpin"));
    layer->onSpin(); // a second tap while it turns
    EXPECT_EQ(player().getLotteries(), 0);
    EXPECT_EQ(layer->getSpinState(), CWheelGameLayer::kSpeedingUp);
    wait(20);
    ASSERT_EQ(layer->getSpinState(), CWheelGameLayer::kIdle);

    const int slot = wheel().getLastIndex();
    EXPECT_EQ(save().getRecord("wheelData").getString("lastWinIndex"), std::to_string(slot));
    // The wheel rests 36 degrees short of a full turn for each slot counted: slot 3 of ten gives 7
    // x 36 = 252. The inner % makes slot 0 come out as 0 rather than 360, and adding 360 before
    // fmod lifts a negative rotation into range.
    EXPECT_NEAR(std::fmod(layer->getWheel()->getRotation() + 360, 360),
                static_cast<float>((kWheelSlotCount - slot) % kWheelSlotCount * 36), 0.01);
    wait(2);
    const int kind = wheel().getRewardItemWithIndex(slot);
    EXPECT_EQ(held(kind), before[slot] + wheel().getRewardItemNumWithIndex(slot));
    EXPECT_EQ(player().getLotteries(), 0);
    EXPECT_NE(layer->getSlot(slot)->getChildByTag(100), nullptr);
    EXPECT_FALSE(layer->getSpinButton()->isEnabled());
    ASSERT_TRUE(play("tap onClose \n await gone CWheelGameLayer"));
}

// Without a save during the spin, the restart undoes it and the ticket is back, which is what the
// second pass spins with. With one, the save holds both the spent ticket and the owed slot, and
// the restart itself pays the prize.
TEST_F(WheelScreen, ASpinUnderWayWhenTheGameIsSavedPaysItsPrizeOnceAfterARestart)
{
    startRules(R"({"level": "20", "lotteries": "1"})");
    wheel().resetWheelRewadData(CWheelSystem::kNoSlot, true); // saves
    CWheelGameLayer* layer = CWheelGameLayer::showWheelLayer();
    ASSERT_TRUE(play("wait 1.2"));
    // First the restart finds the save from before the spin, then one made by another part of the game mid-spin.
    for (const bool savedDuringSpin : {false, true}) {
        SCOPED_TRACE(savedDuringSpin ? "saved during the spin" : "saved before it");
        ASSERT_TRUE(play("tap onSpin"));
        const int slot = save().getRecord("wheelData").getInt("owedSlot", CWheelSystem::kNoSlot);
        ASSERT_NE(slot, CWheelSystem::kNoSlot);
        const int kind = wheel().getRewardItemWithIndex(slot);
        const int64_t paid = savedDuringSpin ? wheel().getRewardItemNumWithIndex(slot) : 0;
        const int64_t before = held(kind);

        if (savedDuringSpin)
            CGameData::saveGameData();
        restart();
        // The spent ticket and its prize go together: both happened, or neither.
        EXPECT_EQ(player().getLotteries(), savedDuringSpin ? 0 : 1);
        EXPECT_EQ(held(kind), before + paid);
        // The layer lives on through restart() and still runs its spin to the end, which must not
        // pay a second time.
        wait(20);
        ASSERT_EQ(layer->getSpinState(), CWheelGameLayer::kIdle);
        EXPECT_EQ(held(kind), before + paid);
        const Record saved = save().getRecord("wheelData");
        // With owedSlot gone, a further restart finds nothing left to pay.
        EXPECT_FALSE(saved.has("owedSlot"));
        EXPECT_EQ(saved.getInt("lastWinNum"), savedDuringSpin ? 1 : 0);
    }
}

} // namespace
