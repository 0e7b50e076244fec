#pragma once

#include "tests/support/engine/StandInServer.h"

#include <map>
#include <mutex>

/// The e-mail reward network and the game's reward server in one, on the loopback interface. It answers a player's
/// status, serves the sign-up page, and pays a running total of prizes to requests that carry a good signature.
class StandInRewardServer {
public:
    using Request = StandInServer::Request;

    /// The reward server's half of the signature.
    explicit StandInRewardServer(std::string salt) : m_salt(std::move(salt)) {}

    std::string address() const { return m_http.address(); }
    std::vector<Request> requests() const { return m_http.requests(); }

    /// What the sign-up page does: the player is confirmed and has earned so many chips in all.
    void signUp(const std::string& player, int prizeTotal);

private:
    struct Player {
        std::string status = "pending";
        int prizeTotal = 0;
    };

    StandInServer::Answer serve(const Request& request);

    std::string m_salt;
    std::mutex m_mutex;
    std::map<std::string, Player> m_players;
    StandInServer m_http{[this](const Request& request) { return serve(request); }};
};
