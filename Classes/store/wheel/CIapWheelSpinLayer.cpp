/*
 * Offers the bought pack again on a wheel and turns that wheel to the multiplier the system has
 * already chosen. A paid purchase arrives through onSpinPaid, which moves the state to spinning;
 * showSpinInfo then picks a segment and starts the motion, update turns the wheel frame by frame,
 * and stopSpin moves on to the finished state. m_state decides what the screen shows, while
 * m_phase drives the motion, and the two change separately. Closing after a finished spin opens
 * the result layer, where the prize is collected.
 */
#include "store/wheel/CIapWheelSpinLayer.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "store/wheel/CIapWheelResultLayer.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
// The segments that carry each multiplier, counted from 0. Together the seven tables hold 0 to 17
// once each, so a change to one must be matched in another and in the wheel's picture.
constexpr int BeiValue_2_Arr[] = {1, 12, 13, 17};
constexpr int BeiValue_3_Arr[] = {7, 9, 14};
constexpr int BeiValue_4_Arr[] = {2, 4, 6};
constexpr int BeiValue_5_Arr[] = {3, 8};
constexpr int BeiValue_6_Arr[] = {0, 11};
constexpr int BeiValue_8_Arr[] = {5, 16};
constexpr int BeiValue_10_Arr[] = {10, 15};

// 18 segments make 20 degrees each.
constexpr float kDegreesPerSegment = 360.0f / CIapWheelSpinLayer::kSegmentCount;

// A spin speeds up over four turns, then eases into the target on its last two.
constexpr float iapWheelRotateAcc = 0.2f;
constexpr float kTopSpeed = 8;
constexpr float kSpeedUpTurns = 1440;
// Two turns less half a segment, 720 - 10. With the two turns taken off again, segment 0 rests at
// -10, as restAngleOf says.
constexpr float kTargetTurns = 710;
constexpr float kEaseShare = 0.05f;
constexpr float kSmallestStep = 0.05f;
constexpr float kTurn = 360;

// The pointer knocks against a peg every half segment.
constexpr int kDegreesPerTick = 9;
constexpr int kFramesBetweenTicks = 3;

constexpr float kSpinGuardSeconds = 0.5f;
constexpr float kCountUpSeconds = 0.5f;
constexpr float kTotalWidth = 250;

constexpr std::array<Color, 4> kLightTints = {{{255, 250, 162}, {180, 255, 162}, {162, 255, 252}, {243, 162, 255}}};
constexpr float kTintSeconds = 0.3f;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
} // namespace

std::span<const int> CIapWheelSpinLayer::segmentsOf(int multiplier)
{
    switch (multiplier) {
    case 2: return BeiValue_2_Arr;
    case 3: return BeiValue_3_Arr;
    case 4: return BeiValue_4_Arr;
    case 5: return BeiValue_5_Arr;
    case 6: return BeiValue_6_Arr;
    case 8: return BeiValue_8_Arr;
    case 10: return BeiValue_10_Arr;
    default: return {};
    }
}

// Picks at random among the segments with the same multiplier, so equal results can stop at
// different places. This affects the picture alone: the prize is reckoned from the system's
// multiplier.
int CIapWheelSpinLayer::caculateTargetIndex(int multiplier)
{
    std::span<const int> segments = segmentsOf(multiplier);
    if (segments.empty())
        segments = BeiValue_2_Arr;
    return segments[Random::effects().next() % segments.size()];
}

// The wheel has to turn on by the segments that remain up to a full round, less half a segment.
// Segment 5 needs 13 steps: 13 * 20 - 10 = 250 degrees. The outer modulo keeps segment 0 at 0
// steps instead of 18.
float CIapWheelSpinLayer::restAngleOf(int segment)
{
    const int turns = (kSegmentCount - segment) % kSegmentCount;
    return kDegreesPerSegment * turns - kDegreesPerSegment / 2;
}

