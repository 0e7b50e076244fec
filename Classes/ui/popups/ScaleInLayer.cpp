/*
 * Runs a popup's opening and closing. `appear` darkens the background while the panel springs up
 * and then calls `appearOver`; `disappear` hides the panel, lightens the background and ends in
 * `disappearOver`. Both nodes are optional, and each step checks for them.
 */
#include "ui/popups/ScaleInLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/popups/RunningScene.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr uint8_t kDarkness = 156;
constexpr float kDarkenDuration = 0.5f;
constexpr float kLightenDuration = 0.2f;

constexpr float kSpringDuration = 1;
constexpr float kSpringPeriod = 1;

// Of the panel's scale in its scene file
constexpr float kStartScale = 0.4f;
constexpr float kSmallScreenScale = 0.9f;
} // namespace

void ScaleInLayer::setBGNode(Node* background, Node* content)
{
    m_background = background;
    m_content = content;
}

void ScaleInLayer::show(Node* parent)
{
    parent = parentOrRunningScene(parent);
    if (!parent)
        return;
    // Must come before `appear`, which reads the panel's scale and needs the nodes that an
    // override may set here.
    prepareToShow();
    appear();
    parent->addChild(this);
}

void ScaleInLayer::appear() { appear("carte.mp3", kSmallScreenScale); }

void ScaleInLayer::appear(std::string_view sound, float smallDeviceShare)
{
    // Lets a popup that was closed and is shown again be closed once more.
    m_disappearing = false;
    if (m_background) {
        m_background->setOpacity(0);
        m_background->runAction(fadeTo(kDarkenDuration, kDarkness));
    }
    if (m_content) {
        const float scale = m_content->getScale();
        // With a scale of 2 and a share of 0.9, the panel starts at 0.8 and settles at 1.8 on a
        // small device, at 2 elsewhere.
        const float settled = CGameConfig::isSmallDevice() ? smallDeviceShare * scale : scale;
        m_content->setScale(kStartScale * scale);
        m_content->runAction(
            sequence(easeElasticOut(scaleTo(kSpringDuration, settled), kSpringPeriod), call([this] { appearOver(); })));
    }
    if (!sound.empty())
        CGameConfig::playSoundWithName(sound);
}

void ScaleInLayer::disappear(float /*unused*/)
{
    // Closing twice would run the popup's close callbacks twice.
    if (std::exchange(m_disappearing, true))
        return;
    if (m_content)
        m_content->setVisible(false);

    Action* close = call([this] { disappearOver(); });
    if (m_background) {
        // A darkening still under way would otherwise work against the fade to 0.
        m_background->stopAllActions();
        m_background->runAction(sequence(fadeTo(kLightenDuration, 0), close));
    } else {
        // Even a popup whose scene file is damaged must let go of the touches.
        runAction(close);
    }
}
