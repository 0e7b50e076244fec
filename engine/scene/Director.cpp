/*
 * Spends real time in fixed steps and draws the scene they leave behind. advance saves up time and
 * calls step once per interval; step switches scenes, runs posted work, updates the scheduler and
 * the activities, and last releases the objects kept for the frame. A new scene waits in
 * m_nextScene until a step begins, so the running one is not swapped in the middle of its own
 * update.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Activity.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {
constexpr int kMostUpdatesPerFrame = 5;

/// A frame this close to the interval counts as exactly one, or jitter would make some run two updates and some none.
constexpr double kFrameJitter = 0.001;
} // namespace

Director& Director::instance() { return immortal<Director>(); }

bool Director::launch(std::unique_ptr<Application> application)
{
    m_application = std::move(application);
    return m_application->onLaunch();
}

void Director::enterBackground()
{
    // Touches end first, so their handlers have run before the application is told; the flush
    // comes last to include settings changed by either.
    touchDispatcher().cancelAll();
    if (m_application)
        m_application->onEnterBackground();
    settings().flush();
}

void Director::enterForeground()
{
    m_unspentTime = 0;
    if (m_application)
        m_application->onEnterForeground();
}

int Director::advance(double realSeconds)
{
    // At an interval of 1/60 s, a gap of 2 s is cut to 5/60 s and gives five updates. A frame of
    // 0.0160 s still pays for one and leaves about -0.0007 s, a debt that the next frame makes
    // good.
    m_unspentTime = std::min(m_unspentTime + realSeconds, kMostUpdatesPerFrame * m_interval);
    int updates = 0;
    for (; m_unspentTime > m_interval - kFrameJitter; m_unspentTime -= m_interval, ++updates)
        step();
    return updates;
}

void Director::step()
{
    // The clock moves on even while the animation is stopped.
    clock::onFrame(m_interval);
    if (m_stopped)
        return;
    const auto start = std::chrono::steady_clock::now();
    ++m_frameCount;
    if (m_nextScene)
        switchScene();
    scheduler().runPostedWork();
    if (!m_paused) {
        scheduler().update(static_cast<float>(m_interval));
        Activity::updateAll(static_cast<float>(m_interval));
    }
    releaseFrameObjects();
    m_updateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Director::draw(DrawList& list)
{
    m_updateSecondsOfFrame = std::exchange(m_updateSeconds, 0);
    if (m_runningScene)
        m_runningScene->visit(list, {});
    if (m_overlay)
        m_overlay->visit(list, {});
}

void Director::setOverlay(Node* overlay)
{
    if (m_overlay) {
        m_overlay->exit();
        m_overlay->cleanup();
        keepUntilFrameEnd(m_overlay);
    }
    m_overlay = overlay;
    if (overlay)
        overlay->enter();
}

void Director::setDesignSize(Size design)
{
    // Uses the frame size of this moment, so that must be set first. For a design of 960x640, a
    // 1136x640 frame gives a width of 1136; a 1024x768 frame gives 853, which is raised to 960.
    const float width = std::round(design.height * m_frameSize.width / m_frameSize.height);
    m_windowSize = {std::max(width, design.width), design.height};
}

float Director::getPixelsPerPoint() const
{
    return std::min(m_frameSize.width / m_windowSize.width, m_frameSize.height / m_windowSize.height);
}

Rect Director::getViewport() const
{
    // A 960x640 window in a 1024x768 frame has 1.067 pixels per point and covers 1024x683, with 42
    // pixels below it and 43 above.
    const Size exact = m_windowSize * getPixelsPerPoint();
    const Size size{std::round(exact.width), std::round(exact.height)};
    const Vec2 margin = m_frameSize.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 Director::convertToWindow(Vec2 pixel) const
{
    return (Vec2{pixel.x, m_frameSize.height - pixel.y} - getViewport().origin) / getPixelsPerPoint();
}

void Director::replaceScene(Scene* scene)
{
    const Ref<Scene> passedOver = std::exchange(m_nextScene, scene);
    // A scene replaced before its turn never entered through here, so it is cleaned up without an
    // exit. Asking twice for the same scene leaves it waiting.
    if (passedOver && passedOver != scene) {
        keepUntilFrameEnd(passedOver);
        passedOver->cleanup();
    }
}

void Director::switchScene()
{
    const Ref<Scene> next = std::exchange(m_nextScene, nullptr);
    if (next == m_runningScene)
        return;
    if (m_runningScene) {
        m_runningScene->exit();
        m_runningScene->cleanup();
    }
    // The old screen's destructors clear their "open instance" pointers; that must be over before the new one enters.
    keepUntilFrameEnd(std::exchange(m_runningScene, next));
    releaseFrameObjects();
    next->enter();
}

} // namespace engine
