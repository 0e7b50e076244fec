#include "engine/audio/Audio.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

int toMixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

int toMixerLoops(bool loop) { return loop ? -1 : 0; }
} // namespace

/// The open mixer, and the sounds decoded for it.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kEffectChannels); }

    ~Device()
    {
        m_music.reset();
        m_chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop)
    {
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (m_music)
            Mix_PlayMusic(m_music.get(), toMixerLoops(loop));
        else
            diagnostics::reportBadResource(path, Mix_GetError());
    }

    Mix_Chunk* load(const std::string& path)
    {
        if (const auto loaded = m_chunks.find(path); loaded != m_chunks.end())
            return loaded->second.get();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk)
            m_chunks[path].reset(chunk);
        else
            diagnostics::reportBadResource(path, Mix_GetError());
        return chunk;
    }

    void unload(const std::string& path) { m_chunks.erase(path); }

    void playEffect(EffectId effect, const std::string& path, bool loop)
    {
        Mix_Chunk* chunk = load(path);
        const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, toMixerLoops(loop)) : kAnyChannel;
        if (channel != kAnyChannel)
            m_effectOnChannel[channel] = effect;
    }

    /// Does nothing once the effect's channel has gone to another.
    template <class F>
    void withChannelOf(EffectId effect, F operation) const
    {
        const auto found = std::ranges::find(m_effectOnChannel, effect);
        if (effect != kNoEffect && found != m_effectOnChannel.end())
            operation(static_cast<int>(found - m_effectOnChannel.begin()));
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::unique_ptr<Mix_Music, Free> m_music;
    TextMap<std::unique_ptr<Mix_Chunk, Free>> m_chunks;
    std::array<EffectId, kEffectChannels> m_effectOnChannel{};
};

Audio& Audio::instance() { return immortal<Audio>(); }

Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::open()
{
    if (m_device)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log::info("playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_device = std::make_unique<Device>();
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    return true;
}

void Audio::close() { m_device.reset(); }

void Audio::playMusic(std::string_view file, bool loop)
{
    stopMusic();
    const std::string path = locate(file);
    if (path.empty())
        return;
    m_musicPlaying = true;
    if (m_listener)
        m_listener(file);
    if (m_device)
        m_device->playMusic(path, loop);
}

void Audio::stopMusic()
{
    m_musicPlaying = false;
    if (m_device)
        Mix_HaltMusic();
}

void Audio::pauseMusic()
{
    if (m_device)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    if (m_device)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const { return m_device ? Mix_PlayingMusic() != 0 : m_musicPlaying; }

void Audio::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device)
        Mix_VolumeMusic(toMixerVolume(m_musicVolume));
}

void Audio::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device)
        Mix_Volume(kAllChannels, toMixerVolume(m_effectsVolume));
}

void Audio::preloadEffect(std::string_view file)
{
    if (const std::string path = locate(file); m_device && !path.empty())
        m_device->load(path);
}

void Audio::unloadEffect(std::string_view file)
{
    if (m_device)
        m_device->unload(files().find(file));
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop)
{
    const std::string path = locate(file);
    if (path.empty())
        return kNoEffect;
    ++m_lastEffect;
    if (m_listener)
        m_listener(file);
    if (m_device)
        m_device->playEffect(m_lastEffect, path, loop);
    return m_lastEffect;
}

void Audio::stopEffect(EffectId effect)
{
    if (m_device)
        m_device->withChannelOf(effect, Mix_HaltChannel);
}

void Audio::pauseEffect(EffectId effect)
{
    if (m_device)
        m_device->withChannelOf(effect, Mix_Pause);
}

void Audio::resumeEffect(EffectId effect)
{
    if (m_device)
        m_device->withChannelOf(effect, Mix_Resume);
}

void Audio::stopAllEffects()
{
    if (m_device)
        Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects()
{
    if (m_device)
        Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects()
{
    if (m_device)
        Mix_Resume(kAllChannels);
}

std::string Audio::locate(std::string_view file) const
{
    // Looked for even in silence, so that a scripted run notices a missing sound.
    std::string path = files().find(file);
    if (path.empty())
        diagnostics::reportBadResource(file, "no such file");
    return path;
}

} // namespace engine
