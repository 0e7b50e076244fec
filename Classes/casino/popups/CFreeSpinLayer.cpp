/*
 * Runs the two popups around a series of free spins: one announces the start, the other counts up
 * the total at the end. Both play a first animation, and after a delay nextAction switches to the
 * second and lets a touch close them. A timer closes them if nobody touches. Whichever way leads
 * to removeMe, a flag there makes sure that the stored callback runs once, just before the layer
 * leaves its parent.
 */
#include "casino/popups/CFreeSpinLayer.h"

#include "casino/popups/WinSparkles.h"
#include "core/CGameConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr std::string_view kAnimFile = "ani_bigmegawin.ani";
constexpr std::string_view kFirstAnimation = "Animation6_free";
constexpr std::string_view kSecondAnimation = "Animation7_free";

// The animation hangs above a tiny anchor sprite, by multiples of its height.
constexpr float kStartAnimHeights = 40;
constexpr float kOverAnimHeights = 20;

constexpr float kStartClosableAfter = 1;
constexpr float kStartCloseAfter = 3;
constexpr float kOverClosableAfter = 2;
constexpr float kOverCloseAfterSecond = 4;
constexpr float kCoinsAfter = 1;
constexpr float kCountSeconds = 4;
constexpr float kLabelWidth = 960;

neanim::NEAnimNode* addAnimAbove(Sprite* anchor, float heights)
{
    // The height is a multiple of the anchor's: an anchor 4 high puts the animation at 160 for the
    // start popup and at 80 for the other.
    const Size size = anchor->getContentSize();
    return GameUtils::createAnimWithFile(kAnimFile, anchor, 1, {size.width / 2, size.height * heights});
}
} // namespace

CFreeSpinLayer* CFreeSpinLayer::showLayerWithNum(int count, const Callback& onStart)
{
    CFreeSpinLayer* layer = createLayer();
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, count, onStart);
    return layer;
}

Scene* CFreeSpinLayer::createScene() { return Scene::create(createLayer()); }

CFreeSpinLayer::CFreeSpinLayer()
{
    // Has to precede the lines below, because bind fills m_spriteBg while the scene is loaded.
    addChild(CGameConfig::createNode("ccb/ui_free_spin.ccbi", this));
    setTouchEnabled(true);
    m_spriteBg->setCascadeOpacity(true);
    m_anim = addAnimAbove(m_spriteBg, kStartAnimHeights);
}

void CFreeSpinLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.onTap("onStart", this, &CFreeSpinLayer::onStart);
}

void CFreeSpinLayer::showWithParent(Node* parent, Vec2 position, int /*count*/, const Callback& onStart)
{
    // Stored before the timers are set, since removeMe calls it.
    m_onStart = onStart;
    parent->addChild(this);
    setPosition(position);
    m_anim->playAnimation(kFirstAnimation);
    // For the first second touches do nothing, then a touch can close for two more, and at 3
    // seconds the popup closes by itself.
    scheduleOnce(&CFreeSpinLayer::nextAction, kStartClosableAfter);
    scheduleOnce(&CFreeSpinLayer::removeMe, kStartCloseAfter);
}

void CFreeSpinLayer::nextAction()
{
    // The second animation starts at the moment from which a touch counts.
    m_anim->playAnimation(kSecondAnimation);
    m_closable = true;
}

bool CFreeSpinLayer::onTouchBegan(const Touch& /*touch*/)
{
    if (m_closable) {
        // The touch takes over from the timer, which is therefore cancelled. Clearing m_closable
        // makes further touches do nothing.
        unschedule(&CFreeSpinLayer::removeMe);
        m_closable = false;
        onStart();
    }
    // The answer is the same for every touch, whether or not the popup can be closed yet.
    return true;
}

void CFreeSpinLayer::removeMe()
{
    // The free spins start once, whichever of the tap, the button and the timer comes first.
    if (m_removed)
        return;
    // Set before the callback, so that a call coming back here from inside it returns at once.
    m_removed = true;
    // The callback may drop other references to the layer, and this one keeps it alive for
    // removeFromParent.
    const Ref<CFreeSpinLayer> self = this;
    m_onStart();
    removeFromParent();
}

