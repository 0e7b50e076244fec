#pragma once

#include "engine/base/Json.h"

/// A place in the save, written "a/b/c"; a step into a list is its index.
namespace drive {

/// Null when the path leads nowhere.
engine::Value valueAt(const engine::Value& root, std::string_view path);

/// Makes the dictionaries on the way. The value is JSON if it starts as a dictionary or a list does, else a text.
void setValueAt(engine::Dictionary& root, std::string_view path, std::string_view value);

/// A dictionary or a list as JSON, and anything else as it reads.
std::string describe(const engine::Value& value);

} // namespace drive
