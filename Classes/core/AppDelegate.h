#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

#include <string_view>

/// The game's life as an application: `director().launch(std::make_unique<AppDelegate>())` starts it.
class AppDelegate : public engine::Application {
public:
    /// The design size whose shape suits a frame best.
    static engine::Size getDesignSize(engine::Size frame);

    /// The set of pictures that suits a frame: "1x" when it shows about one pixel a design point or fewer, else "2x".
    static std::string_view getResDir(engine::Size frame);

    /// Sets the resource search paths, once in a process, for the frame of that moment. The set of pictures that
    /// `getResDir` chooses comes first, with the one at two pixels a point behind it.
    static void initGameResPath(std::string_view language = "en");

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Replaces the loading scene by the lobby or the farm, and starts the clocks that run for good.
    void startGame();

private:
    /// Tells the attribution service of a player who has stayed for a while.
    struct GleanorCustom {
        void appsFlyerLogin();
    };

    static void initConfig();

    GleanorCustom m_gleanor;
};
