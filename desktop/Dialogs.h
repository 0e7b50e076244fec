#pragma once

#include "desktop/Alert.h"

#include <deque>

namespace desktop {

/// What the host shows over the game: its alerts, one at a time and in the order in which they came, or else its busy
/// indicator.
class Dialogs {
public:
    Dialogs() = default;
    Dialogs(const Dialogs&) = delete;
    ~Dialogs();

    void show(Alert alert);

    /// An alert with the one button "OK".
    void tell(std::string title, std::string message) { show({std::move(title), std::move(message)}); }

    /// An alert with that button and "Cancel".
    void ask(std::string title, std::string message, std::string button, std::function<void(bool agreed)> onAnswer);

    const Alert* front() const { return m_alerts.empty() ? nullptr : &m_alerts.front(); }

    /// False when no alert is open or it has no such button.
    bool answer(int button, std::string_view text);

    void setBusy(bool busy);

    /// Brings the director's overlay up to date.
    void refresh();

private:
    std::deque<Alert> m_alerts;
    bool m_isBusy = false;
    bool m_overlayIsStale = false;
};

} // namespace desktop
