/*
 * Celebrates a big win in two animations while the amount counts up, then closes by itself or by a
 * tap. The constructor sets up the nodes and a repeating particle tick; setType() starts the first
 * animation, the count and the timers. After two seconds nextAction() switches to the second
 * animation, lets taps through and sets the closing timer. The timer and the taps end in
 * removeMe(), which runs the caller's callback.
 */
#include "casino/popups/CWinLayer.h"

#include "casino/popups/WinSparkles.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;
using namespace engine::action;

namespace {
/// Touches are ignored for so long, while the first animation plays.
constexpr float kIntroSeconds = 2;
// The count starts with the intro, so it ends 4 seconds in, and a tap after 2 seconds can close
// the popup before that.
constexpr float kCountSeconds = 4;
constexpr float kCoinsAfter = 1;
constexpr float kLabelWidth = 960;
constexpr float kFadeSeconds = 0.5f;

struct WinClass {
    int type;
    std::string_view first;
    std::string_view second;
    std::string_view coins;
    // Seconds from the second animation, not from opening: 4 closes the popup after 2 + 4 = 6
    // seconds, and 1 for five of a kind after 3.
    float closeAfter;
};

constexpr WinClass kClasses[] = {
    {CWinLayer::kTypeBig, "Animation0_big", "Animation1_big", "part_bigmegawin_c1.plist", 4},
    {CWinLayer::kTypeMega, "Animation2_mega", "Animation3_mega", "part_bigmegawin_c3.plist", 4},
    {CWinLayer::kTypeHuge, "Animation8_huge", "Animation9_huge", "part_bigmegawin_c2.plist", 4},
    {CWinLayer::kTypeBonus, "Animation4_bonus", "Animation5_bonus", "part_bigmegawin_c1.plist", 4},
    {CWinLayer::kTypeFiveOfAKind, "Animation10_5", "Animation11_5", "part_bigmegawin_c1.plist", 1},
};
// The empty names mean that no animation is started, but the count, the coins and the closing
// timer work as usual.
constexpr WinClass kUnknownClass = {0, {}, {}, "part_bigmegawin_c1.plist", 4};

// Returns a reference into constant tables, so it stays valid for as long as the program runs.
const WinClass& winClass(int type)
{
    for (const WinClass& entry : kClasses)
        if (entry.type == type)
            return entry;
    return kUnknownClass;
}

} // namespace

CWinLayer* CWinLayer::showWinLayerWithType(int type, int64_t amount, const Callback& onClosed)
{
    CWinLayer* layer = createLayer();
    // Without a running scene nothing is started and `onClosed` is not stored.
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, type, amount, onClosed);
    return layer;
}

Scene* CWinLayer::createScene() { return Scene::create(createLayer()); }

CWinLayer::CWinLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_big_win.ccbi", this));
    m_labelBonusNum->setText("0");
    m_spriteBg->setCascadeOpacity(true);
    setTouchEnabled(true);

    m_area = m_spriteBg->getParent();
    // Puts the panel at 2, above the animation at 1 and the endless particles at 0.
    m_spriteBg->setZOrder(2);
    const Vec2 centre = WinSparkles::centreOf(m_area);
    m_anim = GameUtils::createAnimWithFile("ani_bigmegawin.ani", m_area, 1, centre);
    WinSparkles::addEndless("part_bigmegawin_zhongxin.plist", m_area, 0, centre);
    WinSparkles::addEndless("part_bigmegawin_quanping.plist", m_area, 0, centre);

    schedule(&CWinLayer::updateParticle, WinSparkles::kTickSeconds);
    m_btnClose->setVisible(false);
}

void CWinLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelBonusNum", m_labelBonusNum);
    scene.member("m_btnClose", m_btnClose);
    scene.onTap("onClose", this, &CWinLayer::onClose);
}

void CWinLayer::showWithParent(Node* parent, Vec2 position, int type, int64_t amount, const Callback& onClosed)
{
    parent->addChild(this);
    setPosition(position);
    m_onClosed = onClosed;
    setType(type, amount);
}

void CWinLayer::setType(int type, int64_t amount)
{
    m_type = type;
    const WinClass& entry = winClass(type);
    if (!entry.first.empty())
        m_anim->playAnimation(entry.first);
    // Five of a kind shows no amount; the count below still runs on the hidden label.
    if (type == kTypeFiveOfAKind)
        m_labelBonusNum->setVisible(false);
    CGameConfig::playSoundWithName(type == kTypeFiveOfAKind ? "5ofakind.mp3" : "Bigwin.mp3");
    scheduleOnce(&CWinLayer::nextAction, kIntroSeconds);
    GameUtils::runLabelNumberTo(m_labelBonusNum, amount, kCountSeconds, CGameConfig::autoLength(kLabelWidth), true);
    // Starts the sparkle pattern from its beginning for this win.
    m_tick = 0;
    scheduleOnce(&CWinLayer::showMoreCoins, kCoinsAfter);
}

void CWinLayer::nextAction()
{
    // From here on a tap closes the popup.
    m_closable = true;
    m_anim->stopAnimation();
    const WinClass& entry = winClass(m_type);
    if (!entry.second.empty())
        m_anim->playAnimation(entry.second);
    scheduleOnce(&CWinLayer::removeMe, entry.closeAfter);
}

void CWinLayer::showMoreCoins() { m_coinBurstDue = true; }

void CWinLayer::updateParticle()
{
    const auto pattern = m_type == kTypeBig ? WinSparkles::Pattern::Short : WinSparkles::Pattern::Long;
    // tick() hands back the counter for the next call, so its result has to be stored.
    m_tick = WinSparkles::tick(m_area, m_tick, pattern);
    // The timer only raises the due flag; the burst itself plays on the next tick, and the done
    // flag keeps it to one per popup.
    if (m_coinBurstDue && !m_coinBurstDone) {
        m_coinBurstDone = true;
        GameUtils::playParticleWithFile(winClass(m_type).coins, m_area, 0, WinSparkles::centreOf(m_area));
    }
}

bool CWinLayer::onTouchBegan(const Touch& /*touch*/)
{
    if (m_closable) {
        // Cleared first, so that a second tap does not play the sound and close again.
        m_closable = false;
        onClose();
    }
    // True is returned during the intro as well, so a touch that does nothing here is still
    // claimed.
    return true;
}

void CWinLayer::onClose()
{
    CGameConfig::playButtonSound();
    removeMe();
}

void CWinLayer::removeMe()
{
    // The timer and a tap may both come in the same frame; the screen hears of the close once.
    if (!getParent())
        return;
    // Keeps the layer alive through the callback and the removal, either of which may release the
    // last other reference.
    const Ref<CWinLayer> self = this;
    m_onClosed();
    removeFromParent();
}

void CWinLayer::hideLayer()
{
    // The fade covers the panel and its children; the animation and particles belong to m_area,
    // the panel's parent, and do not fade with it.
    m_spriteBg->runAction(sequence(fadeOut(kFadeSeconds), call(this, &CWinLayer::removeMe2)));
}
