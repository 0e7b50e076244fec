#pragma once

#include "desktop/Host.h"

#include <set>

namespace desktop::sandbox {

/// Downloads, served from "remote" among the resources. A pack is a folder there, whose files land side by side in the
/// download folder, one a frame; a picture is the file of "remote/pictures" in which its address ends.
class Downloads {
public:
    explicit Downloads(Host& host);

private:
    struct Transfer {
        std::string pack;
        std::vector<std::filesystem::path> files;
        size_t step = 0;
    };

    bool startPack(std::string_view pack);
    void advance(Transfer transfer);
    void fail(const std::string& pack);
    void fetchPicture(const std::string& url, const std::string& name);
    bool receive(const std::filesystem::path& source, std::string_view name) const;

    Host& m_host;
    std::set<std::string, std::less<>> m_packsUnderWay;
};

} // namespace desktop::sandbox
