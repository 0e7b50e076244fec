/*
 * Answers three paths from one table of players. A status request names its player in the path, a
 * reward request in its parameters, together with an MD5 over player, salt and time. Looking a
 * player up creates a pending one without prizes, so an unknown id gets an answer too. The mutex
 * guards the table, because a test can call signUp while a request is being served.
 */
#include "tests/support/game/StandInRewardServer.h"

#include "engine/base/Encoding.h"

#include <fmt/format.h>

namespace {
constexpr std::string_view kStatusPath = "/publisher_user/";
constexpr std::string_view kRewardsPath = "/api/sendingRewardGet.php";
constexpr std::string_view kSignUpPath = "/mobile-signup";

std::string parameter(const StandInServer::Request& request, const std::string& name)
{
    const auto found = request.parameters.find(name);
    return found == request.parameters.end() ? std::string() : found->second;
}
/// The server decodes a path only up to its slashes, so an id's "%2F" is still there.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the sign, otherwise it is copied as it stands. "a%2Fb"
        // becomes "a/b".
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
} // namespace

void StandInRewardServer::signUp(const std::string& player, int prizeTotal)
{
    const std::scoped_lock lock(m_mutex);
    // A second sign-up replaces the total and does not add to it.
    m_players[player] = {"confirmed", prizeTotal};
}

StandInServer::Answer StandInRewardServer::serve(const Request& request)
{
    const std::scoped_lock lock(m_mutex);
    if (request.path.starts_with(kStatusPath)) {
        const std::string player = percentDecoded(request.path.substr(kStatusPath.size()));
        return {fmt::format(R"({{"status": "{}"}})", m_players[player].status)};
    }
    if (request.path == kRewardsPath) {
        const std::string player = parameter(request, "userID");
        const std::string time = parameter(request, "time");
        // For player "p", salt "s" and time "5" the hashed text is "p-s-5". A missing parameter
        // counts as empty.
        if (parameter(request, "sig") != engine::encoding::md5(fmt::format("{}-{}-{}", player, m_salt, time)))
            return {R"({"error": "bad signature"})", 403};
        // The server wraps its answers in one byte at each end.
        return {fmt::format(R"(({{"prizeValue": {}}}))", m_players[player].prizeTotal)};
    }
    if (request.path == kSignUpPath)
        return {"<html><body>Sign up for the newsletter.</body></html>"};
    return {"", 404};
}
