#pragma once

#include "engine/base/Dictionary.h"

namespace engine {

/// The root dictionary of an XML property list in the search paths. Null, and reported, when there is none.
Ref<Dictionary> readPropertyList(std::string_view file);

} // namespace engine
