#pragma once

#include "desktop/Host.h"

namespace desktop::sandbox {

/// The news, which is one welcome, and the help desk.
class Notices {
public:
    explicit Notices(Host& host);

private:
    void showNews();

    Host& m_host;
};

} // namespace desktop::sandbox
