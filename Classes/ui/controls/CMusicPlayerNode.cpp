/*
 * Steps through a playlist on the shared AudioPlayer, with controls loaded from a scene file whose
 * names bind() ties to members and handlers. Entries have to be added before play(), which resumes
 * the music or else moves on to the next track. Both step handlers wrap round the list and go
 * through playMmsicWithIndex(). While the node is on stage, update() counts down a delay that ends
 * in pause().
 */
#include "ui/controls/CMusicPlayerNode.h"

#include "core/AudioPlayer.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr float kWaveFrameSeconds = 0.08f;
}

CMusicPlayerNode::CMusicPlayerNode()
{
    Node* root = CGameConfig::createNode("ccb/music_player_node.ccbi", this);
    root->setPosition({0, 0});
    addChild(root);
    // The buttons are members only once the scene file is loaded.
    GameUtils::setButtonSelectImage(m_btnMusicPre);
    GameUtils::setButtonSelectImage(m_btnMusicNext);
}

void CMusicPlayerNode::bind(SceneBindings& scene)
{
    scene.member("m_nameScrollView", m_nameScrollView);
    scene.member("m_labelMusicName", m_labelMusicName);
    scene.member("m_spriteWave", m_spriteWave);
    scene.member("m_btnMusicPre", m_btnMusicPre);
    scene.member("m_btnMusicNext", m_btnMusicNext);
    scene.onTap("onMusicPre", this, &CMusicPlayerNode::onMusicPre);
    scene.onTap("onMusicNext", this, &CMusicPlayerNode::onMusicNext);
}

void CMusicPlayerNode::addMusicFile(std::string_view file, std::string_view name)
{
    m_playlist.push_back({std::string(file), std::string(name)});
    // A signed copy of the size, for index arithmetic that can pass through -1.
    m_count = static_cast<int>(m_playlist.size());
}

void CMusicPlayerNode::readyPlay()
{
    // Only the name is shown. The index stays at -1, so that the first step forward lands on entry
    // 0.
    if (!m_playlist.empty())
        m_labelMusicName->setText(m_playlist.front().name);
}

void CMusicPlayerNode::playMmsicWithIndex(int index)
{
    if (index < 0 || index >= m_count)
        return;
    m_index = index;
    AudioPlayer::playMusicWithFile(m_playlist[index].file, false);
    m_labelMusicName->setText(m_playlist[index].name);
}

bool CMusicPlayerNode::canStep(const Node* sender) const
{
    // A null sender means a call from code, which needs no control of the player. The count check
    // also keeps the callers from a remainder by zero.
    return m_count > 0 && (!sender || m_controlMusicPlayer) && AudioPlayer::getMusicOn();
}

void CMusicPlayerNode::onMusicPre(Node* sender)
{
    // Adding the count avoids a negative remainder: from entry 0 of 3, (0 - 1 + 3) % 3 = 2.
    if (canStep(sender))
        playMmsicWithIndex((m_index - 1 + m_count) % m_count);
}

void CMusicPlayerNode::onMusicNext(Node* sender)
{
    if (canStep(sender))
        playMmsicWithIndex((m_index + 1) % m_count);
}

void CMusicPlayerNode::play()
{
    if (!AudioPlayer::getMusicOn() || m_playlist.empty())
        return;
    AudioPlayer::resumeMusic();
    // Asked after resuming, so a paused track goes on and a new one starts only if nothing plays.
    if (!AudioPlayer::isMusicPlaying())
        onMusicNext(nullptr);
    // A repeated play() must not start a second wave, as m_waveAction holds just the one that
    // pause() stops.
    if (m_state != kPlaying) {
        m_waveAction =
            action::repeatForever(GameUtils::getAnimationWitheFileName("music_wave_", 1, 3, kWaveFrameSeconds));
        m_spriteWave->runAction(m_waveAction);
    }
    m_delay = 0;
    m_state = kPlaying;
}

void CMusicPlayerNode::pause()
{
    if (m_playlist.empty())
        return;
    m_delay = 0;
    AudioPlayer::pauseMusic();
    m_spriteWave->stopAction(m_waveAction);
    m_waveAction = nullptr;
    m_state = kPaused;
}

void CMusicPlayerNode::stop() { AudioPlayer::stopMusic(); }

void CMusicPlayerNode::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void CMusicPlayerNode::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void CMusicPlayerNode::update(float /*seconds*/)
{
    if (m_delay <= 0)
        return;
    // Counts updates and not seconds: 180 of them last 3 seconds at 60 a second.
    if (--m_delay == 0 && m_state == kPlaying)
        pause();
}
