/*
 * Runs an HTTP server on a thread of its own, which records each request and then answers it with
 * the test's function. The server's handlers and the test's calls to requests() share one list, so
 * a mutex guards it. The constructor waits until a server that got its port is running, and the
 * destructor stops it before the state goes.
 */
#include "tests/support/engine/StandInServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

struct StandInServer::State {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

StandInServer::StandInServer(std::function<Answer(const Request&)> answer) : m_state(std::make_unique<State>())
{
    const auto handle = [this, answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.target, in.path, {in.params.begin(), in.params.end()}, in.body};
        {
            const std::scoped_lock lock(m_state->mutex);
            m_state->requests.push_back(request);
        }
        // Called with the lock released, so the function may itself ask for requests().
        const Answer reply = answer(request);
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    };
    // The library would refuse a form as long as a save, so posted bodies are read here.
    const auto handlePost = [handle](httplib::Request in, httplib::Response& out, const httplib::ContentReader& read) {
        read([&](const char* data, size_t length) {
            in.body.append(data, length);
            return true;
        });
        // The fields of a posted form join those of the query in the same parameters.
        if (in.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
            httplib::detail::parse_query_text(in.body, in.params);
        handle(in, out);
    };
    m_state->server.Get(".*", handle).Post(".*", handlePost);
    m_state->port = m_state->server.bind_to_any_port(kLoopback);
    m_state->thread = std::thread([this] { m_state->server.listen_after_bind(); });

    // A server that has not started yet would not hear `stop`.
    while (m_state->port > 0 && !m_state->server.is_running())
        std::this_thread::yield();
}

StandInServer::~StandInServer()
{
    m_state->server.stop();
    // The thread ends once the stop makes its listening return; destroying it unjoined would end
    // the process.
    m_state->thread.join();
}

std::string StandInServer::address() const { return fmt::format("http://{}:{}", kLoopback, m_state->port); }

std::vector<StandInServer::Request> StandInServer::requests() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}
