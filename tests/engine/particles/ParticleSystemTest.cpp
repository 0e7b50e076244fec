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

ParticleSystem* play(const ParticleEmitter& emitter, float duration)
{
    auto* system = addToScene<ParticleSystem>(ParticleEffect{duration, {emitter}});
    system->setPosition(300, 300);
    return system;
}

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
    EXPECT_EQ(quadsInSight().size(), 10);
    runSeconds(0.55);
    EXPECT_EQ(quadsInSight().size(), 2);
    EXPECT_TRUE(leaving);
    runSeconds(0.2);
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(staying->isFinished());
}

TEST(Particles, ADurationThatHasPassedStopsItAndSparesWhatIsOutUntilARestart)
{
    ParticleSystem* system = play(drizzle(), ParticleSystem::kEndless);
    runSeconds(6.05);
    EXPECT_EQ(quadsInSight().size(), 10);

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
    EXPECT_LT(distance(quad[0].position, {345, 275}), 0.01f);
    EXPECT_LT(distance(quad[2].position, {355, 285}), 0.01f);
    EXPECT_NEAR(quad[0].color.a, 127, 1);
}

TEST(Particles, EachKeepsItsOwnLuckAndNoneDrawsOnTheRules)
{
    ParticleEmitter emitter = drizzle();
    emitter.x = {-200, 200};
    Random untouched = Random::rules();
    play(emitter, ParticleSystem::kEndless);
    runSeconds(1.05);
    const auto before = quadsInSight();
    runSeconds(0.1);

    EXPECT_NE(before[0][0].position, before[1][0].position);
    EXPECT_EQ(quadsInSight()[0][0].position, before[1][0].position);
    EXPECT_EQ(Random::rules().next(), untouched.next());
}

TEST(Particles, AnUnsoundFileIsReportedAndGivesNull)
{
    const TempFolder folder;
    files().setPackageRoot(folder.path());
    folder.write("dot.pvr.ccz", textureFileOf(imageOf({"W"})));
    const auto fileWith = [](std::string_view keys) {
        return fmt::format("<plist><dict><key>emitters</key><array><dict><key>pictures</key><array>"
                           "<string>dot.pvr.ccz</string></array>{}</dict></array></dict></plist>",
                           keys);
    };
    EXPECT_TRUE(ParticleSystem::create(folder.write("good.plist", fileWith("<key>rate</key><real>5</real>"))));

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
