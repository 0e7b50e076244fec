#pragma once

#include "core/Record.h"

/// What falls over the reels.
enum tParticleTheme : int {
    kThemeLeaves = 1,
    kThemePetals = 2,
    kThemeSnow = 3,
    kThemeHearts = 4,
    kThemeCandyCanes = 5,
    kThemeStars = 6,
    kThemeFire = 11,
    kThemeIce = 12,
};

/// Remembers the last winter theme of the slot screen, so that no two visits in a row show the same.
class CSceneEffectSystem {
public:
    static CSceneEffectSystem* getInstance();

    void updateSavedDict(Record save) { m_save = std::move(save); }

    /// An index among the winter themes.
    int getLastParticleType() const { return m_save.getInt("particleType"); }
    void setLastParticleType(int index) { m_save.setInt("particleType", index); }

    /// Any but the last one, whose place it takes.
    tParticleTheme drawWinterTheme();

private:
    Record m_save;
};
