#pragma once

#include "engine/base/Log.h"

/// Stands where a screen will be opened once it exists.
inline void notBuilt(std::string_view className) { engine::log::warning("{} is not built yet", className); }
