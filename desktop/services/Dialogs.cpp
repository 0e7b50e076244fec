#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "desktop/Host.h"
#include "desktop/services/Services.h"
#include "engine/base/Log.h"

using namespace engine;

namespace desktop {

namespace {

using Text = std::string_view;

void showGameAlert(Host& host, Text message, Text title, Text button1, Text button2, bool withTextField)
{
    Alert alert{std::string(title), std::string(message)};
    if (!button1.empty())
        alert.buttons.front() = button1;
    if (!button2.empty())
        alert.buttons.emplace_back(button2);
    alert.hasTextField = withTextField;
    alert.onAnswer = natives::alertCallBackNative;
    // The game keeps one callback, so an earlier alert that stayed open would be answered to the wrong one.
    alert.topic = "game";
    host.dialogs.show(std::move(alert));
}

bool isWebAddress(Text url)
{
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

void openLink(Host& host, Text url)
{
    if (!isWebAddress(url))
        log::warning("Not opening a link that is no web address");
    else if (!host.openInBrowser || !host.openInBrowser(std::string(url)))
        host.dialogs.tell("Link", fmt::format("Please open this address in your browser:\n{}", url));
}

void showMail(Host& host, Text /*recipient*/, Text subject, Text body)
{
    host.dialogs.tell(std::string(subject),
                      fmt::format("This version sends no mail, so please take a note.\n\n{}", body));
}

} // namespace

void serveDialogs(Host& host)
{
    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_showAlert, std::bind_front(showGameAlert, std::ref(host)));
    methods.on(SNSGameHelper_openURL, std::bind_front(openLink, std::ref(host)));
    methods.on(SNSGameHelper_sendEmail, std::bind_front(showMail, std::ref(host)));
    methods.on(SNSGameHelper_showInGameLoadingView, [&] { host.dialogs.setBusy(true); });
    methods.on(SNSGameHelper_hideInGameLoadingView, [&] { host.dialogs.setBusy(false); });
    methods.on(SNSGameHelper_exitGame, [&] { host.exitRequested = true; });
}

} // namespace desktop
