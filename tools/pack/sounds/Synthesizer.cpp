/*
 * Renders a score through FluidSynth into one interleaved stereo recording. perform() gives each
 * voice a channel of its own and turns its notes into timed events; record() then alternates
 * between rendering samples up to the next event and firing that event. The events hold a bare
 * pointer to the synthesizer and references into the score, so both must outlive the call to
 * record().
 */
#include "tools/pack/sounds/Synthesizer.h"

#include <fluidsynth.h>

#include <cmath>
#include <functional>
#include <map>
#include <mutex>

namespace pack {
namespace {
constexpr double kRingOutSeconds = 2.5;
constexpr double kSecondsPerBend = 0.004;
constexpr int kDrumBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
// The middle of the wheel's 14-bit range, where a key sounds at its own pitch.
constexpr int kUnbent = 8192;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

/// By their time in seconds; those of one time stay in the order in which they were added.
using Events = std::multimap<double, std::function<void()>>;

Settings makeSettings()
{
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::kRate);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The font is compressed: unpacking all its instruments would take seconds for each sound.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    return settings;
}

void setUpChannel(fluid_synth_t* synth, int font, int channel, const Score::Voice& voice, double reverb)
{
    fluid_synth_program_select(synth, channel, font, voice.instrument ? 0 : kDrumBank, voice.instrument.value_or(0));
    // A pan of -1 gives 1, 0 gives the centre 64, and 1 gives 127.
    fluid_synth_cc(synth, channel, kPanControl, static_cast<int>(64 + 63 * voice.pan));
    fluid_synth_cc(synth, channel, kReverbControl, static_cast<int>(127 * reverb));
    // Makes the wheel's full travel worth kWidestGlide semitones, which the arithmetic in
    // addNote() counts on.
    fluid_synth_pitch_wheel_sens(synth, channel, Score::kWidestGlide);
}

void strike(fluid_synth_t* synth, int channel, const Score::Note& note, const Location& where)
{
    // A key that the instrument does not cover starts no voice, so the count stays as it was. With
    // the polyphony used up the count could also stay level for a good note, so then it proves
    // nothing.
    const int sounding = fluid_synth_get_active_voice_count(synth);
    // An earlier glide leaves the channel's wheel where it ended.
    fluid_synth_pitch_bend(synth, channel, kUnbent);
    fluid_synth_noteon(synth, channel, note.key, note.velocity);
    if (fluid_synth_get_active_voice_count(synth) == sounding && sounding < fluid_synth_get_polyphony(synth))
        fail(where, "the note at {:.2f} seconds is out of the instrument's range", note.start);
}

void addNote(Events& events, fluid_synth_t* synth, int channel, const Score::Note& note, const Location& where)
{
    // The note is copied but its place is not: `where` refers to the voice in the score.
    events.emplace(note.start, [=, &where] { strike(synth, channel, note, where); });
    // A glide is a staircase of bends. Its first step shares the strike's time and, being added
    // later, follows it, so the reset in strike() does not undo it.
    for (double time = 0; note.glide != 0 && time < note.length; time += kSecondsPerBend) {
        // Halfway through a glide of 12 this is 8192 + 0.5 * 12 / 24 * 8192 = 10240. As time stays
        // below the length, a glide of 24 stops short of 16384, which the wheel cannot take.
        const int bend = kUnbent + static_cast<int>(time / note.length * note.glide / Score::kWidestGlide * kUnbent);
        events.emplace(note.start + time, [=] { fluid_synth_pitch_bend(synth, channel, bend); });
    }
    events.emplace(note.start + note.length, [=] { fluid_synth_noteoff(synth, channel, note.key); });
}

Recording record(fluid_synth_t* synth, const Events& events, double seconds)
{
    Recording recording{std::vector<float>(Recording::samplesIn(seconds))};
    size_t done = 0;
    const auto playUntil = [&](double time) {
        // Events past the end must not make the synthesizer write beyond the buffer.
        const size_t end = Recording::samplesIn(std::min(time, seconds));
        float* samples = recording.samples.data() + done;
        // Left and right take turns in one buffer, hence the offsets 0 and 1 with a stride of 2,
        // and half as many frames as floats.
        if (end > done)
            fluid_synth_write_float(synth, static_cast<int>(end - done) / 2, samples, 0, 2, samples, 1, 2);
        done = end;
    };
    for (const auto& [time, event] : events) {
        playUntil(time);
        event();
    }
    playUntil(seconds);
    return recording;
}
} // namespace

Recording perform(const Score& score)
{
    // The library sets itself up with its first synthesizer, which is not safe on two threads at once.
    static std::mutex startMutex;
    std::unique_lock starting(startMutex);
    // Declared before the synthesizer so that it is destroyed after it, as the library requires.
    const Settings settings = makeSettings();
    const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // Loading the font and rendering need no lock, so several sounds can do so side by side.
    starting.unlock();

    const int font = fluid_synth_sfload(synth.get(), PLOWREEL_SOUND_FONT, 0);
    if (font == FLUID_FAILED)
        throw std::runtime_error("the sound font " PLOWREEL_SOUND_FONT " cannot be read");

    Events events;
    for (int channel = 0; const Score::Voice& voice : score.voices) {
        setUpChannel(synth.get(), font, channel, voice, score.reverb);
        for (const Score::Note& note : voice.notes)
            addNote(events, synth.get(), channel, note, voice.where);
        ++channel;
    }
    return record(synth.get(), events, score.length + kRingOutSeconds);
}

} // namespace pack
