/*
 * Draws a winter theme by its index and saves that index for the next draw.
 */
#include "casino/effects/CSceneEffectSystem.h"

#include "engine/base/Immortal.h"
#include "engine/base/Random.h"

namespace {
constexpr tParticleTheme kWinterThemes[] = {kThemeSnow, kThemeCandyCanes, kThemeStars};
}

CSceneEffectSystem* CSceneEffectSystem::getInstance() { return &engine::immortal<CSceneEffectSystem>(); }

tParticleTheme CSceneEffectSystem::drawWinterTheme()
{
    int index = 0;
    // After index 1 this yields 0 or 2. The list needs at least two themes to end the loop.
    do
        index = engine::Random::effects().between(0, std::ssize(kWinterThemes) - 1);
    while (index == getLastParticleType());
    setLastParticleType(index);
    return kWinterThemes[index];
}
