/*
 * Two popups that scale an icon up from nothing, hold it and then run the caller's callback before
 * removing themselves. Both follow the same path: set the picture at scale 0, attach, store the
 * callback, start the effects, and let popIcon() end in hideIcon(). The first takes its nodes from
 * a scene file, the second builds them in its constructor and adds a number.
 */
#include "casino/popups/CSpecialWinLayer.h"

#include "casino/popups/WinSparkles.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr uint8_t kShadeOpacity = 64;
constexpr float kCountGap = 2;

constexpr std::string_view kPopAnimation = "jiqi_icon_tanchu.ani";
constexpr std::string_view kPopParticles = "part_icon_tanchu_1.plist";

/// Pops the icon in, holds it, then runs `done`.
void popIcon(Node* icon, const Callback& done)
{
    // The icon must start at scale 0, which both showWithParent() methods see to, or there is
    // nothing to grow.
    icon->runAction(sequence(scaleTo(kPopSeconds, 1), delay(kHoldSeconds), call(done)));
}
} // namespace

// Keeps the public duration equal to the real one, 0.2 + 1 = 1.2 seconds; changing one constant
// alone stops the build.
static_assert(kPopSeconds + kHoldSeconds == CSpecialWinLayer::kSeconds);

CSpecialWinLayer* CSpecialWinLayer::showWithFID(Node* parent, int productFID, const Callback& done)
{
    CSpecialWinLayer* layer = createLayer();
    layer->showWithParentWithFID(parent, {}, productFID, done);
    return layer;
}

CSpecialWinLayer::CSpecialWinLayer() { addChild(CGameConfig::createNode("ccb/ui_special_win.ccbi", this)); }

void CSpecialWinLayer::bind(SceneBindings& scene)
{
    scene.member("m_bgLayer", m_bgLayer);
    scene.member("m_spriteIcon", m_spriteIcon);
}

void CSpecialWinLayer::onEnter() { CGameConfig::playSoundWithName("Bigwin.mp3"); }

void CSpecialWinLayer::showWithParent(Node* parent, Vec2 position, std::string_view frameName, const Callback& done)
{
    m_spriteIcon->setPicture(frameName);
    m_spriteIcon->setScale(0);
    parent->addChild(this);
    setPosition(position);
    m_done = done;
    showLayer();
}

void CSpecialWinLayer::showWithParentWithFID(Node* parent, Vec2 position, int productFID, const Callback& done)
{
    m_productFID = productFID;
    // The sheet is loaded first, because the product's icon is then set by its frame name.
    spriteFrames().addSheet("icon_product.plist");
    showWithParent(parent, position, CDataConfig::getProductIconNameWithFID(productFID), done);
}

void CSpecialWinLayer::showLayer()
{
    const Vec2 centre = WinSparkles::centreOf(m_spriteIcon);
    // The effects hang on the icon with negative orders, which puts them behind it.
    GameUtils::playAnimWithFile(kPopAnimation, m_spriteIcon, -1, centre, false);
    GameUtils::playParticleWithFile(kPopParticles, m_spriteIcon, -2, centre);
    popIcon(m_spriteIcon, Callback(this, &CSpecialWinLayer::hideIcon));
}

void CSpecialWinLayer::hideIcon()
{
    // If the popup has already been taken off its parent, the callback is not run.
    if (!getParent())
        return;
    // Holds a reference until the method ends, since the callback or the removal may release the
    // last other one.
    const Ref<CSpecialWinLayer> self = this;
    m_done();
    removeFromParent();
}

void CSpecialWinLayer::hideLayer()
{
    // Fading out is a way to dismiss the popup without handing back to the screen.
    m_bgLayer->runAction(sequence(fadeTo(kFadeSeconds, 0), call([this] { removeFromParent(); })));
}

CSpecialWinLayer2* CSpecialWinLayer2::showWithImgName(Node* parent, std::string_view frameName, const Callback& done)
{
    CSpecialWinLayer2* layer = createLayer();
    layer->showWithParent(parent, {}, frameName, done);
    return layer;
}

CSpecialWinLayer2::CSpecialWinLayer2()
{
    const Size visible = director().getWindowSize();
    m_shade = LayerColor::create(kBlack, kShadeOpacity, visible);
    // Shifts the shade by half a window so that it is centred on the layer's origin: a window of
    // 960 by 640 puts it at (-480, -320).
    m_shade->setPosition({-visible.width / 2, -visible.height / 2});
    addChild(m_shade);

    m_icon = Sprite::create();
    // Order 3 keeps the icon above the particles at 1 and the animation at 2, which showLayer()
    // adds to this layer.
    addChild(m_icon, 3);
    m_label = Label::create("0", "font_win.fnt");
    // Anchored at its top centre, so the number hangs down from the point that setCount() gives
    // it.
    m_label->setAnchorPoint({0.5f, 1});
    m_icon->addChild(m_label);
}

void CSpecialWinLayer2::showWithParent(Node* parent, Vec2 position, std::string_view frameName, const Callback& done)
{
    m_icon->setPicture(frameName);
    m_icon->setScale(0);
    parent->addChild(this);
    setPosition(position);
    m_done = done;
    showLayer();
}

// Call this once the picture is set, because the label is centred on the icon's width: 100 wide
// gives x 50. The negative y lies below the icon's bottom edge, and as the icon's child the number
// grows with it.
void CSpecialWinLayer2::setCount(int count)
{
    m_label->setText(fmt::format("{}", count));
    m_label->setPosition({m_icon->getContentSize().width / 2, -CGameConfig::autoLength(kCountGap)});
}

void CSpecialWinLayer2::showLayer()
{
    GameUtils::playAnimWithFile(kPopAnimation, this, 2, {}, false);
    GameUtils::playParticleWithFile(kPopParticles, this, 1, {});
    popIcon(m_icon, Callback(this, &CSpecialWinLayer2::hideIcon));
}

void CSpecialWinLayer2::hideIcon()
{
    if (!getParent())
        return;
    const Ref<CSpecialWinLayer2> self = this;
    m_done();
    removeFromParent();
}

void CSpecialWinLayer2::hideLayer()
{
    // Only the shade fades; the icon and its number are not its children and disappear when the
    // layer is removed.
    m_shade->runAction(sequence(fadeTo(kFadeSeconds, 0), call([this] { removeFromParent(); })));
}
