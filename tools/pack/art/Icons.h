#pragma once

#include "tools/pack/base/SourceError.h"

#include <map>
#include <string>

namespace pack {

class Packer;

/// The Noto emoji set. Its file is large, so it is read only in a run that draws an icon.
class Icons {
public:
    /// Icons are drawn in a square of this side.
    static constexpr double kSide = 128;
    /// A small file that changes whenever the set does.
    static constexpr const char* kVersionFile = "node_modules/@iconify-json/noto/package.json";

    explicit Icons(Packer& packer);

    /// The icon's SVG elements. Fails, naming similar icons, when there is none.
    const std::string& body(const std::string& name, const Location& where) const;

private:
    std::map<std::string, std::string> m_bodies;
};

} // namespace pack
