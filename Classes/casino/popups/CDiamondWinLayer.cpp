/*
 * Shows the diamond points of a spin and counts up the chips they won. The constructor builds the
 * picture and starts the sparkle tick, showWithParent attaches the layer and stores the callback,
 * and setCount fills in the numbers and starts the timers. From there it runs by itself:
 * nextAction arms the second timer, and removeMe calls back and takes the layer away. The coin
 * burst passes from its timer to the tick through a flag.
 */
#include "casino/popups/CDiamondWinLayer.h"

#include "casino/popups/WinSparkles.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kSheet = "diamondreward.plist";
constexpr float kIntroSeconds = 2;
constexpr float kCountSeconds = 4;
constexpr float kCoinsAfter = 1;
constexpr float kLabelWidth = 960;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPlateScale = 0.3f;
} // namespace

CDiamondWinLayer* CDiamondWinLayer::showDiamondWinLayerWithType(int count, int64_t reward, const Callback& onClosed)
{
    CDiamondWinLayer* layer = createLayer();
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, count, reward, onClosed);
    return layer;
}

Scene* CDiamondWinLayer::createScene() { return Scene::create(createLayer()); }

CDiamondWinLayer::CDiamondWinLayer()
{
    // Comes first, since loading with this layer as owner lets bind fill the members used below.
    addChild(CGameConfig::createNode("ccb/ui_big_win.ccbi", this));
    m_labelBonusNum->setText("0");
    m_spriteBg->setCascadeOpacity(true);

    m_area = m_spriteBg->getParent();
    m_spriteBg->setZOrder(2);
    // The sheet is added before the pictures are created, and the destructor gives it back.
    spriteFrames().addSheet(kSheet);
    m_plate = Sprite::create("diamonds_bg.png");
    const Size area = m_area->getContentSize();
    m_plate->setPosition(area.width * 0.5f, area.height * 0.55f);
    // Starts small so that onEnter can let the plate spring up.
    m_plate->setScale(kPlateScale);
    m_area->addChild(m_plate, 1);
    m_countSprite = Sprite::create();
    const Size plate = m_plate->getContentSize();
    m_countSprite->setPosition(plate.width * 0.5f, plate.height * 0.6f);
    m_plate->addChild(m_countSprite);

    WinSparkles::addEndless("part_bigmegawin_zhongxin.plist", m_area, 0, {area.width * 0.5f, area.height * 0.6f});
    WinSparkles::addEndless("part_bigmegawin_quanping.plist", m_area, 0, WinSparkles::centreOf(m_area));

    schedule(&CDiamondWinLayer::updateParticle, WinSparkles::kTickSeconds);
    m_btnClose->setVisible(false);
}

CDiamondWinLayer::~CDiamondWinLayer() { spriteFrames().removeSheet(kSheet); }

void CDiamondWinLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelBonusNum", m_labelBonusNum);
    scene.member("m_btnClose", m_btnClose);
}

void CDiamondWinLayer::onEnter()
{
    TouchBlockLayer::onEnter();
    // Grows to 1.2 in a quarter of a second, then pulses between 0.9 and 1.1 for as long as the
    // popup stands.
    m_plate->runAction(
        sequence(scaleTo(0.25f, 1.2f), repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.1f)))));
}

void CDiamondWinLayer::showWithParent(Node* parent, Vec2 position, int count, int64_t reward, const Callback& onClosed)
{
    parent->addChild(this);
    setPosition(position);
    // Stored before setCount starts the timers that lead to its call.
    m_onClosed = onClosed;
    setCount(count, reward);
}

void CDiamondWinLayer::setCount(int count, int64_t reward)
{
    m_count = count;
    m_countSprite->setPicture(fmt::format("diamonds_cnt_{}.png", count));
    CGameConfig::playSoundWithName("Bigwin.mp3");
    // Closing takes two timers: 2 seconds here and kSeconds - 2 = 4 in nextAction, 6 in all. The
    // chips finish counting after 4, which leaves the total standing for 2.
    scheduleOnce(&CDiamondWinLayer::nextAction, kIntroSeconds);
    GameUtils::runLabelNumberTo(m_labelBonusNum, reward, kCountSeconds, CGameConfig::autoLength(kLabelWidth), true);
    m_tick = 0;
    scheduleOnce(&CDiamondWinLayer::showMoreCoins, kCoinsAfter);
}

void CDiamondWinLayer::nextAction() { scheduleOnce(&CDiamondWinLayer::removeMe, kSeconds - kIntroSeconds); }

// Only raises the flag; the burst itself plays on the next tick.
void CDiamondWinLayer::showMoreCoins() { m_coinBurstDue = true; }

void CDiamondWinLayer::updateParticle()
{
    m_tick = WinSparkles::tick(m_area, m_tick, WinSparkles::Pattern::Short);
    // The second flag keeps the burst to one per popup, even if setCount runs again.
    if (m_coinBurstDue && !m_coinBurstDone) {
        m_coinBurstDone = true;
        GameUtils::playParticleWithFile("part_bigmegawin_c1.plist", m_area, 0, WinSparkles::centreOf(m_area));
    }
}

void CDiamondWinLayer::removeMe()
{
    // Once the layer is off its parent, a late timer must not call back again.
    if (!getParent())
        return;
    // Keeps the layer alive until the last line, even if the callback lets go of it.
    const Ref<CDiamondWinLayer> self = this;
    m_onClosed();
    removeFromParent();
}

void CDiamondWinLayer::hideLayer()
{
    // The cascade set in the constructor makes the children of the background fade with it.
    m_spriteBg->runAction(sequence(fadeOut(kFadeSeconds), call(this, &CDiamondWinLayer::removeMe2)));
}
