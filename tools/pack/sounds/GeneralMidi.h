#pragma once

#include <optional>
#include <string_view>

namespace pack {

/// The program number of a General MIDI instrument: "marimba" is 12.
std::optional<int> findInstrument(std::string_view name);

/// The key that strikes a drum of the General MIDI kit: "kick" is 36.
std::optional<int> findDrum(std::string_view name);

} // namespace pack
