/*
 * Checks playback without a sound device, and then which decoded effects stay in memory on SDL's
 * dummy device. SDL reads the driver's name from the environment, so it is set before open(). The
 * memory tests use five equal files, one more than fit, so the one that is missing shows in which
 * order effects are let go.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Diagnostics.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;

TEST(Audio, WithoutADeviceEverythingWorksInSilence)
{
    // SDL knows no driver of this name, so open() fails even on a machine that has sound.
    setenv("SDL_AUDIODRIVER", "none-such", true);
    const TempFolder folder;
    // Not a real MP3. The count of bad resources must stay at 0 all the same, since nothing is
    // decoded without a device.
    const std::string sound = folder.write("coin.mp3", "never decoded");
    Audio audio;
    EXPECT_FALSE(audio.open());

    audio.playMusic(sound, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    const Audio::EffectId loop = audio.playEffect(sound, true);
    // Effects get distinct ids even in silence, so stopping one cannot hit another.
    EXPECT_THAT(audio.playEffect(sound), testing::Not(testing::AnyOf(loop, Audio::kNoEffect)));
    audio.pauseAllEffects();
    audio.stopEffect(loop);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(diagnostics::badResourceCount(), 0);

    EXPECT_EQ(audio.playEffect("absent.mp3"), Audio::kNoEffect);
    EXPECT_EQ(diagnostics::badResourceCount(), 1) << "a run without sound still finds missing files";
}

namespace {

/// A mono WAV of silence at the mixer's own rate, which the mixer keeps as twice its samples in stereo.
std::string silence(size_t samples)
{
    // Appends the lowest byte first, the order that RIFF files use.
    const auto word = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>(value >> (8 * i)));
    };
    constexpr uint32_t kRate = 44100;
    // Two bytes for each 16-bit sample.
    const auto dataBytes = static_cast<uint32_t>(samples * 2);
    std::string wav = "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the head of the data chunk, and the samples.
    word(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    word(wav, 16, 4);
    word(wav, 1, 2); // PCM
    word(wav, 1, 2); // one channel
    word(wav, kRate, 4);
    // Bytes in a second, then bytes in a sample frame, then bits in a sample.
    word(wav, kRate * 2, 4);
    word(wav, 2, 2);
    word(wav, 16, 2);
    wav += "data";
    word(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

struct OpenAudio : testing::Test {
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // Skipping in SetUp() skips the test body too.
        if (!audio.open())
            GTEST_SKIP() << "no dummy sound device";
        // Each is kept as 1 MB; the mixer keeps 4 MB of them.
        const std::string wav = silence(size_t{1} << 18);
        // 2^18 samples take 512 KB in the file and twice that in stereo.
        for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"})
            effects.push_back(folder.write(name, wav));
    }

    // Declared before the audio, so it is destroyed after it and the files outlast their player.
    TempFolder folder;
    Audio audio;
    std::vector<std::string> effects;
};

} // namespace

TEST_F(OpenAudio, KeepsTheEffectsPlayedLastWithinABound)
{
    for (const std::string& effect : effects)
        audio.preloadEffect(effect);
    EXPECT_EQ(audio.getKeptEffectBytes(), size_t{4} << 20);
    EXPECT_FALSE(audio.isEffectKept(effects[0])) << "the oldest goes";
    EXPECT_TRUE(audio.isEffectKept(effects[1]));

    // One let go plays as before, decoded again; the one used longest ago goes in its place.
    audio.preloadEffect(effects[1]);
    // "b" was just used again, which leaves "c" as the one used longest ago. Loading "a" once more
    // therefore pushes out "c".
    EXPECT_NE(audio.playEffect(effects[0]), Audio::kNoEffect);
    EXPECT_TRUE(audio.isEffectKept(effects[0]));
    EXPECT_TRUE(audio.isEffectKept(effects[1])) << "used again, so kept";
    EXPECT_FALSE(audio.isEffectKept(effects[2]));
    EXPECT_EQ(diagnostics::badResourceCount(), 0);

    // Frees its 1 MB at once, without waiting for the room to be needed.
    audio.unloadEffect(effects[4]);
    EXPECT_EQ(audio.getKeptEffectBytes(), size_t{3} << 20);
}

TEST_F(OpenAudio, AnEffectThatSoundsIsNotLetGo)
{
    const Audio::EffectId looping = audio.playEffect(effects[0], true);
    audio.pauseEffect(looping);
    // "a" is the oldest once the other four are loaded, and would be the one to go if it were not
    // in use.
    for (const std::string& effect : effects)
        audio.preloadEffect(effect);
    EXPECT_TRUE(audio.isEffectKept(effects[0])) << "paused, still sounding";

    // No longer in use, it is again the oldest, so the next preload lets it go.
    audio.stopEffect(looping);
    audio.preloadEffect(effects[1]);
    EXPECT_FALSE(audio.isEffectKept(effects[0]));
    EXPECT_LE(audio.getKeptEffectBytes(), size_t{4} << 20);
}
