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

// Of the panel's full scale
constexpr float kStartScale = 0.4f;
constexpr float kSmallScreenScale = 0.9f;
} // namespace

void springUp(Node* shade, Node* panel, float scale, float smallDeviceShare, std::string_view sound, Callback settled)
{
    if (shade) {
        shade->setOpacity(0);
        shade->runAction(fadeTo(kDarkenDuration, kDarkness));
    }
    if (panel) {
        panel->setScale(kStartScale * scale);
        const float settledScale = CGameConfig::isSmallDevice() ? smallDeviceShare * scale : scale;
        Action* spring = easeElasticOut(scaleTo(kSpringDuration, settledScale), kSpringPeriod);
        panel->runAction(settled ? sequence(spring, call(std::move(settled))) : spring);
    }
    if (!sound.empty())
        CGameConfig::playSoundWithName(sound);
}

void fadeAway(Node* shade, Node* panel, Callback gone)
{
    if (panel)
        panel->setVisible(false);
    shade->stopAllActions();
    shade->runAction(sequence(fadeTo(kLightenDuration, 0), call(std::move(gone))));
}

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
    prepareToShow();
    appear();
    parent->addChild(this);
}

void ScaleInLayer::appear() { appear("carte.mp3", kSmallScreenScale); }

void ScaleInLayer::appear(std::string_view sound, float smallDeviceShare)
{
    m_disappearing = false;
    springUp(m_background, m_content, m_content ? m_content->getScale() : 1, smallDeviceShare, sound,
             [this] { appearOver(); });
}

void ScaleInLayer::disappear(float /*unused*/)
{
    // Closing twice would run the popup's close callbacks twice.
    if (std::exchange(m_disappearing, true))
        return;
    const Callback close([this] { disappearOver(); });
    if (m_background) {
        fadeAway(m_background, m_content, close);
    } else {
        // Even a popup whose scene file is damaged must let go of the touches.
        if (m_content)
            m_content->setVisible(false);
        runAction(call(close));
    }
}
