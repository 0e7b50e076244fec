#pragma once

#include "tools/pack/tables/DesignTable.h"

namespace pack {

/// Columns, keys, ranges and references between tables. The other checks take these for granted.
void checkSchema(const DesignTables& tables);

/// Every machine can be found, built and played, and its achievements can be earned.
void checkCasino(const DesignTables& tables);

/// Whatever an order can ask for can be made and stored.
void checkFarm(const DesignTables& tables);

/// No step of the tutorial can lock the player in.
void checkTutorial(const DesignTables& tables);

/// Events and tasks pay what the game can pay, and ask for what a player can do.
void checkEvents(const DesignTables& tables);

} // namespace pack
