#pragma once

#include "core/bridge/HostValue.h"
#include "desktop/Host.h"

namespace desktop::sandbox {

/// A social network of a few sample friends, who have scores and send a gift each day. Nothing leaves the machine.
class SocialNetwork {
public:
    explicit SocialNetwork(Host& host);

private:
    bool isLoggedIn() const;
    std::string picturePath(NullableText id) const;
    void logIn();
    void logOut();
    void sendGifts() const;
    void publishStory();

    Host& m_host;
};

} // namespace desktop::sandbox