CIapWheelSpinLayer::CIapWheelSpinLayer()
{
    // Loading the scene with this layer as owner fills the members through bind, so they can be
    // used only from here on.
    addChild(CGameConfig::createNode("ccb/ui_iapwheel_spin.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnClose);
    m_sprSmallEffect->setVisible(false);
    m_sprBigEffect->setVisible(false);

    Sprite* light = Sprite::create("iapw_spin_w_lightbg.png");
    m_spriteGuangNode->addChild(light);
    std::vector<Action*> cycle;
    for (const Color tint : kLightTints) {
        cycle.push_back(tintTo(kTintSeconds, tint));
        cycle.push_back(delay(kTintSeconds));
    }
    // Each tint fades in for 0.3 seconds and holds for 0.3, so a round of the four takes 2.4
    // seconds.
    light->runAction(repeatForever(sequence(cycle)));

    scheduleUpdate();
    appear();
}

void CIapWheelSpinLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_sprBeforeSpin", m_sprBeforeSpin);
    scene.member("m_sprIapType", m_sprIapType);
    scene.member("m_labelBeiValue", m_labelBeiValue);
    scene.member("m_labelSpendMoney", m_labelSpendMoney);
    scene.member("m_sprSpinOver", m_sprSpinOver);
    scene.member("m_labelBay", m_labelBay);
    scene.member("m_labelTimes", m_labelTimes);
    scene.member("m_labelTotal", m_labelTotal);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnSpin", m_btnSpin);
    scene.member("m_btnWait", m_btnWait);
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_sprBtnMask", m_sprBtnMask);
    scene.member("m_spriteGuangNode", m_spriteGuangNode);
    scene.member("m_spirteWhell", m_spirteWhell);
    scene.member("m_spriteLight", m_spriteLight);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_spriteWheelNode", m_spriteWheelNode);
    scene.member("m_sprBigEffect", m_sprBigEffect);
    scene.member("m_sprSmallEffect", m_sprSmallEffect);
    scene.onTap("onClose", this, &CIapWheelSpinLayer::onClose);
    scene.onTap("onSpin", this, &CIapWheelSpinLayer::onSpin);
    scene.onTap("onWait", [] {});
    scene.onTap("onCollect", this, &CIapWheelSpinLayer::onCollect);
}

void CIapWheelSpinLayer::setBoughtIapItemName(std::string_view productId)
{
    m_productId = productId;
    // The same test as CIapWheelSystem::isGemPack, so that the screen and the payment agree on the
    // currency.
    m_isGems = contains(productId, "gem");
    m_state = kBeforeSpin;
    showSpinInfo();
}

void CIapWheelSpinLayer::pulse(Node* node, uint8_t low, float down, float up)
{
    // Clears the earlier pulse first; otherwise two endless fades would work on the same opacity.
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(repeatForever(sequence(fadeTo(down, low), fadeTo(up, 255))));
}

void CIapWheelSpinLayer::useFont(std::initializer_list<Label*> labels, std::string_view font)
{
    for (Label* label : labels)
        label->setFont(font);
}

// Brings the screen in line with m_state, and in two states does more: spinning draws a segment
// and starts the wheel, and the finished state plays its sound and count-up. Call it once per
// change of state, since a repeat while spinning would draw another m_targetIndex although the
// wheel keeps its first target.
void CIapWheelSpinLayer::showSpinInfo()
{
    const int64_t amount = CIapWheelSystem::config()->getIapAmount();
    const int multiplier = CIapWheelSystem::config()->getIapWheelBeiValue();
    m_sprBeforeSpin->setVisible(m_state == kBeforeSpin);
    m_sprSpinOver->setVisible(m_state != kBeforeSpin);
    m_btnSpin->setVisible(m_state == kBeforeSpin);
    m_btnWait->setVisible(m_state == kSpinning);
    m_btnWait->setEnabled(false);
    m_btnCollect->setVisible(m_state == kSpinOver);
    // While the wheel turns the layer cannot be closed by its button, so a paid spin runs on to
    // its result.
    m_btnClose->setEnabled(m_state != kSpinning);

    switch (m_state) {
    case kBeforeSpin:
        m_sprBtnMask->setVisible(true);
        pulse(m_sprBtnMask, 180, 0.6f, 0.8f);
        if (m_isGems) {
            m_sprIapType->setPicture("iapw_gem.png");
            m_labelBeiValue->setFont("font_gems_new_50.fnt");
        }
        m_labelSpendMoney->setText(SNSFunction_getIAPItemLocalPrice(m_productId));
        break;
    case kSpinning:
        m_sprBtnMask->stopAllActions();
        m_sprBtnMask->setVisible(false);
        if (m_isGems)
            useFont({m_labelBay, m_labelTimes, m_labelTotal}, "font_gems_new_25.fnt");
        GameUtils::setFormatValueWithLabel(m_labelBay, amount);
        // The multiplier and the total stay hidden until the wheel has stopped on them.
        m_labelTimes->setVisible(false);
        m_labelTotal->setVisible(false);
        m_targetIndex = caculateTargetIndex(multiplier);
        setSpinAngleWithIndex(m_targetIndex);
        break;
    case kSpinOver:
        CGameConfig::playSoundWithName("Bigwin.mp3");
        m_sprBtnMask->setVisible(true);
        pulse(m_sprBtnMask, 180, 0.6f, 0.8f);
        m_sprBigEffect->setVisible(true);
        pulse(m_sprBigEffect, 180, 0.8f, 1);
        if (m_isGems)
            useFont({m_labelBay, m_labelTimes, m_labelTotal}, "font_gems_new_25.fnt");
        GameUtils::setFormatValueWithLabel(m_labelBay, amount);
        m_labelTimes->setVisible(true);
        GameUtils::setXIntValueWithLabel(m_labelTimes, multiplier);
        m_labelTotal->setVisible(true);
        m_labelTotal->setText("0");
        GameUtils::runLabelNumberTo(m_labelTotal, CIapWheelSystem::config()->getPrizeTotal(), kCountUpSeconds,
                                    CGameConfig::autoLength(kTotalWidth), true);
        break;
    }
}

void CIapWheelSpinLayer::onSpinPaid()
{
    m_phase = kIdle; // A second paid spin starts over from where the wheel stands.
    m_state = kSpinning;
    showSpinInfo();
}

void CIapWheelSpinLayer::setSpinAngleWithIndex(int segment)
{
    // A wheel in motion keeps its target, which is why onSpinPaid sets the phase to idle first.
    if (m_phase != kIdle)
        return;
    const int turns = (kSegmentCount - segment) % kSegmentCount;
    // For segment 5 this is 710 + 260 = 970, which is 250 plus two full turns.
    m_targetAngle = kTargetTurns + kDegreesPerSegment * turns;
    m_phase = kSpeedingUp;
    m_speed = 0;
    m_lastTick = 0;
    m_tickFrames = kFramesBetweenTicks;
}

// Moves by fixed steps per frame and ignores the elapsed time, so the length of a spin depends on
// the frame rate. From a standstill the speed takes about 40 frames to reach its top of 8 degrees
// per frame.
void CIapWheelSpinLayer::update(float /*seconds*/)
{
    const float rotation = m_spirteWhell->getRotation();
    if (m_phase == kSpeedingUp) {
        float turned = rotation + m_speed;
        if (turned >= kSpeedUpTurns) {
            // 1440 degrees are four whole turns, so going back to 0 leaves the wheel looking
            // nearly the same, and the target can be measured from 0.
            turned = 0;
            m_phase = kSlowingDown;
        }
        m_spirteWhell->setRotation(turned);
        if (m_speed < kTopSpeed)
            m_speed += iapWheelRotateAcc;
        playTicks(turned);
    } else if (m_phase == kSlowingDown) {
        // Covers a twentieth of the remaining way per frame, capped at top speed. The cap holds
        // until 160 degrees remain; below 1 degree the step falls under 0.05 and the spin ends.
        const float step = std::min((m_targetAngle - rotation) * kEaseShare, kTopSpeed);
        const float turned = rotation + step;
        m_spirteWhell->setRotation(turned);
        if (step < kSmallestStep)
            stopSpin();
        else
            playTicks(turned);
    }

    const int whole = static_cast<int>(m_spirteWhell->getRotation());
    // The pointer's tilt follows the last digit of the whole degrees: at 94 it is 4 / 10 * 9 - 9 =
    // -5.4. It eases towards 0 over ten degrees and then snaps back to -9.
    const float flick = static_cast<float>(whole % 360 % 10) / 10 * kDegreesPerTick - kDegreesPerTick;
    m_spriteLine->setRotation(m_phase == kIdle ? 0 : flick);
}

void CIapWheelSpinLayer::playTicks(float rotation)
{
    const int tick = static_cast<int>(rotation) / kDegreesPerTick;
    if (tick > m_lastTick) {
        // A peg passed too soon after the last sound is still counted, so it is dropped and not
        // played late. At full speed this leaves one sound about every four frames.
        m_lastTick = tick;
        if (m_tickFrames > kFramesBetweenTicks) {
            m_tickFrames = 0;
            CGameConfig::playSoundWithName("wheel_game1.mp3");
        }
    }
    ++m_tickFrames;
}

void CIapWheelSpinLayer::stopSpin()
{
    // Snaps over the last fraction of a degree and drops the two extra turns, so the wheel stands
    // exactly at restAngleOf for the segment.
    m_spirteWhell->setRotation(m_targetAngle - 2 * kTurn);
    m_phase = kIdle;
    m_state = kSpinOver;
    showSpinInfo();
    CGameConfig::playSoundWithName("wheel_game1.mp3");
    GameUtils::playParticleWithFile("part_iapwheel_win.plist", m_spriteWheelNode, 10, {});
}

void CIapWheelSpinLayer::onSpin()
{
    if (m_spinGuard || m_state == kSpinning)
        return;
    // Blocks a second tap for half a second, since the state changes only when the payment is
    // reported.
    m_spinGuard = true;
    scheduleOnce("spinGuard", kSpinGuardSeconds, [this] { m_spinGuard = false; });
    // Marked before the purchase starts, so that the report can be matched to the wheel even if
    // this layer is gone by then.
    CIapWheelSystem::config()->setIapWheelSpin(true);
    SNSFunction_buyIAPItem(m_productId);
}

void CIapWheelSpinLayer::onClose()
{
    CIapWheelSystem::config()->setIapWheelSpin(false);
    closeLayer();
}

void CIapWheelSpinLayer::closeLayer()
{
    if (std::exchange(m_isClosing, true))
        return;
    // A wheel opened since is not this one's to forget.
    if (CIapWheelSystem::config()->getSpinLayer() == this)
        CIapWheelSystem::config()->setSpinLayer(nullptr);
    disappear();
    // Closing before a spin has finished has nothing to show.
    if (m_state != kSpinOver)
        return;
    if (Scene* scene = director().getRunningScene()) {
        CIapWheelResultLayer* result = CIapWheelResultLayer::createIapWheelResultLayer();
        // Placed in the scene because this layer is disappearing. The prize stays owed until the
        // result layer's OK.
        scene->addChild(result);
        result->setResultInfo(m_isGems, CIapWheelSystem::config()->getIapAmount(),
                              CIapWheelSystem::config()->getPrizeTotal());
    }
}