CFreeSpinOverLayer* CFreeSpinOverLayer::showLayerWithNum(int64_t total, const Callback& onContinue)
{
    CFreeSpinOverLayer* layer = createLayer();
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, total, onContinue);
    return layer;
}

Scene* CFreeSpinOverLayer::createScene() { return Scene::create(createLayer()); }

CFreeSpinOverLayer::CFreeSpinOverLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_free_spin_over.ccbi", this));
    // Lets the opacity of the anchor sprite carry over to its children, the animation and the
    // sparkles among them.
    m_spriteBg->setCascadeOpacity(true);
    setTouchEnabled(true);
    m_anim = addAnimAbove(m_spriteBg, kOverAnimHeights);
    m_area = m_spriteBg->getParent();
    // The order of -1 puts both effects behind the sprite they hang on, while the animation at 1
    // lies in front.
    WinSparkles::addEndless("part_bigmegawin_zhongxin.plist", m_spriteBg, -1, {});
    WinSparkles::addEndless("part_bigmegawin_quanping.plist", m_spriteBg, -1, {});
}

void CFreeSpinOverLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelBonusTip", m_labelBonusTip);
    scene.onTap("onContinue", this, &CFreeSpinOverLayer::onContinue);
}

void CFreeSpinOverLayer::onEnter() { CGameConfig::playSoundWithName("Bigwin.mp3"); }

void CFreeSpinOverLayer::showWithParent(Node* parent, Vec2 position, int64_t total, const Callback& onContinue)
{
    m_onContinue = onContinue;
    parent->addChild(this);
    setPosition(position);
    // Gives the label a start value before the count runs up to the total.
    m_labelBonusTip->setText("0");
    GameUtils::runLabelNumberTo(m_labelBonusTip, total, kCountSeconds, CGameConfig::autoLength(kLabelWidth), true);
    m_anim->playAnimation(kFirstAnimation);
    // A touch counts from 2 seconds on, when the total is still running up; it arrives at 4.
    scheduleOnce(&CFreeSpinOverLayer::nextAction, kOverClosableAfter);
    schedule(&CFreeSpinOverLayer::updateParticle, WinSparkles::kTickSeconds);
    scheduleOnce(&CFreeSpinOverLayer::showMoreCoins, kCoinsAfter);
}

void CFreeSpinOverLayer::nextAction()
{
    m_closable = true;
    m_anim->playAnimation(kSecondAnimation);
    // This timer starts only now, so the popup closes by itself after 2 + 4 = 6 seconds.
    scheduleOnce(&CFreeSpinOverLayer::removeMe, kOverCloseAfterSecond);
}

void CFreeSpinOverLayer::updateParticle()
{
    // The tick count goes in and comes back changed, which lets the pattern carry on from one call
    // to the next.
    m_tick = WinSparkles::tick(m_area, m_tick, WinSparkles::Pattern::Long);
    if (m_coinBurstDue) {
        // Cleared at once, otherwise every later tick would play the burst again.
        m_coinBurstDue = false;
        GameUtils::playParticleWithFile("part_bigmegawin_c1.plist", m_spriteBg, -1, {1, 1});
    }
}

bool CFreeSpinOverLayer::onTouchBegan(const Touch& /*touch*/)
{
    // Unlike in CFreeSpinLayer, the timer for removeMe is not cancelled here; the flag m_removed
    // deals with a second call.
    if (m_closable) {
        m_closable = false;
        onContinue();
    }
    return true;
}

void CFreeSpinOverLayer::removeMe()
{
    if (m_removed)
        return;
    // As in the start popup, the flag comes before the callback and the reference outlives it.
    m_removed = true;
    const Ref<CFreeSpinOverLayer> self = this;
    m_onContinue();
    removeFromParent();
}
