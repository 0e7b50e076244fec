#pragma once

#include "tools/pack/source/Scope.h"

namespace pack {

/// Works out an expression such as `max(width - 20, 8) / 2`.
Value evaluate(std::string_view expression, const Scope& scope, const Location& where);

/// Replaces each `{expression}` in the text; `{{` and `}}` stand for braces. A text that is a single expression keeps
/// the value's kind.
Value substitute(std::string_view text, const Scope& scope, const Location& where);

} // namespace pack
