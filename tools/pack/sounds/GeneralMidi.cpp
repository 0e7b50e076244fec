/*
 * Translates readable names into General MIDI numbers by their position in two word lists. Both
 * lookups split a list at its blanks and line breaks and pass it to placeOf, which adds the number
 * of the first entry. An unknown name gives an empty result, and the caller reports the error.
 */
#include "tools/pack/sounds/GeneralMidi.h"

#include "tools/pack/base/Text.h"

namespace pack {
namespace {
// Eight to a line, from program 0.
constexpr std::string_view kInstruments = R"(
    piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
    celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
    drawbar-organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
    nylon-guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdrive-guitar distortion-guitar harmonics
    acoustic-bass finger-bass picked-bass fretless-bass slap-bass slap-bass-2 synth-bass synth-bass-2
    violin viola cello contrabass tremolo-strings pizzicato harp timpani
    strings slow-strings synth-strings synth-strings-2 choir oohs synth-voice orchestra-hit
    trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass-2
    soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
    piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
    square saw calliope chiff charang solo-voice fifths bass-and-lead
    fantasia warm-pad polysynth space-voice bowed-glass metal-pad halo-pad sweep-pad
    ice-rain soundtrack crystal atmosphere brightness goblins echo-drops sci-fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle-bell agogo steel-drums woodblock taiko melodic-tom synth-drum reverse-cymbal
    fret-noise breath seashore bird telephone helicopter applause gunshot)";

// The key of the first name in kDrums; each further name is one key higher, so "snare", the
// fourth, is 38.
constexpr int kFirstDrum = 35;
// Adding or dropping a name in the middle shifts all that follow. Scores also limit the spelling:
// a name cannot contain a blank or any of ":+!?~", which divide up the words of a voice.
constexpr std::string_view kDrums = R"(
    soft-kick kick rim snare clap tight-snare low-floor-tom hat floor-tom pedal-hat low-tom open-hat mid-tom
    high-mid-tom crash high-tom ride china ride-bell tambourine splash cowbell crash-2 vibraslap ride-2 high-bongo
    low-bongo muted-conga high-conga low-conga high-timbale low-timbale high-agogo low-agogo cabasa maracas
    short-whistle long-whistle short-guiro long-guiro claves high-block low-block muted-cuica cuica muted-triangle
    triangle shaker sleigh-bells bell-tree castanets)";

// Matches whole names and their case exactly; of two equal names the first wins.
std::optional<int> placeOf(std::string_view name, const std::vector<std::string>& names, int first)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(first + static_cast<int>(found - names.begin()));
}
} // namespace

// "flute" is the second name on the tenth line, which makes it 73. "drums" must not become an
// instrument: a voice counts as drums when this finds nothing for that word.
std::optional<int> findInstrument(std::string_view name) { return placeOf(name, split(kInstruments), 0); }

std::optional<int> findDrum(std::string_view name)
{
    // Split on the first call and kept, since a voice looks up every drum stroke here.
    static const std::vector<std::string> drums = split(kDrums);
    return placeOf(name, drums, kFirstDrum);
}

} // namespace pack
