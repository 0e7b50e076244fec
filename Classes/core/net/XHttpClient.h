#pragma once

#include "engine/base/Object.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

/// Performs one HTTP request at a time on a thread of its own, and reports on the game thread. Any answer counts as
/// success, whatever its status; only a transfer that fails does not.
class XHttpClient : public engine::Object {
public:
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = -1;

    using Completion = std::function<void(int result, XHttpClient* client)>;

    static XHttpClient* create() { return engine::create<XHttpClient>(); }

    /// Posts the body, or gets the address when the body is empty. Refused until the last request's completion has
    /// returned.
    bool postRequestAsync(std::string url, std::string body, Completion completion);

    /// The same request, blocking.
    bool postRequest(const std::string& url, const std::string& body);

    /// The byte of the answer at which requests start.
    void setResumeOffset(int offset) { m_resumeOffset = offset; }

    // Of the last request, once it has completed.
    const std::string& getResponseData() const { return m_response; }
    int getHttpStatus() const { return m_httpStatus; }

    /// 0 for a file that cannot be read.
    static int64_t getLocalFileLength(const std::string& path);

    /// Asks the server, blocking; -1 when that fails.
    static int64_t getDownloadFileLength(const std::string& url);

private:
    enum class State { Idle, Loading, Finished };

    void runThreadPost();
    void onUpdate();
    void onHttpCompleted();

    Completion m_completion;
    int m_resumeOffset = 0;
    int m_httpStatus = 0;
    int m_result = kSucceeded;
    std::string m_url;
    std::string m_body;
    std::string m_response;

    /// While this is `Loading`, the members above belong to the worker.
    std::atomic<State> m_state = State::Idle;

    /// Keeps the client alive for its worker.
    engine::Ref<XHttpClient> m_whileBusy;
};
