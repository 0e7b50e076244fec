#pragma once

#include "events/collection/CollectionEvent.h"

/// The main collection event, whose type also dresses the whole game.
class CFarmActivitySystem : public CollectionEvent {
public:
    /// The type that brings winter music and art, and hides every stand.
    static constexpr int kSeasonalType = 2;

    static CFarmActivitySystem* config();

    CFarmActivitySystem();
};
