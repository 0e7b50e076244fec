/*
 * Reads a sound written as text into timed notes. Score::read makes a VoiceReader for each voice;
 * its read plays through the text word by word, and m_beat tracks the position in beats from the
 * start of the sound. addNotes turns a word into notes with times in seconds, using keyOf to read
 * each tone as a drum, a pitch or a chord tone. Volume and hold are applied last by shapeNotes,
 * because they depend on where the voice ends.
 */
#include "tools/pack/sounds/Score.h"

#include "tools/pack/base/Text.h"
#include "tools/pack/sounds/GeneralMidi.h"

#include <cmath>
#include <map>

namespace pack {
namespace {
constexpr size_t kMostVoices = 16;
constexpr double kLongestSeconds = 300;
constexpr double kSlack = 1e-3; ///< In beats: thirds of a beat do not add up exactly.
constexpr int kOctave = 12;
constexpr int kHighestKey = 127;
constexpr double kAccent = 1.2;
constexpr double kSoft = 0.72;

/// Takes "C", "F#" or "Bb" off the front of a word, and answers its semitones above C.
std::optional<int> takePitchClass(std::string_view& word)
{
    // A letter's index is its number of semitones above C, and the dots stand for the black keys.
    // F is 5, so "F#" gives 6; "Cb" gives -1.
    constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";
    const size_t white = word.empty() || word[0] == '.' ? word.npos : kKeyboard.find(word[0]);
    if (white == word.npos)
        return std::nullopt;
    // The word is shortened only on success, and what is left is for the caller to interpret.
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(white) + accidental;
}

/// "C4" is middle C.
std::optional<int> parsePitch(std::string_view word)
{
    const auto pitchClass = takePitchClass(word);
    if (!pitchClass || word.size() != 1 || word[0] < '0' || word[0] > '9')
        return std::nullopt;
    // "Bb3" is 10 + 4 * 12 = 58. The octave is a single digit, so the form has no negative
    // octaves.
    return *pitchClass + (word[0] - '0' + 1) * kOctave;
}

/// The semitones above C of a chord's tones, by the digits that name them.
using Chord = std::map<char, int>;

Chord parseChord(std::string_view symbol, const Location& where)
{
    struct Quality {
        int third, fifth, seventh;
    };
    // Keyed by what follows the root, with nothing meaning major. Chords without a seventh have 12
    // there, so their '7' sounds the root an octave up.
    static const std::map<std::string_view, Quality> kQualities = {
        {"", {4, 7, 12}}, {"m", {3, 7, 12}}, {"7", {4, 7, 10}},  {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}},
        {"6", {4, 7, 9}}, {"m6", {3, 7, 9}}, {"dim", {3, 6, 9}}, {"sus", {5, 7, 12}}};
    std::string_view rest = symbol;
    const auto pitchClass = takePitchClass(rest);
    const auto quality = kQualities.find(rest);
    if (!pitchClass || quality == kQualities.end())
        fail(where, "\"{}\" is not a chord", symbol);
    // Roots from G up are taken from the octave below, which keeps an accompaniment close together.
    const int root = *pitchClass >= 7 ? *pitchClass - kOctave : *pitchClass;
    const auto [third, fifth, seventh] = quality->second;
    // G7 has its root at 7 - 12 = -5, so '1', '3', '5' and '7' are -5, -1, 2 and 5, and '0' is the
    // fifth below the root at -10.
    return {{'0', root + fifth - kOctave}, {'1', root},           {'3', root + third},          {'5', root + fifth},
            {'7', root + seventh},         {'8', root + kOctave}, {'9', root + kOctave + third}};
}

// Everything under 0.01 is refused, which keeps tempo and bar length from being 0 where they
// divide.
double positive(const Element& element, std::string_view attribute, double fallback)
{
    const double number = element.number(attribute, fallback);
    if (number < 0.01)
        fail(element.where, "{} must be above 0", attribute);
    return number;
}

class VoiceReader {
public:
    // Tempo, beats and swing come from the sound, so all its voices share one clock. m_beat is
    // initialised from m_start and must stay declared after it.
    VoiceReader(const Element& voice, const Element& sound)
        : m_element(voice),
          m_secondsPerBeat(60 / positive(sound, "tempo", 120)),
          m_bar(positive(sound, "beats", 4)),
          m_swing(sound.number("swing", 0)),
          m_start(voice.number("at", 0)),
          m_beat(m_start)
    {
        if (voice.name != "voice")
            fail(voice.where, "<{}> is neither a template nor a <voice>", voice.name);
        voice.allowOnly({"instrument", "step", "at", "repeat", "hold", "volume", "end-volume", "pan", "transpose",
                         "chords", "octave"});
        if (m_start < 0)
            fail(voice.where, "a voice cannot start before the sound does");
        const std::string& instrument = voice.get("instrument");
        // An empty instrument stands for the drums from here on.
        m_voice = {findInstrument(instrument), std::clamp(voice.number("pan", 0), -1.0, 1.0), voice.where};
        if (!m_voice.instrument && instrument != "drums")
            fail(voice.where, "there is no instrument {}", instrument);
        // Blanks separate bars and commas the chords within one: "C,G Am" is a bar of C and G,
        // then a bar of Am.
        for (const std::string& bar : split(voice.get("chords", "")))
            m_bars.push_back(split(bar, ","));
    }

