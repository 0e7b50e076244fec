/*
 * Plays small particle effects for a set time and counts or measures the quads they draw.
 * drizzle() gives a plain emitter that the cases alter, play() puts it into the running scene, and
 * quadsInSight() draws that scene into a fresh list. With ten births a second and a life of one
 * second, the number of quads tells how long an effect has been giving off particles. The last
 * case feeds damaged files to the reader instead and looks at the log.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// Ten particles a second, each of which lives for one.
ParticleEmitter drizzle()
{
    return {.pictures = {frameOf({"WW", "WW"})},
            .colors = {kWhite},
            .rate = 10,
            .life = {1, 1},
            .size = {10, 10},
            .growth = {1, 1},
            .opacity = {1, 1}};
}

// The place matters to cases that compare coordinates: positions in the emitter count from (300,
// 300) in the window.
ParticleSystem* play(const ParticleEmitter& emitter, float duration)
{
    auto* system = addToScene<ParticleSystem>(ParticleEffect{duration, {emitter}});
    system->setPosition(300, 300);
    return system;
}

// Draws the whole scene, so the quads of all systems in it are counted together. They are copied
// out because the list ends with this function.
std::vector<DrawList::Quad> quadsInSight()
{
    DrawList list(director().getWindowSize());
    director().draw(list);
    return {list.getQuads().begin(), list.getQuads().end()};
}

TEST(Particles, AFiniteEffectRemovesItselfOnlyWhenAskedAndAfterItsLastParticle)
{
    const Weak<ParticleSystem> leaving = play(drizzle(), 0.45f);
    const Weak<ParticleSystem> staying = play(drizzle(), 0.45f);
    leaving->setAutoRemoveOnFinish(true);

    runSeconds(0.8);
    // Five from each system, born at about 0, 0.1, 0.2, 0.3 and 0.4 seconds; the duration of 0.45
    // allows no sixth.
    EXPECT_EQ(quadsInSight().size(), 10);
    runSeconds(0.55);
    // At 1.35 seconds just the particle born at 0.4 is left in each system, and it lives until
    // 1.4. A system that still has a particle out must not remove itself, though its duration is
    // long over.
    EXPECT_EQ(quadsInSight().size(), 2);
    EXPECT_TRUE(leaving);
    runSeconds(0.2);
    EXPECT_FALSE(leaving);
    // The system that was not asked to leave is finished too, but stays in the scene, so its
    // pointer can still be followed.
    EXPECT_TRUE(staying->isFinished());
}

TEST(Particles, ADurationThatHasPassedStopsItAndSparesWhatIsOutUntilARestart)
{
    ParticleSystem* system = play(drizzle(), ParticleSystem::kEndless);
    runSeconds(6.05);
    EXPECT_EQ(quadsInSight().size(), 10);

    // The system has already run for 6.05 seconds, so a duration of 1 is over at once. Births
    // stop, and half a second later the five particles born in the last half second before that
    // are still out.
    system->setDuration(1);
    runSeconds(0.5);
    EXPECT_EQ(quadsInSight().size(), 5);
    runSeconds(7);
    EXPECT_EQ(quadsInSight().size(), 0);

    system->restart();
    system->setDuration(ParticleSystem::kEndless);
    runSeconds(2.05);
    EXPECT_EQ(quadsInSight().size(), 10);
    system->stop();
    runSeconds(0.3);
    // Stopped at 2.05 and looked at 2.35: the three oldest of the ten have died and no new ones
    // came.
    EXPECT_EQ(quadsInSight().size(), 7);
}

TEST(Particles, AParticleFliesGrowsAndFadesInItsNodesSpace)
{
    ParticleEmitter emitter = drizzle();
    emitter.rate = 0;
    emitter.burst = 1;
    emitter.life = {2, 2};
    emitter.speed = {100, 100};
    emitter.gravity = {0, -80};
    emitter.growth = {3, 3};
    emitter.fadeOut = 1;
    play(emitter, 0)->setScale(0.5f);
    runSeconds(1);

    // It is 100 to the right, 40 down and 20 wide, all at half scale.
    const DrawList::Quad quad = quadsInSight().at(0);
    // Gravity moves it by -80 / 2 = -40 in one second, and halfway to a growth of 3 it has doubled
    // from 10 to 20. At half scale the centre is (300 + 50, 300 - 20) and the side 10, which gives
    // corners at (345, 275) and (355, 285). Half its life is gone, so a fade over the whole life
    // leaves half of 255.
    EXPECT_LT(distance(quad[0].position, {345, 275}), 0.01f);
    EXPECT_LT(distance(quad[2].position, {355, 285}), 0.01f);
    EXPECT_NEAR(quad[0].color.a, 127, 1);
}

TEST(Particles, EachKeepsItsOwnLuckAndNoneDrawsOnTheRules)
{
    ParticleEmitter emitter = drizzle();
    emitter.x = {-200, 200};
    // A copy of the generator, taken before the effect plays. If a particle drew a number from the
    // shared one, the two would no longer give the same next number.
    Random untouched = Random::rules();
    play(emitter, ParticleSystem::kEndless);
    runSeconds(1.05);
    const auto before = quadsInSight();
    runSeconds(0.1);

    EXPECT_NE(before[0][0].position, before[1][0].position);
    // In the 0.1 seconds between the looks the oldest particle dies, so the former second is now
    // first. It must still be where it was, which shows that its random place was chosen once and
    // not anew for each frame.
    EXPECT_EQ(quadsInSight()[0][0].position, before[1][0].position);
    EXPECT_EQ(Random::rules().next(), untouched.next());
}

TEST(Particles, ThoseOutOfSightAreSkippedButNoneThatShows)
{
    // Particles of all sizes everywhere, turning, tumbling and swaying, in a turned and shrunken node.
    ParticleEmitter emitter = drizzle();
    emitter.pictures = {frameOf({"WW", "WW"}), frameOf({"WWW.", "WWW."})};
    emitter.burst = 40;
    emitter.rate = 80;
    emitter.life = {0.5f, 2.5f};
    emitter.x = {-900, 900};
    emitter.y = {-700, 700};
    emitter.angle = {0, 360};
    emitter.speed = {50, 400};
    emitter.drag = 1.5f;
    emitter.sway = {0, 40};
    emitter.size = {10, 160};
    emitter.growth = {0.5f, 3};
    emitter.rotation = {-90, 90};
    emitter.spin = {-200, 200};
    emitter.tumble = {0, 1.5f};
    emitter.fadeIn = 0.2f;
    runEmptyScene();
    ParticleSystem* system = play(emitter, ParticleSystem::kEndless);
    system->setScale(0.7f, 1.3f);
    system->setRotation(20);

    const Rect peephole{{100, 100}, {90, 60}};
    // Compares the upright box around a turned quad with the peephole. The comparisons are strict,
    // so a quad that merely touches an edge counts as out of sight.
    const auto touches = [&](const DrawList::Quad& quad) {
        const auto [low, high] = std::ranges::minmax(quad, {}, [](const DrawList::Vertex& v) { return v.position.x; });
        const auto [bottom, top] =
            std::ranges::minmax(quad, {}, [](const DrawList::Vertex& v) { return v.position.y; });
        return high.position.x > peephole.left() && low.position.x < peephole.right() &&
               top.position.y > peephole.bottom() && bottom.position.y < peephole.top();
    };
    int seen = 0;
    for (int frame = 0; frame < 40; ++frame) {
        runSeconds(0.05);
        std::vector<DrawList::Quad> expected;
        std::ranges::copy_if(quadsInSight(), std::back_inserter(expected), touches);
        DrawList list(director().getWindowSize());
        list.pushScissor(peephole);
        director().draw(list);
        // Stops the case when the counts differ, since the loop below indexes both lists by the
        // same number. Equal positions at equal places also show that skipping keeps the drawing
        // order.
        ASSERT_EQ(list.getQuads().size(), expected.size()) << frame;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(list.getQuads()[i][2].position, expected[i][2].position) << frame;
        seen += static_cast<int>(expected.size());
    }
    // Guards against a test that passes because nothing ever crossed the peephole.
    EXPECT_GT(seen, 40);

    // A clear particle still shapes a mask.
    emitter.opacity = {0, 0};
    runEmptyScene();
    play(emitter, ParticleSystem::kEndless);
    runSeconds(0.5);
    EXPECT_TRUE(quadsInSight().empty());
    DrawList list(director().getWindowSize());
    // Outside a mask a wholly clear quad is dropped, as the empty list above shows; inside one the
    // same particles must be kept.
    list.pushMask(0);
    director().draw(list);
    EXPECT_FALSE(list.getQuads().empty());
}

TEST(Particles, AnUnsoundFileIsReportedAndGivesNull)
{
    const TempFolder folder;
    files().setPackageRoot(folder.path());
    // Each text from fileWith() names this picture, so it has to exist, or the sound file would be
    // refused as well.
    folder.write("dot.pvr.ccz", textureFileOf(imageOf({"W"})));
    const auto fileWith = [](std::string_view keys) {
        return fmt::format("<plist><dict><key>emitters</key><array><dict><key>pictures</key><array>"
                           "<string>dot.pvr.ccz</string></array>{}</dict></array></dict></plist>",
                           keys);
    };
    EXPECT_TRUE(ParticleSystem::create(folder.write("good.plist", fileWith("<key>rate</key><real>5</real>"))));
    // A file is read again once its text has changed.
    EXPECT_EQ(ParticleEffect::read(folder.write("good.plist", fileWith("<key>rate</key><real>7</real>")))
                  ->emitters.at(0)
                  .rate,
              7);

    // In turn: text cut off midway, no emitters, a rate and a burst far too large, a life that may
    // be zero, and a picture that does not exist. The last text holds the key "pictures" twice,
    // and the refusal depends on the second one being used.
    for (const std::string& text :
         {fileWith("").substr(0, 60), std::string("<plist><dict/></plist>"),
          fileWith("<key>rate</key><real>1e30</real>"), fileWith("<key>burst</key><integer>2000000000</integer>"),
          fileWith("<key>life</key><array><real>0</real><real>1</real></array>"),
          fileWith("<key>pictures</key><array><string>absent.png</string></array>")}) {
        const LogCapture log;
        EXPECT_FALSE(ParticleSystem::create(folder.write("bad.plist", text))) << text;
        EXPECT_THAT(log.text(), HasSubstr("bad.plist")) << text;
    }
}

} // namespace
