#pragma once

#include "desktop/Dialogs.h"
#include "desktop/Folders.h"
#include "desktop/HostMethods.h"
#include "desktop/Options.h"
#include "desktop/profile/Profile.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace desktop {

/// What the host's services share. Each service tells `methods` which part of the contract it answers.
struct Host {
    explicit Host(Options runOptions);

    /// Runs `work` at the start of the next frame. A service never answers inside the request.
    static void later(std::function<void()> work);

    std::string createUuid();

    const Options options;
    const Folders folders;
    std::unique_ptr<Profile> profile;

    /// The values of the settings file.
    engine::TextMap<std::string> config;

    HostMethods methods;
    Dialogs dialogs;

    /// A stream of its own, so that nothing the host draws changes a reel.
    engine::Random random;

    /// Set while there is a window; a scripted run opens no browser.
    std::function<bool(const std::string& url)> openInBrowser;

    bool exitRequested = false;
};

} // namespace desktop
