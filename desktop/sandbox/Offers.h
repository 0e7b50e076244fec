#pragma once

#include "desktop/Host.h"

namespace desktop::sandbox {

/// The timed offer of the day. It also tells a player who looks for offer walls or videos that there are none.
class Offers {
public:
    explicit Offers(Host& host);
};

} // namespace desktop::sandbox
