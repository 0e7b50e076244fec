#pragma once

#include <string_view>

/// Music and effects by path, under the player's switches and volumes.
class AudioPlayer {
public:
    /// Takes the switches and the volumes from the device's settings.
    static void initAudioPlayer();

    static void playMusicWithFile(std::string_view file, bool loop);
    static void pauseMusic();
    static void resumeMusic();
    static void stopMusic();
    static bool isMusicPlaying();

    /// The id stops that effect alone; 0 when nothing plays.
    static unsigned playEffectWithFile(std::string_view file, bool loop = false);
    static void stopEffect(unsigned effect);

    /// Stops the effect that was started last.
    static void stopCurrentEffect();
    static void stopAllEffect();
    static void stopAllSound();

    static void loadEffectWithFile(std::string_view file);
    static void releaseEffectWithFile(std::string_view file);

    /// Effects are loaded when first played.
    static void loadAllEffectFile() {}

    /// Switching off stops what plays; switching on starts nothing.
    static void setSoundOn(bool on);
    static void setMusicOn(bool on);
    static bool getSoundOn();
    static bool getMusicOn();

    /// From 0 to 1. A change lasts beyond this run only after `saveSoundVolume`.
    static void setMusicVolume(float volume);
    static float getMusicVolum();
    static void setEffectsVolume(float volume);
    static float getEffectVolum();
    static void saveSoundVolume();
};
