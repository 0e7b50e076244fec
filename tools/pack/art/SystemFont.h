#pragma once

#include <string>

namespace pack {

/// The file of the installed font of that family, as the font configuration knows it: "WenQuanYi Micro Hei". Empty
/// when no installed font has that family; a font of another family that would stand in for it does not count.
std::string findSystemFont(const std::string& family);

} // namespace pack
