#pragma once

#include "tools/pack/tables/DesignTable.h"

namespace pack {

/// The sources from which every slot machine's rows are worked out.
struct SlotPlans {
    const DesignTable& machines;
    DesignTable slots;
    DesignTable reels;
    DesignTable lines;
    DesignTable pays;
    DesignTable bets;
    DesignTable achievements;

    /// Lines, pay tables and strips: one row a machine.
    DesignTable payoutTable() const;
    /// The one ladder of bets, for every machine.
    DesignTable betTable() const;
    DesignTable achievementTable() const;
};

} // namespace pack
