#pragma once

#include "tests/support/engine/StandInServer.h"

#include <deque>
#include <mutex>

/// A save server on the loopback interface. It checks signatures and tokens as a real one would, and keeps for each
/// account the save with the highest counter.
class StandInSaveServer {
public:
    struct Account {
        int id = 0;
        std::string identity; ///< On the social network; empty while none is bound.
        std::string password;
        int counter = 0;
        std::string save;

        std::string token() const { return "token-" + std::to_string(id); }
        std::string secret() const { return "secret-" + std::to_string(id); }
        std::string passport() const { return "SERIAL-" + std::to_string(id); }
    };

    using Request = StandInServer::Request;
    using Answer = StandInServer::Answer;

    std::string address() const { return m_http.address() + "/"; }
    std::vector<Request> requests() const { return m_http.requests(); }

    /// Ids count from 1. Use an account only while no request is under way.
    Account& account(int id);

    /// Lets `answer` serve the next request for that path, in the server's place and on its thread.
    void interceptOnce(std::string_view path, std::function<Answer()> answer);

private:
    Answer serve(const Request& request);
    std::string respond(const Request& request);
    std::string login(const std::string& identity, const std::string& password);
    std::string bind(Account& caller, const std::string& identity, const std::string& password);
    Account* find(const std::function<bool(const Account&)>& matches);

    std::mutex m_mutex;
    std::deque<Account> m_accounts;
    std::map<std::string, std::function<Answer()>> m_interceptors;
    StandInServer m_http{[this](const Request& request) { return serve(request); }};
};
