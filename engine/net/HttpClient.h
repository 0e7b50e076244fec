#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::vector<std::string> headers; ///< Each as "Name: value".
    std::string tag;
};

struct HttpResponse {
    std::string tag;
    int status = 0; ///< 0 when no whole answer came.
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends requests from a thread of its own. Each is answered exactly once, on the game thread and in a later frame,
/// whether it succeeded or not. Only http and https are spoken, and certificates are checked.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static HttpClient& instance();

    /// In seconds. A request keeps the time-outs that held when it was sent.
    void setConnectTimeout(float seconds) { m_connectTimeout = seconds; }
    void setReadTimeout(float seconds) { m_readTimeout = seconds; }

    void send(HttpRequest request, Handler handler);

    /// Blocks until every answer so far is ready for the next frame. Virtual time would otherwise outrun the network.
    void waitUntilIdle();

private:
    class Worker;

    float m_connectTimeout = 30;
    float m_readTimeout = 60;
    std::deque<Handler> m_waiting;
};

inline HttpClient& httpClient() { return HttpClient::instance(); }

} // namespace engine
