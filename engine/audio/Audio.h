#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One channel of music and many of effects. Until `open` has found a device, everything works but is silent.
class Audio {
public:
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static Audio& instance();

    Audio();
    ~Audio();

    /// Whether there is a device.
    bool open();
    void close();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    /// Effects stay decoded after they have played, within a bound; past it the oldest go, and are decoded again
    /// when next played.
    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    /// Whether the effect is decoded and waiting.
    bool isEffectKept(std::string_view file) const;
    size_t getKeptEffectBytes() const;
    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId effect);
    void pauseEffect(EffectId effect);
    void resumeEffect(EffectId effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Tells `listener` of every piece of music and every effect that is started, heard or not.
    void setListener(std::function<void(std::string_view file)> listener) { m_listener = std::move(listener); }

private:
    class Device;

    std::string locate(std::string_view file) const;

    std::unique_ptr<Device> m_device;
    std::function<void(std::string_view)> m_listener;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_musicPlaying = false;
    EffectId m_lastEffect = kNoEffect;
};

inline Audio& audio() { return Audio::instance(); }

} // namespace engine
