#pragma once

#include "tools/pack/source/Scope.h"

namespace pack {

/// The source with its `template`, `let`, `table`, `for`, `if`, `else` and `slot` elements worked out and every
/// `{expression}` replaced, so that a compiler sees only plain elements. docs/content.md describes the language.
Element expandSource(const Element& root, const Scope& library);

/// Adds the templates, variables and tables of a `<library>` to the scope. The element must outlive the scope.
void loadLibrary(const Element& root, Scope& library);

} // namespace pack
