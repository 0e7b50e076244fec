#pragma once

#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"

/// Lets the engine find this build's resources, and those packed from tests/content.
inline void usePackedResources()
{
    std::vector<std::string> paths;
    for (const char* pack : {"test-resources", "resources"}) {
        for (const char* folder : {"", "2x", "ani", "particle", "maps"})
            paths.push_back(buildFolder() / pack / folder);
    }
    engine::files().setSearchPaths(paths);
}