    Score::Voice read()
    {
        const double chordsEnd = m_start + static_cast<double>(m_bars.size()) * m_bar;
        const int repeat = m_element.integer("repeat", 1);
        // Repeats the text until the chords are used up, even beyond the repeat count: four bars
        // of chords over a one-bar pattern take four rounds. The slack prevents an extra round
        // when the sum falls just short.
        for (int round = 0; round < repeat || m_beat < chordsEnd - kSlack; ++round)
            readText();
        shapeNotes();
        return m_voice;
    }

    // Includes closing rests, and is final only after read.
    double end() const { return secondsAt(m_beat); }

private:
    /// Swing delays the middle of each beat.
    double secondsAt(double beat) const
    {
        // 0 on the beat and 1 halfway through it. With swing 1, beat 1.5 moves by a sixth to
        // 1.667, which is 0.833 seconds at tempo 120.
        const double offBeat = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
        return (beat + offBeat * m_swing / 6) * m_secondsPerBeat;
    }

    void readText()
    {
        const std::string& text = m_element.text;
        if (text.empty())
            fail(m_element.where, "the voice has no notes");
        // Starts again for each round, and moves on with each line of text so that errors point at
        // the right one.
        m_where = {m_element.where.file, m_element.textLine, m_element.where.usedFrom};
        for (size_t start = 0; start < text.size(); ++m_where.line) {
            const size_t end = std::min(text.find('\n', start), text.size());
            for (const std::string& word : split(text.substr(start, end - start)))
                readWord(word);
            start = end + 1;
        }
    }

    void readWord(std::string_view word)
    {
        if (word == "|") {
            // A bar line takes no time and only checks the count, from the start of the sound
            // rather than of the voice. At beat 7.5 in bars of 4 the remainder is -0.5, reported
            // for bar 2.
            if (const double excess = std::remainder(m_beat, m_bar); std::abs(excess) > kSlack)
                fail(m_where, "bar {} is off by {} beats", std::round(m_beat / m_bar), formatNumber(excess));
            return;
        }
        const size_t colon = word.find(':');
        const auto steps = colon == word.npos ? 1 : parseNumber(word.substr(colon + 1));
        if (!steps || *steps < 0.01)
            fail(m_where, "\"{}\" has no sound length", word);
        // "C4:3" with a step of 0.5 lasts 1.5 beats.
        const double beats = *steps * positive(m_element, "step", 0.5);
        // A lone dot is a rest: only the time moves on.
        if (const std::string_view tones = word.substr(0, colon); tones != ".")
            addNotes(tones, beats);
        m_beat += beats;
        if (end() > kLongestSeconds)
            fail(m_where, "a sound lasts no more than {} seconds", kLongestSeconds);
    }

