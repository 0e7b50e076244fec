// Frame animations, particles and animation files.

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Scene.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using neanim::NEAnimNode;

namespace GameUtils {

namespace {
/// Particles are authored at twice the design size.
constexpr float kParticleScale = 0.5f;

// Without a parent the node is only positioned, and the caller has to add it.
void put(Node* node, Node* parent, int z, Vec2 position)
{
    node->setPosition(position);
    if (parent)
        parent->addChild(node, z);
}
} // namespace

// Both ends are included and the numbers are not padded: "music_wave_" from 1 to 3 gives
// "music_wave_1.png" to "music_wave_3.png". A `last` below `first` adds no frames.
Action* getAnimationWitheFileName(std::string_view prefix, int first, int last, float delay)
{
    FrameAnimation* animation = FrameAnimation::create(delay);
    for (int number = first; number <= last; ++number)
        animation->addFrame(spriteFrames().getPicture(fmt::format("{}{}.png", prefix, number)));
    animation->setRestoreOriginalFrame(true);
    return action::animate(animation);
}

void playAnimationWithSprite(Sprite* sprite, std::string_view prefix, int first, int last, float delay, bool loop)
{
    if (!sprite)
        return;
    Action* animation = getAnimationWitheFileName(prefix, first, last, delay);
    // Actions already running on the sprite are not stopped here, so a caller that replaces a loop
    // has to stop it first.
    sprite->runAction(loop ? action::repeatForever(animation) : animation);
}

ParticleSystem* createParticleWithFile(std::string_view file)
{
    ParticleSystem* particles = ParticleSystem::create(file);
    // Null is passed on to the caller. An iPad HD keeps the authored size.
    if (particles && !CGameConfig::isIpadHD())
        particles->setScale(kParticleScale);
    return particles;
}

ParticleSystem* playParticleWithFile(std::string_view file, Node* parent, int z, Vec2 position)
{
    ParticleSystem* particles = createParticleWithFile(file);
    if (particles) {
        // Set only on this path; createParticleWithFile() leaves the setting alone, for callers
        // that manage the particles themselves.
        particles->setAutoRemoveOnFinish(true);
        put(particles, parent, z, position);
    }
    return particles;
}

void addButtonParticle(Vec2 position)
{
    // The sparks belong to the running scene and not to a button, so they outlast one that its own
    // tap removes.
    playParticleWithFile("particle_touch.plist", director().getRunningScene(), 0, position);
}

NEAnimNode* createAnimWithFile(std::string_view file, Node* parent, int z, Vec2 position)
{
    NEAnimNode* node = NEAnimNode::createNodeFromFile(file);
    // Set for playAnimWithFile() too, as that builds its node here.
    node->setSmoothPlaying(true);
    put(node, parent, z, position);
    return node;
}

NEAnimNode* playAnimWithFile(std::string_view file, std::string_view animation, Node* parent, int z, Vec2 position,
                             bool loop)
{
    NEAnimNode* node = createAnimWithFile(file, parent, z, position);
    node->playAnimation(animation);
    // Looping applies to the current animation, so it is set after playAnimation() has chosen one.
    node->setCurrentAnimationLoop(loop);
    return node;
}

NEAnimNode* playAnimWithFile(std::string_view file, Node* parent, int z, Vec2 position, bool loop)
{
    return playAnimWithFile(file, "Animation0", parent, z, position, loop);
}

} // namespace GameUtils
