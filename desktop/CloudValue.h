#pragma once

#include "core/Record.h"

/// A save as the save server keeps it: the JSON object {"extInfo", "gameData", "cnt"}, deflated and written in
/// URL-safe base64, since the game puts it into a form as it is.
namespace desktop::cloudValue {

std::string wrap(const Record& envelope);

/// Also takes the JSON itself. Null for anything else.
Record unwrap(std::string_view value);

} // namespace desktop::cloudValue
