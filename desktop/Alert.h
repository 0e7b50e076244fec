#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

/// A question or a notice of the host's, drawn over the game.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    bool hasTextField = false;

    /// Hears the button, of which the first is 1, and the text field's text.
    std::function<void(int button, std::string_view text)> onAnswer;

    /// An alert takes the place of an open one with the same topic, if it has one.
    std::string_view topic;
};

} // namespace desktop
