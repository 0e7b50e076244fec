/*
 * Checks sounds at three stages: the notes read from a score, the samples of a recording, and the
 * packed file with its errors. The first two work on values in memory without the fixture;
 * SoundSources runs the sound jobs on a source file.
 */
#include "tools/pack/sounds/SoundCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/sounds/Recording.h"
#include "tools/pack/sounds/Score.h"

namespace pack {
namespace {
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

/// The first voice's notes as "key@start+length", at one beat a second.
std::string notesOf(std::string_view voice, std::string_view settings = "")
{
    const Score score =
        Score::read(Element::parse(fmt::format("<sound tempo='60' {}>{}</sound>", settings, voice), "a"));
    std::string text;
    for (const Score::Note& note : score.voices[0].notes)
        text += fmt::format("{}@{:.3g}+{:.3g} ", note.key, note.start, note.length);
    return text;
}

TEST(Scores, NotesRestsChordsAndDrumsFallInTheirPlaces)
{
    // A step is half a beat here. The rest moves the time on without a note, the bar line takes no
    // time, and ":4" makes the chord 4 * 0.5 = 2 seconds long, so A4 starts at 2 + 2 = 4.
    EXPECT_EQ(notesOf("<voice instrument='flute' hold='1' at='1'>C4 . F#5+Bb3:4 | A4</voice>"),
              "60@1+0.5 78@2+2 58@2+2 69@4+0.5 ");
    // The figures are played once for each bar of chords. Over Dm, 3 is F4 (65) and 7, which a
    // triad lacks, becomes the root an octave up (74). The comma splits the next bar, so 3 is
    // taken from C (64) and 7 from G7 (65).
    EXPECT_EQ(notesOf("<voice instrument='harp' hold='1' step='2' chords='Dm C,G7'>3 7</voice>"),
              "65@0+2 74@2+2 64@4+2 65@6+2 ");
    // Full swing moves the second half-beat from 0.5 to 0.667, and the first note is lengthened to
    // reach it.
    EXPECT_EQ(notesOf("<voice instrument='drums' hold='1' repeat='2'>kick castanets</voice>", "swing='1'"),
              "36@0+0.667 85@0.667+0.333 36@1+0.667 85@1.67+0.333 ");
}

TEST(Recordings, ALoopCarriesItsTailOverToItsStart)
{
    Recording recording{{1, 1, 2, 2, 3, 4}};
    recording.wrap(2.0 / Recording::kRate);
    // Samples alternate between two channels. Wrapped to two frames, the third frame (3, 4) is
    // added to the first: 1 + 3 = 4 and 1 + 4 = 5.
    EXPECT_THAT(recording.samples, ElementsAre(4, 5, 2, 2));
}

TEST(Recordings, SilenceIsTrimmedAndTheLevelMatchedWithoutClipping)
{
    const size_t second = Recording::samplesIn(1);
    Recording tone{std::vector<float>(3 * second)};
    std::fill_n(tone.samples.begin() + static_cast<ptrdiff_t>(second), second, 0.003f);
    tone.trim(10);
    tone.level(-20);
    EXPECT_EQ(tone.samples.size(), second);
    // -20 decibels is 10 to the power of -20 / 20, or 0.1. The last sample is 0 because the cut
    // end is faded out.
    EXPECT_NEAR(tone.samples.front(), 0.1, 1e-4);
    EXPECT_EQ(tone.samples.back(), 0);

    Recording click{{0.01f, 0.01f}};
    click.level(-6);
    EXPECT_THAT(click.samples, Each(FloatNear(0.8f, 1e-4f)));
}

class SoundSources : public PackFixture {
protected:
    /// The voices start on line 2.
    std::string packLoop(std::string_view voices)
    {
        write("sounds/a.xml", fmt::format("<sounds><sound name='s.mp3' loop='yes'>\n{}</sound></sounds>", voices));
        return errors({addSoundJobs});
    }
};

TEST_F(SoundSources, ALoopTellsItsExactLength)
{
    ASSERT_EQ(packLoop("<voice instrument='marimba'>C5 E5 G5 .</voice>"), "");
    const std::string file = output("sounds/s.mp3").value();
    const size_t tag = file.find("Info");
    ASSERT_LT(tag, 64);
    // Offsets count from the "Info" tag. Delay and padding are 12 bits each and share byte 142:
    // its upper half ends the delay, its lower half begins the padding.
    const auto byte = [&](size_t offset) -> int { return static_cast<uint8_t>(file.at(tag + offset)); };
    const int frames = byte(10) << 8 | byte(11);
    const int delay = byte(141) << 4 | byte(142) >> 4;
    const int padding = (byte(142) & 15) << 8 | byte(143);
    // An MP3 holds whole frames of 1152 samples, so the loop's true length, here one second, is
    // what remains without the delay and padding.
    EXPECT_EQ(frames * 1152 - delay - padding, Recording::kRate);
}

TEST_F(SoundSources, AFaultStopsWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<voice instrument='kazoo'>C4</voice>", "2: there is no instrument kazoo"},
        {"<voice instrument='flute'>\nC4:8 |\nC4:7 |</voice>", "4: bar 2 is off by -0.5 beats"},
        {"<voice instrument='flute'>C4\nH4</voice>", "3: \"H4\" is not a note"},
        {"<voice instrument='flute'>C4:0</voice>", "2: \"C4:0\" has no sound length"},
        {"<voice instrument='flute' chords='Cx'>1</voice>", "2: \"Cx\" is not a chord"},
        {"<voice instrument='flute' repeat='2000000000'>C4</voice>", "2: a sound lasts no more than"},
        {"<voice instrument='drums' transpose='-30'>kick</voice>", "2: the note at 0.00 seconds is out of"},
        {"<voice instrument='flute'>.</voice>", "1: nothing is heard"},
    };
    for (const auto& [voices, message] : cases)
        EXPECT_THAT(packLoop(voices), HasSubstr(fmt::format("sounds/a.xml:{}", message)));
}
} // namespace
} // namespace pack
