/*
 * Turns a wheel to a slot chosen beforehand and supplies the looks around it. After start, update
 * is to be called once a frame: it speeds the wheel up, eases it to the target angle and answers
 * the slot on the frame of the stop. The wheel sprite's own rotation is the position that each
 * step builds on, so nothing else may turn it during a spin. The wheel_look functions keep no
 * state of their own; they work on the nodes passed in.
 */
#include "events/wheel/WheelSpin.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/ScaleInLayer.h"

#include <cmath>

namespace {
constexpr float kFullTurns = 720;
constexpr float kSpeedUpEnd = 1440;
constexpr float kMaxSpeed = 8;
// Serves twice: as the share of the remaining angle covered in a frame, and as the step below
// which the wheel stops, which is reached with less than 1 degree to go.
constexpr float kEaseShare = 0.05f;
constexpr float kTickDegrees = 9;
constexpr int kTickFrames = 3;
constexpr const char* kTickSound = "wheel_game1.mp3";
} // namespace

bool WheelSpin::start(int slot)
{
    if (m_state != kIdle)
        return false;
    m_targetSlot = slot;
    // Slot 3 gives 7 * 36 + 720 = 972. The outer modulo brings slot 0 to 720 rather than 1080.
    m_targetAngle = static_cast<float>((kSlotCount - slot % kSlotCount) % kSlotCount) * kSlotDegrees + kFullTurns;
    m_state = kSpeedingUp;
    m_speed = 0;
    m_lastTickStep = 0;
    // Just short of the limit, so the first frame stays silent: a wheel resting at 252 degrees is
    // already at peg step 28, which would otherwise tick at once.
    m_framesSinceTick = kTickFrames;
    return true;
}

std::optional<int> WheelSpin::update()
{
    std::optional<int> landed;
    const float rotation = m_wheel->getRotation();
    float turned = rotation;
    if (m_state == kSpeedingUp) {
        turned = rotation + m_speed;
        if (turned >= kSpeedUpEnd) {
            // 1440 degrees look the same as 0, so the change is not seen. The peg count restarts
            // too; left near 160, it would silence the slowing down, which reaches step 116 at
            // most.
            turned = 0;
            m_state = kSlowingDown;
            m_lastTickStep = 0;
        }
        m_wheel->setRotation(turned);
        if (m_speed < kMaxSpeed)
            m_speed += kAcceleration;
    } else if (m_state == kSlowingDown) {
        // The cap holds the wheel at full speed until 160 degrees remain, since 160 * 0.05 = 8;
        // from there it eases out.
        const float step = std::min((m_targetAngle - rotation) * kEaseShare, kMaxSpeed);
        turned = rotation + step;
        m_wheel->setRotation(turned);
        if (step < kEaseShare) {
            m_state = kStopped;
            // Closes the last fraction of a degree and drops the two extra turns, so 972 rests at
            // 252 and the next spin starts within one turn.
            m_wheel->setRotation(m_targetAngle - kFullTurns);
            landed = m_targetSlot;
            CGameConfig::playSoundWithName(kTickSound);
        }
    }
    if (isTurning()) {
        const int tick = static_cast<int>(std::floor(std::trunc(turned) / kTickDegrees));
        // The step moves on even when the sound is held back, so a peg passed too soon is skipped,
        // not played late. Sounds come at most every fourth frame.
        if (tick > m_lastTickStep) {
            m_lastTickStep = tick;
            if (m_framesSinceTick > kTickFrames) {
                CGameConfig::playSoundWithName(kTickSound);
                m_framesSinceTick = 0;
            }
        }
        ++m_framesSinceTick;
    }
    const int whole = static_cast<int>(std::trunc(m_wheel->getRotation()));
    // Swings from -9 up to -0.9 degrees and falls back every 10 degrees of the wheel: at 252 the
    // pointer stands at 2 / 10 * 9 - 9 = -7.2.
    m_pointer->setRotation(static_cast<float>((whole % 360) % 10) / 10 * kTickDegrees - kTickDegrees);
    return landed;
}

namespace wheel_look {

using namespace engine;
using namespace engine::action;

void light(Node* lights, Node* glowHolder)
{
    lights->runAction(repeatForever(sequence(delay(0.5f), rotateBy(0, WheelSpin::kSlotDegrees))));
    Sprite* glow = Sprite::create("wheel_guang.png");
    glowHolder->addChild(glow);
    std::vector<Action*> tints;
    for (const Color colour :
         {Color{255, 250, 162}, Color{180, 255, 162}, Color{162, 255, 252}, Color{243, 162, 255}}) {
        tints.push_back(tintTo(0.3f, colour));
        tints.push_back(delay(0.3f));
    }
    glow->runAction(repeatForever(sequence(tints)));
}

void popIn(LayerColor* shade, Node* panel) { springUp(shade, panel, 1, 0.9f); }

void markSlot(Node* slot, int tag, int z)
{
    const Size size = slot->getContentSize();
    neanim::NEAnimNode* mark =
        GameUtils::createAnimWithFile("ani_sanjiao.ani", slot, z, {size.width / 2, size.height / 2});
    mark->setTag(tag);
    mark->playAnimation("Animation0");
    mark->setCurrentAnimationLoop(true);
}

void setSpinReady(ControlButton* button, bool ready, int sparkleTag)
{
    // The old sparkle goes first, so that repeated calls do not pile them up.
    if (Node* sparkle = button->getChildByTag(sparkleTag))
        sparkle->removeFromParent();
    button->setEnabled(ready);
    if (!ready)
        return;
    if (ParticleSystem* sparkle = GameUtils::createParticleWithFile("fensespin.plist")) {
        sparkle->setTag(sparkleTag);
        sparkle->setPosition(CGameConfig::autoPosition({100, 60}));
        button->addChild(sparkle);
    }
}

} // namespace wheel_look
