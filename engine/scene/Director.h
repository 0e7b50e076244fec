#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs the game: owns the scene, turns real time into even updates, and maps the frame's pixels to points. It needs
/// no window. A host sets the frame size and launches; then, for each frame, it calls `advance` and `draw`.
class Director {
public:
    static Director& instance();

    // The host's part

    bool launch(std::unique_ptr<Application> application);
    Application* getApplication() const { return m_application.get(); }
    void enterBackground();
    void enterForeground();

    /// Runs as many updates as `realSeconds` pays for, and answers how many. A long gap is dropped, not caught up.
    int advance(double realSeconds);
    double getTimeToNextUpdate() const { return m_interval - m_unspentTime; }

    /// Runs one frame of exactly one interval.
    void step();

    /// Adds the running scene and the overlay to the list.
    void draw(DrawList& list);

    /// What the host itself shows. It lies over every scene and hears each touch first, even while input is off.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return m_overlay; }

    // The screen

    /// In pixels. Once the design size is set, a frame of another shape shows the same window between black bars.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size getFrameSize() const { return m_frameSize; }
    void setDotsPerInch(float dots) { m_dotsPerInch = dots; }
    float getDotsPerInch() const { return m_dotsPerInch; }

    /// The window becomes as high as `design`, and as wide as the frame makes it, though never narrower than `design`.
    void setDesignSize(Size design);
    Size getWindowSize() const { return m_windowSize; }

    float getPixelsPerPoint() const;

    /// The window's place in the frame, in pixels from the bottom left.
    Rect getViewport() const;

    /// From pixels of the frame, counted from the top left as input devices do, to points of the window.
    Vec2 convertToWindow(Vec2 pixel) const;

    // Scenes and time

    /// The scene takes over at the start of the next frame, and the one that ran is cleaned up.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }

    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }

    /// While paused, nothing moves and no timer fires, but the scene is still drawn and answers still arrive.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// While stopped, frames do nothing at all.
    void stopAnimation() { m_stopped = true; }
    void startAnimation() { m_stopped = false; }
    bool isAnimating() const { return !m_stopped; }

    uint64_t getFrameCount() const { return m_frameCount; }

    /// How long the updates of the frame being drawn took, from the drawing before it to this one.
    double getUpdateSecondsOfFrame() const { return m_updateSecondsOfFrame; }

private:
    void switchScene();

    std::unique_ptr<Application> m_application;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_overlay;
    Size m_frameSize{1136, 640};
    Size m_windowSize = m_frameSize;
    float m_dotsPerInch = 160;
    double m_interval = 1.0 / 60;
    double m_unspentTime = 0;
    uint64_t m_frameCount = 0;
    double m_updateSeconds = 0;
    double m_updateSecondsOfFrame = 0;
    bool m_paused = false;
    bool m_stopped = false;
};

inline Director& director() { return Director::instance(); }

} // namespace engine
