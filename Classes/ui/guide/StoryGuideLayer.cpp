/*
 * Shows a tutorial popup whose story repeats until the player closes it. load() builds the scene,
 * with bind() tying its names to the members, and springs the panel up; play() then starts the
 * story. Each ending reported to animationEnded() schedules the next show. onClose() sets
 * m_closing, which stops later replays and taps, and completes the step before the fade.
 */
#include "ui/guide/StoryGuideLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr const char* kStill = "Animation_stop";
constexpr const char* kStory = "Animation_play";
constexpr float kPauseBetweenShows = 1.0f;
} // namespace

void StoryGuideLayer::load(std::string_view sceneFile, std::string_view storyFile, float storyScale)
{
    addChild(CGameConfig::createNode(sceneFile, this));
    GameUtils::setButtonSelectImage(m_btnClose);
    m_btnClose->setEnabled(false);
    m_animation = GameUtils::createAnimWithFile(storyFile, m_spriteAni, 0, {0, 0});
    if (m_animation) {
        m_animation->setScale(storyScale);
        m_animation->playAnimation(kStill);
    }
    springUp(m_layerBG, m_spriteContainer, 1, 1, "carte.mp3", Callback(this, &StoryGuideLayer::play));
}

void StoryGuideLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteAni", m_spriteAni);
    scene.onTap("onClose", this, &StoryGuideLayer::onClose);
}

void StoryGuideLayer::play()
{
    if (!m_animation || m_closing)
        return;
    // The delegate is set only here, so the still pose started by load() does not report its end
    // to this layer.
    m_animation->setDelegate(this);
    m_animation->playAnimation(kStory);
    // Looping is turned off after the start because it applies to the current animation; the
    // repeats come from animationEnded(), with the pause between them.
    m_animation->setCurrentAnimationLoop(false);
}

void StoryGuideLayer::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    if (animationName == kStory)
        m_btnClose->setEnabled(true);
    scheduleOnce("replay", kPauseBetweenShows, [this] { play(); });
}

void StoryGuideLayer::onClose()
{
    if (m_closing || !m_btnClose->isEnabled())
        return;
    m_closing = true;
    CGameGuideSystem::config()->completeGameGuide(m_step);
    closing();
    fadeAway(m_layerBG, m_spriteContainer, [this] {
        closed();
        removeFromParent();
    });
}
