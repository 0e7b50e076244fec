/*
 * Runs one step of the guide: a shade with an optional hole, a girl with a speech bubble, an
 * arrow, and the touches that end the step. A table row supplies the text, shapes and offsets,
 * with a few exceptions by step number. Entering the scene builds the pieces, but taps count only
 * after the opening delay, when the target's kind is also examined. While a popup covers the
 * target, the layer hides and lets touches pass. Completion records the step, gives any reward,
 * calls back and removes the layer.
 */
#include "ui/guide/CGameGuideLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ShapeNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/TouchBlockLayer.h"

#include <numbers>

using namespace engine;
using namespace engine::action;

namespace {
// These steps speak from the tip bubble, which rises on entry; the others use the girl's bubble,
// which sinks.
constexpr int kTipBubbleSteps[] = {1, 14, 26, 27, 29};
constexpr int kGiftStep = 41;
constexpr int kWideHoleStep = 4;
constexpr int kBigRewardStep = 29;
constexpr int kBigReward = 3;
constexpr int kReward = 1;
constexpr float kTallDesign = 768;

constexpr uint8_t kShadeOpacity = 153;
constexpr int kCirclePoints = 800;
constexpr float kEntranceSeconds = 0.8f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kBubbleMargin = 8;
constexpr float kBubblePadding = 8;
constexpr std::string_view kSentenceFont = "body";
constexpr Color kSentenceColour{0x7a, 0x44, 0x18};

enum ClipShape { kNoHole = -1, kRectangle = 0, kCircle = 1 };
enum StepType { kTapAnywhere = 0, kUseTarget = 1, kTapAnywhereSwallowed = 2 };
enum Direction { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };
constexpr int kMirroredText = 2;

bool isTallDesign() { return CGameConfig::gameScreenSize().height >= kTallDesign; }
} // namespace

// An empty row makes no layer, so the result can be null.
CGameGuideLayer* CGameGuideLayer::create(const Record& row, Node* target, const Callback& onDone)
{
    return row ? engine::create<CGameGuideLayer>(row, target, onDone) : nullptr;
}

