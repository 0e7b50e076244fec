/*
 * Sets up the shop's building on the farm map and keeps its boy alternating between two
 * animations, the end of one starting the other.
 */
#include "farm/shop/CFarmBuildingPlayerShop.h"

#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

CFarmBuildingPlayerShop* CFarmBuildingPlayerShop::create(const Record& mapInfo)
{
    Ref<CFarmBuildingPlayerShop> shop = engine::create<CFarmBuildingPlayerShop>();
    return shop->initWithMapInfo(mapInfo) ? shop.get() : nullptr;
}

bool CFarmBuildingPlayerShop::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    const Size size = getContentSize();
    m_boy = GameUtils::createAnimWithFile("farm_boy.ani", this, 1, {0.56f * size.width, -0.2f * size.height});
    // A missing boy does not fail the building: it still initialises and stands there alone.
    if (m_boy) {
        m_boy->setScale(0.5f);
        m_boy->playAnimation("Animation_xunhuan");
        // Looping is off so that the animation comes to an end, which is what lets animationEnded
        // start the other one.
        m_boy->setCurrentAnimationLoop(false);
        m_boy->setDelegate(this);
    }
    return true;
}

void CFarmBuildingPlayerShop::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    node->playAnimation(animationName == "Animation_xunhuan" ? "Animation_zhaoshou" : "Animation_xunhuan");
    node->setCurrentAnimationLoop(false);
    // The node forgets its listener after each end.
    scheduleOnce("listen", 0, [this] {
        if (m_boy)
            m_boy->setDelegate(this);
    });
}
