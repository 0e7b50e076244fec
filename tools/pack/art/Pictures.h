#pragma once

#include "tools/pack/base/SourceError.h"

#include <optional>
#include <string>

namespace pack {

class Job;

/// What other compilers may know about a picture. All measures are in points.
struct PictureInfo {
    struct Insets {
        double left;
        double top;
        double right;
        double bottom;
    };

    std::string name;
    /// "kit.plist", or empty for a picture that is a file of its own.
    std::string sheet;
    double width = 0;
    double height = 0;
    /// The borders of a nine-slice picture.
    std::optional<Insets> insets;
};

/// The picture of that name in that sheet or, with no sheet given, anywhere; a frame goes before a file. The job runs
/// again when the answer changes, but not when the picture is only redrawn.
const PictureInfo* findPicture(Job& job, const std::string& name, const std::string& sheet = {});
const PictureInfo& requirePicture(Job& job, const std::string& name, const Location& where,
                                  const std::string& sheet = {});

/// Fail unless the art has a sheet ("kit.plist") or a bitmap font ("font24.fnt") of that name.
void requireSheet(Job& job, const std::string& name, const Location& where);
void requireFont(Job& job, const std::string& name, const Location& where);

} // namespace pack
