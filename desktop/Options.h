#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace desktop {

/// What a run of the game starts from.
struct Options {
    /// Adds --home, --size, --seed, --now, --resources and --version to a program's command line.
    void addTo(CLI::App& commandLine);

    /// The profile's folder. Empty for a throw-away one.
    std::filesystem::path home;

    /// Empty for those that belong to the running program.
    std::filesystem::path resources;

    /// The frame, in pixels.
    engine::Size size{1136, 640};

    std::optional<int64_t> seed;
    std::optional<int64_t> now;

    /// The clock moves only with the frames.
    bool virtualTime = false;

    /// Without a window, each frame first waits for the answers of the requests under way, so that the network takes
    /// no time on that clock and a run goes the same way each time.
    bool instantNetwork = false;

    /// Takes the place of the stored save.
    std::optional<std::string> saveText;
};

/// Where the player's profile lives unless --home says otherwise. Empty when the user has no home folder.
std::filesystem::path defaultHome();

/// The resources of the running program, in its build folder or as installed. Empty when there are none.
std::filesystem::path findResources();

} // namespace desktop