CGameGuideLayer::CGameGuideLayer(const Record& row, Node* target, const Callback& onDone)
    : m_row(row), m_fid(row.getInt("FID")), m_target(target)
{
    spriteFrames().addSheet("gameguide_ui.plist");
    m_onDone = onDone;
    m_girlBubble = std::ranges::find(kTipBubbleSteps, m_fid) == std::end(kTipBubbleSteps);
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

CGameGuideLayer::~CGameGuideLayer()
{
    // Another layer may have registered itself before this one dies, so the pointer is cleared
    // only if it is still ours.
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (guide->getGuideLayer() == this)
        guide->setGuideLayer(nullptr);
}

bool CGameGuideLayer::hasTarget() const { return m_target && m_target->isRunning(); }

bool CGameGuideLayer::isTargetCovered() const
{
    const Scene* scene = director().getRunningScene();
    if (!hasTarget() || !scene)
        return false;
    // Climbs to the direct child of the scene that holds the target, since popups are compared
    // with it at that level. A target outside the running scene counts as uncovered.
    const Node* screen = m_target.get();
    while (screen->getParent() && screen->getParent() != scene)
        screen = screen->getParent();
    if (screen->getParent() != scene)
        return false;
    // A popup in front of the target's screen takes every touch that would reach the target. The loading curtain
    // goes by itself, and the guide stays over it.
    const auto& shown = scene->getChildren();
    // The search cannot fail, because the screen's parent is this scene; that makes stepping past
    // the result valid.
    const auto behind = std::ranges::find(shown, screen, [](const Ref<Node>& node) { return node.get(); });
    return std::any_of(behind + 1, shown.end(), [this](const Ref<Node>& node) {
        return node.get() != this && node->isVisible() && dynamic_cast<const TouchBlockLayer*>(node.get()) &&
               !dynamic_cast<const CLoadingLayer*>(node.get());
    });
}

void CGameGuideLayer::stepAsideWhileCovered()
{
    // A popup that opened over the target, such as a new level, would wait for a tap that the guide covers, while
    // the guide waits for a tap on a target that the popup covers: the guide steps aside until the popup is gone.
    m_covered = isTargetCovered();
    setVisible(!m_covered);
}

// The unscaled vertical move of the bubble's entrance. The layout needs it too, to know where the
// bubble will end before it has moved.
float CGameGuideLayer::getBubbleRise() const { return m_girlBubble ? -50 : 170 * (isTallDesign() ? 1.2f : 1.0f); }

// Serves as the circle's radius as well, and as the unit for the row's hole and arrow offsets: at
// a width of 100, a ClipPosX of 0.5 shifts the hole by 50.
float CGameGuideLayer::getHoleWidth() const { return std::trunc(CGameConfig::autoLength(m_row.getFloat("ClipWidth"))); }

Vec2 CGameGuideLayer::getHoleOffset(float scale) const
{
    if (m_fid == kWideHoleStep && isTallDesign())
        return {-0.06f * scale, 0};
    return {m_row.getFloat("ClipPosX") * scale, m_row.getFloat("ClipPosY") * scale};
}

void CGameGuideLayer::onEnter()
{
    // The girl and bubble must exist before runCustomAction() animates them.
    Layer::onEnter();
    clipLayer();
    addGirlAndBubble();
    runCustomAction();
    scheduleOnce("openLayerTouch", kOpeningDelay, [this] { openLayerTouch(); });
    // The direct call hides the guide at once if a popup is already open, without waiting for the
    // scheduled check.
    stepAsideWhileCovered();
    schedule("stepAside", {}, [this] { stepAsideWhileCovered(); });
}

void CGameGuideLayer::clipLayer()
{
    const Size window = director().getWindowSize();
    LayerColor* shade = LayerColor::create(kBlack, kShadeOpacity, window * 1.2f);
    const int shape = m_row.getInt("ClipShape");
    // With no hole, m_hole is left unset, and the gem reward then starts from the target instead.
    // The lowest order keeps the shade behind the layer's other children.
    if (shape == kNoHole) {
        addChild(shade, std::numeric_limits<int>::min());
        return;
    }
    const float w = getHoleWidth();
    const float h = std::trunc(CGameConfig::autoLength(m_row.getFloat("ClipHeight")));
    const Vec2 offset = getHoleOffset(w);
    ShapeNode* stencil = ShapeNode::create();
    if (shape == kRectangle) {
        // A rectangle is laid out on the overlay itself, wherever the target stands.
        stencil->addRect({offset, {w, h}});
    } else {
        std::vector<Vec2> circle;
        circle.reserve(kCirclePoints);
        for (int i = 0; i < kCirclePoints; ++i) {
            // The points are evenly spaced: number 200 of 800 is a quarter turn, at (0, w).
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCirclePoints;
            circle.push_back({w * std::cos(angle), w * std::sin(angle)});
        }
        stencil->addPolygon(circle);
        // The circle is placed where the target stands now and does not follow it later. Without a
        // running target, the world's origin is used.
        const Vec2 centre = hasTarget() ? m_target->getWorldPosition() : Vec2{};
        stencil->setPosition(convertToNodeSpace(centre) + offset);
    }
    m_hole = stencil;
    ClippingNode* clip = ClippingNode::create(stencil);
    // Inverted clipping draws the shade everywhere but inside the stencil.
    clip->setInverted(true);
    clip->addChild(shade);
    addChild(clip, std::numeric_limits<int>::min());
}

void CGameGuideLayer::addGirlAndBubble()
{
    const Size window = director().getWindowSize();
    const bool mirrored = m_row.getInt("DescDirection") == kMirroredText;
    const bool gift = m_fid == kGiftStep && CGameGuideSystem::config()->isOpen(kGiftStep);

    m_girl = GameUtils::createAnimWithFile("gameguide_girl.ani", this, 1, {0, 0});
    m_girl->playAnimation("Animation_stop");
    playGirlAnimation();

    // The holder lets one action move and scale bubble and text together. As the two are siblings,
    // the bubble can be flipped without mirroring the words.
    m_bubbleHolder = Node::create();
    m_bubbleHolder->setPosition(m_girl->getPosition() + CGameConfig::autoPosition(80, 160));
    addChild(m_bubbleHolder, std::numeric_limits<int>::max());

    const float share = m_girlBubble ? 0.5f : 0.2f;
    m_bubble = NineSliceSprite::create(m_girlBubble ? "gameguide_dialogue_bg.png" : "tip_dialogue_bg.png");
    const Size frame = m_bubble->getContentSize();
    m_bubble->setCapInsets(
        {0.2f * frame.width, share * frame.height, 0.2f * frame.width, frame.height - (share + 0.3f) * frame.height});
    const float width = 1.2f * frame.width;
    m_bubble->setAnchorPoint({0, 0.5f});
    m_bubbleHolder->addChild(m_bubble);

    // A sentence on paper, inside the bubble's rim with room to spare on every side.
    const float padding = CGameConfig::autoLength(kBubblePadding);
    Label* text = Label::create(CGameConfig::getLocalizedString(m_row.getString("Description")), kSentenceFont,
                                CGameConfig::autoLength(24));
    // Only the width is fixed; the wrapped text's height then sizes the bubble. At a width of 400
    // and a padding of 8, 356 remains for the words.
    text->setDimensions({width - 0.05f * width - 3 * padding, 0});
    text->setAlignment(TextAlign::Left, VerticalAlign::Top);
    text->setColor(kSentenceColour);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(0.05f * width + 1.5f * padding, 0);
    m_bubbleHolder->addChild(text, std::numeric_limits<int>::max());

    // The gift's picture stands above the words, so the bubble grows by its height and no more.
    const float textBlock = std::max(0.84f * frame.height, text->getContentSize().height + 4 * padding);
    Sprite* picture = gift ? Sprite::create("gameguide_text_gift.png") : nullptr;
    const float pictureBlock = picture ? picture->getContentSize().height * picture->getScaleY() + padding : 0;
    // With a frame 100 high and a padding of 8, a text of 40 gets the minimum block of 84, and one
    // of 90 gets 122.
    const float height = textBlock + pictureBlock;
    m_bubble->setContentSize({width, height});
    if (picture) {
        picture->setScaleX(-picture->getScaleX());
        picture->setPosition(0.52f * width, textBlock + pictureBlock / 2);
        m_bubble->addChild(picture);
        // The text's zero is the bubble's middle, while the picture is measured from the bubble's
        // bottom edge. A text block of 84 in a height of 134 puts the text at -25.
        text->setPositionY(textBlock / 2 - height / 2);
    }
    // A tall bubble would end below the window: the guide and her bubble stand higher instead.
    const float bottom = m_bubbleHolder->getPosition().y + CGameConfig::autoLength(getBubbleRise()) - height / 2;
    // The bottom includes the rise that is still to come. At -20 with a margin of 8, girl and
    // bubble both go up by 28.
    if (const float margin = CGameConfig::autoLength(kBubbleMargin); bottom < margin) {
        m_girl->setPositionY(m_girl->getPosition().y + margin - bottom);
        m_bubbleHolder->setPositionY(m_bubbleHolder->getPosition().y + margin - bottom);
    }
    // Positions are reflected across the window: an x of 80 in a width of 1000 becomes 920. The
    // bubble now extends to the left, so the text is moved into it but not flipped.
    if (mirrored) {
        m_girl->setScaleX(-1);
        m_girl->setPositionX(window.width - m_girl->getPosition().x);
        m_bubbleHolder->setPositionX(window.width - m_bubbleHolder->getPosition().x);
        m_bubble->setScaleX(-1);
        m_bubble->setPositionX(-m_bubble->getPosition().x);
        text->setPositionX(1.5f * padding - width);
    }
}

void CGameGuideLayer::runCustomAction()
{
    const float direction = m_row.getInt("DescDirection") == kMirroredText ? -1 : 1;
    m_girl->runAction(
        easeElasticOut(moveBy(kEntranceSeconds, {CGameConfig::autoLength(130) * direction, 0}), kElasticPeriod));
    // The scale is read before it is zeroed, as the entrance must grow back to it.
    const float scale = m_bubbleHolder->getScale();
    const float rise = getBubbleRise();
    m_bubbleHolder->setScale(0);
    m_bubbleHolder->runAction(sequence(
        delay(0.4f), spawn(easeElasticOut(moveBy(kEntranceSeconds, CGameConfig::autoPosition(185 * direction, rise)),
                                          kElasticPeriod),
                           easeElasticOut(scaleTo(kEntranceSeconds, scale), kElasticPeriod))));
}

void CGameGuideLayer::openLayerTouch()
{
    // Set before the target check, so that a tap can still end a tap-anywhere step whose target
    // has gone.
    m_touchOpen = true;
    // A target that has left the scene gets neither an arrow nor taps.
    if (!hasTarget())
        return;
    // Menu items and layers leave m_farmTarget empty, so a touch in a round hole falls through to
    // them. A guided farm object gets its taps from onTouchEnded() instead.
    const bool inMenu = dynamic_cast<Menu*>(m_target->getParent()) != nullptr;
    if (!inMenu && !dynamic_cast<Layer*>(m_target.get()))
        m_farmTarget = dynamic_cast<GuidedFarmObject*>(m_target.get());

    const int direction = m_row.getInt("ArrowDirection");
    // This skips only the arrow, so the farm target has to be settled first.
    if (direction == -1)
        return;
    const float w = getHoleWidth();
    const Vec2 offset = m_fid == kWideHoleStep && isTallDesign()
                            ? Vec2{-1.2f * w, 0.06f * w}
                            : Vec2{m_row.getFloat("ArrowPosX") * w, m_row.getFloat("ArrowPosY") * w};
    Sprite* arrow = Sprite::create("tip_arrow.png");
    arrow->setName("guideArrow");
    arrow->setPosition(convertToNodeSpace(m_target->getWorldPosition()) + offset);
    addChild(arrow, 2);
    const float e = CGameConfig::autoLength(30);
    // Each swing goes out and back by the same distance, so the arrow does not drift.
    const auto bob = [arrow](float degrees, Vec2 away) {
        arrow->setRotation(degrees);
        arrow->runAction(repeatForever(sequence(moveBy(0.6f, away), moveBy(0.6f, -away))));
    };
    switch (direction) {
    case kDown: bob(90, {0, -e}); break;
    case kUp: bob(-90, {0, e}); break;
    case kRight: bob(0, {e, 0}); break;
    case kLeft: bob(180, {-e, 0}); break;
    default: break;
    }
}

bool CGameGuideLayer::onTouchBegan(const Touch& touch)
{
    // Returning false lets the touch go on to what lies beneath; returning true keeps it here,
    // where it is swallowed.
    if (m_covered)
        return false;
    // Touches before the opening are kept so that nothing beneath reacts early; those for a farm
    // target are kept to be passed on when they end.
    if (!m_touchOpen || m_farmTarget || m_row.getInt("Type") == kTapAnywhereSwallowed)
        return true;
    // Only a round hole lets touches through. A rectangular one is purely visual, so touches
    // inside it stay with the guide.
    if (m_row.getInt("ClipShape") == kCircle && m_hole) {
        const Vec2 centre = m_hole->getWorldPosition();
        if (distance(touch.location, centre) < getHoleWidth())
            return false;
    }
    return true;
}

void CGameGuideLayer::onTouchEnded(const Touch& touch)
{
    if (!m_touchOpen)
        return;
    const int type = m_row.getInt("Type");
    if (type == kTapAnywhere || type == kTapAnywhereSwallowed) {
        completeGameGuide();
        return;
    }
    // The target is checked again because it may have left the scene since the guide opened. This
    // tap does not complete the step here.
    if (m_farmTarget && hasTarget())
        m_farmTarget->tapFromGuide(touch.location);
}

void CGameGuideLayer::completeGameGuide()
{
    // A second call, such as from another tap, must neither pay the reward nor call back again.
    if (m_completed)
        return;
    m_completed = true;
    CGameGuideSystem* guide = CGameGuideSystem::config();
    // The slot is freed before the callback, so code run from there does not find this finished
    // layer registered.
    if (guide->getGuideLayer() == this)
        guide->setGuideLayer(nullptr);
    guide->setGameGuideStatusWithFID(m_fid, kGuideDone);

    // The reward needs a target object, though that object may already have left the scene.
    if (m_target && m_row.getInt("isRewardGems") == 1) {
        const int gems = m_fid == kBigRewardStep ? kBigReward : kReward;
        CGameData::data()->addGems(gems);
        // Without a hole the gems rise from the target, wherever it was last.
        const Vec2 from = m_hole ? m_hole->getWorldPosition() : m_target->getWorldPosition();
        // The gems are already credited, and this only shows them. The scene is the parent because
        // this layer is about to go.
        CFarmGetResEffect::create(kResTypeGems, gems, from, CGameConfig::getGemsWorldPos(),
                                  director().getRunningScene(), Callback(&CGameGuideSystem::moveGemsComplete));
    }
    if (m_onDone) {
        // The member is emptied before the call, so a callback that leads back here cannot run
        // twice.
        const Callback onDone = m_onDone;
        m_onDone = Callback{};
        onDone();
    }
    // Removal comes last, as it may destroy the layer and its members with it.
    removeFromParent();
}

// Only sets the switch in the configuration; this layer stays where it is.
void CGameGuideLayer::closeGameGuide() { CGameConfig::setIsCloseGameGuide(true); }

// Waits a random time and then plays the animation, whose end leads back here, so the girl moves
// at irregular intervals for as long as the layer runs.
void CGameGuideLayer::playGirlAnimation()
{
    const auto wait = static_cast<float>(GameUtils::getRandValue(0, 2));
    runAction(sequence(delay(wait), call(Callback(this, [this] { randomPlayGirlAnimation(); }))));
}

void CGameGuideLayer::randomPlayGirlAnimation()
{
    // Without the delegate, animationEnded() would not be called and the cycle would stop after
    // one play.
    m_girl->setDelegate(this);
    m_girl->playAnimation("Animation_play");
}

void CGameGuideLayer::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*name*/) { playGirlAnimation(); }
