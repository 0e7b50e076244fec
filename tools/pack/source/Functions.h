#pragma once

#include "tools/pack/source/Scope.h"

#include <span>

namespace pack {

/// Calls one of the functions that expressions may use; docs/content.md lists them.
Value callFunction(std::string_view name, std::span<const Value> arguments, const Scope& scope, const Location& where);

/// The items of a list. Without separators they are apart by commas if there is one, and by spaces otherwise.
std::vector<std::string> listItems(std::string_view list, std::string_view separators = {});

} // namespace pack
