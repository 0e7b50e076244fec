/*
 * Plays short timed sequences of particle effects over a popup area and builds endless emitters
 * for the caller. The tick function keeps no state of its own: the caller passes its count in and
 * must store the answer for the next call.
 */
#include "casino/popups/WinSparkles.h"

#include "engine/particles/ParticleSystem.h"
#include "ui/GameUtilsUi.h"

#include <span>

using namespace engine;

namespace {
struct Sparkle {
    int tick;
    std::string_view file;
    Vec2 at;
};

constexpr std::string_view kBian1 = "part_bigmegawin_bian1.plist";
constexpr std::string_view kBian2 = "part_bigmegawin_bian2.plist";
constexpr std::string_view kBian3 = "part_bigmegawin_bian3.plist";

// Entries stay in rising tick order, because the last one decides when the count wraps.
constexpr Sparkle kShort[] = {
    {1, kBian1, {0.77f, 0.73f}},
    {4, kBian2, {0.32f, 0.28f}},
    {7, kBian3, {0.21f, 0.79f}},
};
constexpr Sparkle kLong[] = {
    {1, kBian3, {0.41f, 0.70f}},   {4, kBian1, {0.66f, 0.27f}},  {7, kBian2, {0.69f, 0.76f}},
    {11, kBian1, {0.216f, 0.76f}}, {15, kBian3, {0.89f, 0.48f}}, {16, kBian2, {0.11f, 0.44f}},
};
constexpr int kSparkleZ = 3;
} // namespace

namespace WinSparkles {

int tick(Node* area, int count, Pattern pattern)
{
    const std::span<const Sparkle> sparkles =
        pattern == Pattern::Short ? std::span<const Sparkle>(kShort) : std::span<const Sparkle>(kLong);
    // The count goes up before the comparison, so passing 0 starts the entry of tick 1.
    ++count;
    const Size size = area->getContentSize();
    for (const Sparkle& sparkle : sparkles)
        if (sparkle.tick == count)
            GameUtils::playParticleWithFile(sparkle.file, area, kSparkleZ,
                                            {sparkle.at.x * size.width, sparkle.at.y * size.height});
    // With the short pattern, passing 6 plays tick 7 and answers 0, so the next call begins the
    // pattern again.
    return count >= sparkles.back().tick ? 0 : count;
}

Node* addEndless(std::string_view file, Node* parent, int z, Vec2 position)
{
    // If no particle system comes back, nothing is added and the caller gets null.
    ParticleSystem* particles = GameUtils::createParticleWithFile(file);
    if (!particles)
        return nullptr;
    particles->setDuration(ParticleSystem::kEndless);
    particles->setAutoRemoveOnFinish(false);
    particles->setPosition(position);
    parent->addChild(particles, z);
    return particles;
}

Vec2 centreOf(const Node* node)
{
    const Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

} // namespace WinSparkles
