/*
 * Plays one piece of music and many overlapping effects through SDL_mixer, and keeps the game's
 * view of sound working when no device could be opened. Audio finds the file, tells the listener
 * and hands out effect ids; Device, which exists only between a successful open and close, owns
 * the decoded sounds and knows which id last started on which channel. Volumes and the id counter
 * live in Audio, so they outlast the device.
 */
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
// Also what Mix_PlayChannel returns when it could not start the sound, which playEffect relies on.
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
/// Effects are kept decoded for when they play again, up to this much (some 24 seconds of sound): a player who
/// visits many screens would otherwise have the game keep the effects of every one of them.
constexpr size_t kMostKeptEffectBytes = size_t{4} << 20;

// Expects 0 to 1, which the setters ensure by clamping. A negative number would make the mixer
// report its volume instead of setting it.
int toMixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

int toMixerLoops(bool loop) { return loop ? -1 : 0; }
} // namespace

/// The open mixer, and the sounds decoded for it.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kEffectChannels); }

    ~Device()
    {
        // The sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, they would go only after Mix_CloseAudio.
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

    // Gives the decoded effect, from memory if it is kept. The pointer is owned by m_chunks and is
    // sure to last only until the next load or unload, unless it is sounding by then. A failed
    // load is not remembered, so the next request tries and reports again.
    Mix_Chunk* load(const std::string& path)
    {
        if (const auto loaded = m_chunks.find(path); loaded != m_chunks.end()) {
            loaded->second.lastUse = ++m_uses;
            return loaded->second.chunk.get();
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            diagnostics::reportBadResource(path, Mix_GetError());
            return nullptr;
        }
        m_chunks[path] = {std::unique_ptr<Mix_Chunk, Free>(chunk), ++m_uses};
        m_keptBytes += chunk->alen;
        // The new chunk is not sounding yet, so it has to be named to be spared.
        letGoOfOldest(chunk);
        return chunk;
    }

    void unload(const std::string& path)
    {
        if (const auto loaded = m_chunks.find(path); loaded != m_chunks.end()) {
            m_keptBytes -= loaded->second.chunk->alen;
            m_chunks.erase(loaded);
        }
    }

    bool isKept(const std::string& path) const { return m_chunks.contains(path); }
    size_t getKeptBytes() const { return m_keptBytes; }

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
        // Idle entries hold kNoEffect, so a search for that id would find a channel that never
        // played; hence the test below.
        const auto found = std::ranges::find(m_effectOnChannel, effect);
        if (effect != kNoEffect && found != m_effectOnChannel.end())
            operation(static_cast<int>(found - m_effectOnChannel.begin()));
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    struct Kept {
        std::unique_ptr<Mix_Chunk, Free> chunk;
        uint64_t lastUse = 0;
    };

    bool isSounding(const Mix_Chunk* chunk) const
    {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // Mix_GetChunk still names the last chunk after a channel has finished, so it counts
            // only while Mix_Playing is true, which includes paused channels.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
                return true;
        }
        return false;
    }

    /// Effects played long ago go first; one that is sounding, paused or not, stays.
    void letGoOfOldest(const Mix_Chunk* newest)
    {
        while (m_keptBytes > kMostKeptEffectBytes) {
            auto oldest = m_chunks.end();
            for (auto kept = m_chunks.begin(); kept != m_chunks.end(); ++kept) {
                const Mix_Chunk* chunk = kept->second.chunk.get();
                if (chunk != newest && (oldest == m_chunks.end() || kept->second.lastUse < oldest->second.lastUse) &&
                    !isSounding(chunk))
                    oldest = kept;
            }
            // Nothing more can go, so the total stays above the bound until a later load or an
            // unload brings it down.
            if (oldest == m_chunks.end())
                return;
            m_keptBytes -= oldest->second.chunk->alen;
            m_chunks.erase(oldest);
        }
    }

    std::unique_ptr<Mix_Music, Free> m_music;
    TextMap<Kept> m_chunks;
    size_t m_keptBytes = 0;
    uint64_t m_uses = 0;
    // Indexed by mixer channel. An entry stays after its effect ends and is overwritten when the
    // channel is used again.
    std::array<EffectId, kEffectChannels> m_effectOnChannel{};
};

Audio& Audio::instance() { return immortal<Audio>(); }

Audio::Audio() = default;

// Defined here because destroying m_device needs the complete Device, which the header only
// declares.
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
    // Volumes set while there was no device were only stored. They reach the mixer now, and only
    // after m_device is set, because the setters test it.
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    return true;
}

void Audio::close() { m_device.reset(); }

void Audio::playMusic(std::string_view file, bool loop)
{
    // Comes before the lookup, so a missing file still ends the earlier music.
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

// Without a device nothing marks the end of a piece, so even one that does not loop counts as
// playing until stopMusic.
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
    // locate runs before the device is tested, so a missing file is reported in silence too.
    if (const std::string path = locate(file); m_device && !path.empty())
        m_device->load(path);
}

void Audio::unloadEffect(std::string_view file)
{
    if (m_device)
        m_device->unload(files().find(file));
}

bool Audio::isEffectKept(std::string_view file) const { return m_device && m_device->isKept(files().find(file)); }

size_t Audio::getKeptEffectBytes() const { return m_device ? m_device->getKeptBytes() : 0; }

Audio::EffectId Audio::playEffect(std::string_view file, bool loop)
{
    const std::string path = locate(file);
    if (path.empty())
        return kNoEffect;
    // The id is handed out even if nothing is heard, for want of a device or a free channel. Using
    // it later then finds no channel and does nothing.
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
