#pragma once

#include "tools/pack/sounds/Recording.h"
#include "tools/pack/sounds/Score.h"

namespace pack {

/// The score as the General MIDI sound font plays it, with time at the end for the last notes to ring out.
Recording perform(const Score& score);

} // namespace pack
