#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/lottery/CFarmObjectLotteryNPC.h"
#include "events/lottery/CLotterySystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

constexpr int kLotteryStandType = 54;

class LotteryStand : public PlayTest {};

TEST_F(LotteryStand, ShowsTheRequestedProductAndTakesTapsOnItsBubble)
{
    CGameConfig::setIsCloseGameGuide(true);
    startRules(R"({"lotteryData": {"neededResFID": "2002"}})");
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    wait(1);
    auto* stand = dynamic_cast<CFarmObjectLotteryNPC*>(CFarmMap::getInstance()->getFarmObject(kLotteryStandType));
    ASSERT_NE(stand, nullptr);
    const auto shows = [stand](int fid) {
        return stand->getIcon()->getFrame() == spriteFrames().getPicture(CDataConfig::getResImgNameWithType(fid));
    };
    EXPECT_TRUE(shows(2002));

    notifications().post(CLotterySystem::kNewRequestNotification, Value(2005));
    EXPECT_TRUE(shows(2005));

    const Vec2 bubble = stand->convertToWorldSpace(stand->getBubble()->getPosition());
    EXPECT_TRUE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble)));
    EXPECT_FALSE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble + Vec2{400, 400})));
}

} // namespace
