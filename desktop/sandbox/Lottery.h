#pragma once

#include "core/Record.h"
#include "desktop/Host.h"

namespace desktop::sandbox {

/// The prize lottery's server. It keeps the player's awards in the profile; none of them is real.
class Lottery {
public:
    explicit Lottery(Host& host);

private:
    void draw();
    void sendAwards() const;
    void remove(const std::string& awardId);

    /// {"lastId", "detailedinfo": [award, ...]}, which also serves as the answer that lists them.
    Record loadAwards() const;
    void storeAwards(const Record& awards);

    Host& m_host;
};

} // namespace desktop::sandbox
