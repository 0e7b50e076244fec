#pragma once

#include "engine/base/Dictionary.h"

namespace engine {

/// The root dictionary of an XML property list in the search paths. Null, and reported, when there is none.
Ref<Dictionary> readPropertyList(std::string_view file);

/// The same, from the text of such a list; `source` names it in the report.
Ref<Dictionary> parsePropertyList(std::string_view text, std::string_view source);

} // namespace engine
