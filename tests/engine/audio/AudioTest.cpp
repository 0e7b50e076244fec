#include "engine/audio/Audio.h"

#include "engine/base/Diagnostics.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;

TEST(Audio, WithoutADeviceEverythingWorksInSilence)
{
    setenv("SDL_AUDIODRIVER", "none-such", true);
    const TempFolder folder;
    const std::string sound = folder.write("coin.mp3", "never decoded");
    Audio audio;
    EXPECT_FALSE(audio.open());

    audio.playMusic(sound, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    const Audio::EffectId loop = audio.playEffect(sound, true);
    EXPECT_THAT(audio.playEffect(sound), testing::Not(testing::AnyOf(loop, Audio::kNoEffect)));
    audio.pauseAllEffects();
    audio.stopEffect(loop);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(diagnostics::badResourceCount(), 0);

    EXPECT_EQ(audio.playEffect("absent.mp3"), Audio::kNoEffect);
    EXPECT_EQ(diagnostics::badResourceCount(), 1) << "a run without sound still finds missing files";
}
