#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// An HTTP server on the loopback interface that answers every GET, HEAD and POST with one function.
class StandInServer {
public:
    struct Request {
        std::string method;
        std::string target; ///< Path and query as they were sent.
        std::string path;
        std::map<std::string, std::string> parameters; ///< Of the query and of a posted form, decoded.
        std::string body;
    };

    struct Answer {
        std::string body;
        int status = 200;
    };

    /// `answer` runs on a thread of the server.
    explicit StandInServer(std::function<Answer(const Request&)> answer);
    ~StandInServer();

    /// "http://127.0.0.1:port".
    std::string address() const;

    /// All so far, in the order of their arrival.
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};
