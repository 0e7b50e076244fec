/*
 * Loads a saved lottery request, builds the normal farm scene and follows one stand through it:
 * first product, posted change, drawn size and tap area. The rules go in before the scene, because
 * the first icon checked comes from them. The same stand object is kept throughout, so the
 * notification has to update it in place.
 */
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
#include "ui/neanim/NEAnimNode.h"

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
    // The icon is read again on each call, so one check serves before and after the notification.
    const auto shows = [stand](int fid) {
        return stand->getIcon()->getFrame() == spriteFrames().getPicture(CDataConfig::getResImgNameWithType(fid));
    };
    EXPECT_TRUE(shows(2002));

    notifications().post(CLotterySystem::kNewRequestNotification, Value(2005));
    EXPECT_TRUE(shows(2005));

    // The keeper's art is drawn at twice its size: mirrored and halved, it fills the stand's place on the map.
    const neanim::NEAnimNode* animation = stand->getAniNode();
    ASSERT_NE(animation, nullptr);
    EXPECT_LT(animation->getScaleX(), 0);
    const Node* figure = animation->getNodeByName("figure");
    ASSERT_NE(figure, nullptr);
    const Size drawn = figure->getWorldBoundingBox().size;
    const Size place = stand->getSprite()->getWorldBoundingBox().size;
    EXPECT_NEAR(drawn.width / place.width, 1, 0.25);
    EXPECT_NEAR(drawn.height / place.height, 1, 0.25);

    // The bubble's position is in the stand's own space, but checkForCollision takes a point in
    // the parent's, so it is converted through world space. A point 400 units off on both axes
    // must miss.
    const Vec2 bubble = stand->convertToWorldSpace(stand->getBubble()->getPosition());
    EXPECT_TRUE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble)));
    EXPECT_FALSE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble + Vec2{400, 400})));
}

} // namespace
