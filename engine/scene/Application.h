#pragma once

namespace engine {

/// The game, as the engine sees it. The director calls it; see `Director::launch`.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and runs the first scene; false when the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
