#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

/// JSON to values and back. Order, kinds and whole numbers of up to 64 bits survive the round trip.
namespace engine::json {

/// Null for bad text and for a root that is no object. `source` names the text in the log line about that; with no
/// source there is no line.
Ref<Dictionary> parse(std::string_view text, std::string_view source = {});

/// The same for a root of any kind.
Value parseValue(std::string_view text, std::string_view source = {});

std::string print(const Value& value);

} // namespace engine::json
