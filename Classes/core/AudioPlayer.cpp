/*
 * Plays music and effects through the engine's audio, subject to two stored switches. The switches
 * are mirrored in variables here, so a play request tests the mirror and does not read the
 * records. `initAudioPlayer` has to run before the first sound, since until then both mirrors say
 * on, whatever the player chose. Volumes are held by the engine and reach the records only through
 * `saveSoundVolume`.
 */
#include "core/AudioPlayer.h"

#include "core/GameRecordManger.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {
constexpr std::string_view kSoundSwitch = "SoundState";
constexpr std::string_view kMusicSwitch = "MusicState";
constexpr std::string_view kSoundVolume = "SoundVolume";
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr float kDefaultVolume = 0.5f;

bool soundOn = true;
bool musicOn = true;
// A muted play request leaves this id as it was.
Audio::EffectId lastEffect = Audio::kNoEffect;

GameRecordManger& records() { return *GameRecordManger::sharedRecordManger(); }

void storeSwitch(std::string_view key, bool on)
{
    records().setBoolForKey(key, on);
    records().flush();
}
} // namespace

void AudioPlayer::initAudioPlayer()
{
    // Called for the side effect: each getter copies its stored switch into the mirror.
    getSoundOn();
    getMusicOn();
    setEffectsVolume(records().getFloatForKey(kSoundVolume, kDefaultVolume));
    setMusicVolume(records().getFloatForKey(kMusicVolume, kDefaultVolume));
}

void AudioPlayer::playMusicWithFile(std::string_view file, bool loop)
{
    // A request made while music is off is dropped, not remembered for later.
    if (musicOn)
        audio().playMusic(file, loop);
}

void AudioPlayer::pauseMusic() { audio().pauseMusic(); }
void AudioPlayer::resumeMusic() { audio().resumeMusic(); }
void AudioPlayer::stopMusic() { audio().stopMusic(); }
bool AudioPlayer::isMusicPlaying() { return audio().isMusicPlaying(); }

unsigned AudioPlayer::playEffectWithFile(std::string_view file, bool loop)
{
    if (!soundOn)
        return Audio::kNoEffect;
    lastEffect = audio().playEffect(file, loop);
    return lastEffect;
}

void AudioPlayer::stopEffect(unsigned effect)
{
    // A muted `playEffectWithFile` returns this id, so callers can hand back what they got without
    // a test.
    if (effect != Audio::kNoEffect)
        audio().stopEffect(effect);
}

void AudioPlayer::stopCurrentEffect() { audio().stopEffect(lastEffect); }
void AudioPlayer::stopAllEffect() { audio().stopAllEffects(); }

void AudioPlayer::stopAllSound()
{
    stopMusic();
    stopAllEffect();
}

void AudioPlayer::loadEffectWithFile(std::string_view file) { audio().preloadEffect(file); }
void AudioPlayer::releaseEffectWithFile(std::string_view file) { audio().unloadEffect(file); }

void AudioPlayer::setSoundOn(bool on)
{
    storeSwitch(kSoundSwitch, on);
    soundOn = on;
    if (!on)
        stopAllEffect();
}

void AudioPlayer::setMusicOn(bool on)
{
    storeSwitch(kMusicSwitch, on);
    musicOn = on;
    if (!on)
        stopMusic();
}

// The single `=` is an assignment: the stored value, on by default, refreshes the mirror and is
// returned.
bool AudioPlayer::getSoundOn() { return soundOn = records().getBoolForKey(kSoundSwitch, true); }
bool AudioPlayer::getMusicOn() { return musicOn = records().getBoolForKey(kMusicSwitch, true); }

void AudioPlayer::setMusicVolume(float volume) { audio().setMusicVolume(volume); }
float AudioPlayer::getMusicVolum() { return audio().getMusicVolume(); }
void AudioPlayer::setEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
float AudioPlayer::getEffectVolum() { return audio().getEffectsVolume(); }

void AudioPlayer::saveSoundVolume()
{
    // The engine holds the current volumes, so they are read back from it; one flush then covers
    // both.
    records().setFloatForKey(kSoundVolume, getEffectVolum());
    records().setFloatForKey(kMusicVolume, getMusicVolum());
    records().flush();
}
