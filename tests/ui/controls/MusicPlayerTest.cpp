/*
 * Drives the music player on an empty scene, partly by taps on its buttons and partly by calling
 * its handlers. The fixture starts the rules, turns music on and adds the player without tracks;
 * fill adds three, so a test can also begin with an empty playlist. Results are read from the
 * current index, the name label and the state.
 */
#include "core/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/CMusicPlayerNode.h"

using namespace engine;

namespace {

class MusicPlayer : public PlayTest {
protected:
    MusicPlayer()
    {
        startRules();
        runEmptyScene();
        AudioPlayer::setMusicOn(true);
        m_player = CMusicPlayerNode::createLayer();
        m_player->setPosition({300, 300});
        director().getRunningScene()->addChild(m_player);
    }

    void fill()
    {
        m_player->addMusicFile("sounds/duration1.mp3", "Spinning");
        m_player->addMusicFile("sounds/room_sound_1.mp3", "Welcome");
        m_player->addMusicFile("sounds/duration2.mp3", "Close Call");
        m_player->readyPlay();
    }

    CMusicPlayerNode* m_player = nullptr;
};

TEST_F(MusicPlayer, NextAndPreviousGoRoundThePlaylist)
{
    fill();
    // The first entry's name is on show before anything plays, while the index is still -1.
    ASSERT_TRUE(play("expect text m_labelMusicName Spinning"));
    shot("music_player");
    std::vector<int> played;
    // From -1 the first tap leads to 0, and the fourth goes round from 2 to 0.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play("tap onMusicNext \n wait 0.3"));
        played.push_back(m_player->getCurrentIndex());
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0}));
    // One step back from 0 goes round to the last entry, index 2.
    ASSERT_TRUE(play("tap onMusicPre \n expect text m_labelMusicName Close Call"));
    EXPECT_EQ(m_player->getCurrentIndex(), 2);
}

TEST_F(MusicPlayer, NothingStepsWithoutMusicEntriesOrControl)
{
    // An empty playlist.
    m_player->onMusicNext(m_player);
    m_player->onMusicPre(nullptr);
    m_player->play();
    EXPECT_EQ(m_player->getCurrentIndex(), -1);

    fill();
    // The playlist has entries now, so it is the music setting alone that stops the taps.
    AudioPlayer::setMusicOn(false);
    ASSERT_TRUE(play("tap onMusicNext \n wait 0.3 \n tap onMusicPre"));
    EXPECT_EQ(m_player->getCurrentIndex(), -1);

    AudioPlayer::setMusicOn(true);
    // Without control a tap changes nothing, while the direct call with a null sender further down
    // still steps from -1 to 0.
    m_player->setControlMusicPlayer(false);
    ASSERT_TRUE(play("tap onMusicNext"));
    EXPECT_EQ(m_player->getCurrentIndex(), -1);
    m_player->onMusicNext(nullptr);
    EXPECT_EQ(m_player->getCurrentIndex(), 0);
}

TEST_F(MusicPlayer, APlayingWidgetPausesAfterItsDelay)
{
    fill();
    m_player->play();
    EXPECT_EQ(m_player->getState(), CMusicPlayerNode::kPlaying);
    EXPECT_EQ(m_player->getCurrentIndex(), 0);
    m_player->resetPlayDelayTime();
    // One update short of the delay the player must still be playing; the single step after it
    // completes the delay.
    step(CMusicPlayerNode::kPlayDelayUpdates - 1);
    EXPECT_EQ(m_player->getState(), CMusicPlayerNode::kPlaying);
    step();
    EXPECT_EQ(m_player->getState(), CMusicPlayerNode::kPaused);

    m_player->play();
    m_player->resetPlayDelayTime();
    m_player->cancelPlayDelayTime();
    // Runs 5 updates past the delay, so a countdown that survived its cancelling would have paused
    // the player.
    step(CMusicPlayerNode::kPlayDelayUpdates + 5);
    EXPECT_EQ(m_player->getState(), CMusicPlayerNode::kPlaying);
}

} // namespace
