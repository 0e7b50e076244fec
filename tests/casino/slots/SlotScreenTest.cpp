#include "casino/machine/CSlotMachine.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class SlotScreen : public PlayTest {
protected:
    CGameLayer* enterMachine(int fid, std::string_view changes = {})
    {
        startGameWithoutTutorial(changes);
        CGameData::data()->setSlotMachineWithFID(fid);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        wait(3);
        return CGameLayer::getInstance();
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }
};

TEST_F(SlotScreen, Opens)
{
    ASSERT_TRUE(enterMachine(1));
    shot("slot_1");
    ASSERT_TRUE(play("tap onSpin \n wait 5"));
    shot("slot_1_spun");
}

} // namespace
