#pragma once

#include "desktop/Session.h"

/// The game on a throw-away profile, with a fixed seed and clock. The first call launches it; no frame has run then.
/// A process has only one game, so all benchmarks share it.
desktop::Session& startedGame();
