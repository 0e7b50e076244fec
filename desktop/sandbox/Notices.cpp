/*
 * Offers one welcome notice and answers requests for support or leaderboards with plain dialogs. A
 * flag in the profile remembers that the welcome has been shown.
 */
#include "desktop/sandbox/Notices.h"

#include "core/bridge/GameConfig.h"
#include "core/bridge/SNSGameHelper.h"

namespace desktop::sandbox {

namespace {
constexpr std::string_view kReadKey = "notices/read";
}

Notices::Notices(Host& host) : m_host(host)
{
    HostMethods& methods = host.methods;
    // The count is 1 until showNews sets the flag, then 0.
    methods.on(SNSGameHelper_getNewNoticeCount, [&] { return host.profile->getInt(kReadKey) ? 0 : 1; });
    methods.on(SNSGameHelper_showNoticePopup, this, &Notices::showNews);
    methods.on(SNSGameHelper_writeEmailToSupport, [&] {
        host.dialogs.tell("Support", fmt::format("This version has no help desk. Your game is kept in\n{}",
                                                 host.folders.home().string()));
    });
    methods.on(SNSGameHelper_showGameCenter,
               [&] { host.dialogs.tell("Sandbox", "This version has no online leaderboards."); });
}

void Notices::showNews()
{
    m_host.dialogs.tell("Welcome to Plowreel!", "The store, your friends and the prize lottery are a sandbox here: no "
                                                "money is taken, no prize is real and nothing leaves this computer.");
    // Set before the game is told of the change, so that a count it asks for in response is
    // already 0.
    m_host.profile->setInt(kReadKey, 1);
    Host::later(GameConfig::onPopupNoticeChanged);
}

} // namespace desktop::sandbox