    void addNotes(std::string_view tones, double beats)
    {
        // A mark at the end of the word applies to all its tones, so "C4+E4!" accents both.
        const double stress = tones.ends_with('!') ? kAccent : tones.ends_with('?') ? kSoft : 1;
        const double start = secondsAt(m_beat);
        for (const std::string& tone : split(tones, "+!?")) {
            const size_t slide = tone.find('~');
            const int key = keyOf(tone.substr(0, slide));
            // "C4~E4" starts on C4 and glides by 4 semitones. Both ends are transposed alike, so
            // the distance stays the same.
            const int glide = slide == tone.npos ? 0 : keyOf(tone.substr(slide + 1)) - key;
            if (std::abs(glide) > Score::kWidestGlide)
                fail(m_where, "\"{}\" slides over more than two octaves", tone);
            // The velocity is only a percentage here, 120, 100 or 72, until shapeNotes scales it.
            // The length is the difference of two swung times, so it ends where the next word
            // starts.
            m_voice.notes.push_back(
                {start, secondsAt(m_beat + beats) - start, key, static_cast<int>(100 * stress), glide});
        }
    }

    int keyOf(const std::string& tone) const
    {
        // Drums are tested first, so chords on a drum voice affect only how long it repeats.
        const auto key = !m_voice.instrument ? findDrum(tone) : m_bars.empty() ? parsePitch(tone) : chordTone(tone);
        if (!key)
            fail(m_where, "\"{}\" is not a {}", tone,
                 !m_voice.instrument ? "drum"
                 : m_bars.empty()    ? "note"
                                     : "chord tone");
        const int transposed = *key + m_element.integer("transpose", 0);
        if (transposed < 0 || transposed > kHighestKey)
            fail(m_where, "\"{}\" is out of range", tone);
        return transposed;
    }

    std::optional<int> chordTone(const std::string& digit) const
    {
        // Counts bars from the start of the voice and begins again when the chords run out. The
        // slack puts a beat of 3.9995 into the next bar.
        const double bars = (m_beat - m_start + kSlack) / m_bar;
        const std::vector<std::string>& symbols = m_bars[static_cast<size_t>(bars) % m_bars.size()];
        if (symbols.empty() || digit.size() != 1)
            return std::nullopt;
        // A bar is shared out evenly among its chords: with "C,G" in four beats, beat 2 is 0.5 * 2
        // = 1 and gets G.
        const auto place = static_cast<size_t>((bars - std::floor(bars)) * static_cast<double>(symbols.size()));
        const Chord chord = parseChord(symbols[place], m_element.where);
        const auto tone = chord.find(digit[0]);
        if (tone == chord.end())
            return std::nullopt;
        // Octave 4 adds 60, so '1' of a C chord is middle C.
        return tone->second + (m_element.integer("octave", 4) + 1) * kOctave;
    }

    void shapeNotes()
    {
        const double first = m_element.number("volume", 90);
        const double last = m_element.number("end-volume", first);
        for (Score::Note& note : m_voice.notes) {
            const double progress = (note.start - secondsAt(m_start)) / (end() - secondsAt(m_start));
            // Volume runs in a straight line in time: from 90 to 30 it is 60 halfway, and an
            // accent makes that 72. The lower limit is 1 because MIDI takes a velocity of 0 as the
            // end of a note.
            note.velocity =
                static_cast<int>(std::clamp(note.velocity * std::lerp(first, last, progress) / 100, 1., 127.));
            // A hold below 1 leaves a gap before the next note, one above 1 lets them overlap.
            note.length *= positive(m_element, "hold", 0.92);
        }
    }

    const Element& m_element;
    double m_secondsPerBeat;
    double m_bar;
    double m_swing;
    double m_start;
    double m_beat;
    std::vector<std::vector<std::string>> m_bars; ///< The chords of each.
    Location m_where;
    Score::Voice m_voice;
};
} // namespace

Score Score::read(const Element& sound)
{
    if (sound.children.empty() || sound.children.size() > kMostVoices)
        fail(sound.where, "a sound has 1 to {} voices", kMostVoices);
    Score score{.reverb = std::clamp(sound.number("reverb", 0.25), 0.0, 1.0)};
    for (const Element& voice : sound.children) {
        VoiceReader reader(voice, sound);
        score.voices.push_back(reader.read());
        // Must follow read, which moves the end. The longest voice sets the length.
        score.length = std::max(score.length, reader.end());
    }
    return score;
}

} // namespace pack
