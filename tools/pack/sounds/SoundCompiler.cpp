/*
 * Turns each `<sound>` element into an encoded recording, one job apiece. A job checks the
 * attributes and asks the cache for the result under a recipe made of the revision and the
 * element's XML, handing it play() to produce one. play() then runs in a fixed order: read the
 * score, perform it, wrap or trim it, set its level, encode it.
 */
#include "tools/pack/sounds/SoundCompiler.h"

#include "tools/pack/jobs/Packer.h"
#include "tools/pack/sounds/Synthesizer.h"

namespace pack {
namespace {
/// Part of each sound's recipe in the cache: raise it when the same source comes to sound different.
constexpr int kRevision = 1;
constexpr double kEffectLevel = -18;
constexpr double kShortestSeconds = 0.02;
constexpr double kLongestSeconds = 600;
constexpr float kFaintestPeak = 1e-5f;

std::string play(const Element& sound)
{
    const Score score = Score::read(sound);
    const double length = sound.number("length", sound.flag("loop") ? score.length : kLongestSeconds);
    if (length < kShortestSeconds || length > kLongestSeconds)
        fail(sound.where, "a sound lasts from {} to {} seconds", kShortestSeconds, kLongestSeconds);
    Recording recording = perform(score);
    if (recording.peak() < kFaintestPeak)
        fail(sound.where, "nothing is heard");

    if (sound.flag("loop"))
        recording.wrap(length);
    else
        recording.trim(length);
    recording.level(sound.number("level", kEffectLevel));
    return recording.encode();
}

void compileSound(const Element& sound, Job& job)
{
    sound.allowOnly({"name", "tempo", "beats", "swing", "reverb", "level", "length", "loop"});
    // The XML holds no file or line, so moving a sound within the sources leaves its recipe as it
    // was.
    const std::string recipe = fmt::format("sound {} {}", kRevision, sound.toXml());
    job.write("sounds/" + sound.get("name"), job.packer().cache().get(recipe, [&] { return play(sound); }));
}
} // namespace

void addSoundJobs(Packer& packer) { packer.addForEach("sounds", "sound", compileSound); }

} // namespace pack
