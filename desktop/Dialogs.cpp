/*
 * Queues alerts and draws the front one as the director's overlay, or the busy view when none
 * waits. Changes to the queue or the busy flag only mark the overlay stale; refresh has to run
 * afterwards for them to be seen.
 */
#include "desktop/Dialogs.h"

#include "desktop/DialogViews.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {

// The overlay's callbacks hold `this`, so it must not outlive the object.
Dialogs::~Dialogs() { director().setOverlay(nullptr); }

void Dialogs::show(Alert alert)
{
    const auto same = alert.topic.empty() ? m_alerts.end() : std::ranges::find(m_alerts, alert.topic, &Alert::topic);
    // Only a change at the front is visible. In an empty queue begin() equals end(), so the first
    // alert counts as one too.
    m_overlayIsStale |= same == m_alerts.begin();
    if (same == m_alerts.end())
        m_alerts.push_back(std::move(alert));
    else
        *same = std::move(alert);
}

void Dialogs::ask(std::string title, std::string message, std::string button, std::function<void(bool)> onAnswer)
{
    show({.title = std::move(title),
          .message = std::move(message),
          .buttons = {std::move(button), "Cancel"},
          .onAnswer = [onAnswer = std::move(onAnswer)](int pressed, std::string_view) { onAnswer(pressed == 1); }});
}

bool Dialogs::answer(int button, std::string_view text)
{
    if (m_alerts.empty() || button < 1 || button > std::ssize(m_alerts.front().buttons))
        return false;
    // The alert leaves the queue before its callback runs, so the callback can show another one.
    const Alert answered = std::move(m_alerts.front());
    m_alerts.pop_front();
    m_overlayIsStale = true;
    if (answered.onAnswer)
        answered.onAnswer(button, text);
    return true;
}

void Dialogs::setBusy(bool busy)
{
    m_overlayIsStale |= m_alerts.empty() && busy != m_isBusy;
    m_isBusy = busy;
}

void Dialogs::refresh()
{
    if (!std::exchange(m_overlayIsStale, false))
        return;
    // A view that is out of date lasts to the end of the frame, and must not answer the next alert.
    const auto onButton = [this](int button, std::string_view text) {
        if (!m_overlayIsStale)
            answer(button, text);
    };
    if (const Alert* alert = front())
        director().setOverlay(createAlertView(*alert, onButton));
    else
        director().setOverlay(m_isBusy ? createBusyView([this] { setBusy(false); }) : nullptr);
}

} // namespace desktop
