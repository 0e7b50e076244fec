/*
 * Draws a winter theme a hundred times, with a new system for each draw and just the saved record
 * shared, and expects no immediate repeat but all three themes.
 */
#include "casino/effects/CSceneEffectSystem.h"

#include <gmock/gmock.h>

#include <set>

TEST(WinterThemes, NeverRepeatEvenAcrossRuns)
{
    const Record save = Record::create();
    std::set<tParticleTheme> seen;
    // Starting with snow demands that the first draw, made on an empty save, is another theme.
    tParticleTheme last = kThemeSnow;
    for (int visit = 0; visit < 100; ++visit) {
        CSceneEffectSystem system;
        system.updateSavedDict(save);
        const tParticleTheme theme = system.drawWinterTheme();
        EXPECT_NE(theme, std::exchange(last, theme));
        seen.insert(theme);
    }
    EXPECT_THAT(seen, testing::ElementsAre(kThemeSnow, kThemeCandyCanes, kThemeStars));
}
