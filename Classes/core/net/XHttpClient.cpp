/*
 * Runs a blocking libcurl transfer on a detached thread and hands the result back through a
 * callback that the scheduler polls. A request takes m_state from Idle to Loading on the caller's
 * thread, to Finished on the worker, and back to Idle in onUpdate once the completion has run.
 * That atomic is the only synchronization: whoever reads Finished also sees what the worker wrote
 * before it.
 */
#include "core/net/XHttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <curl/curl.h>

#include <thread>

using namespace engine;

namespace {
constexpr long kTimeoutSeconds = 5;
constexpr long kSlowestBytesPerSecond = 1;
constexpr size_t kFirstResponseCapacity = 10240;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Transfer openTransfer(const std::string& url)
{
    Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    if (CURL* curl = transfer.get()) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Limits the whole transfer, not just the connection, so a large answer that needs longer
        // fails too.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps libcurl from using signals for its timeouts, which does not work reliably with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    } else {
        log::error("curl_easy_init failed!");
    }
    return transfer;
}

// libcurl aborts the transfer if this returns anything but the number of bytes it was given.
size_t appendToText(const char* bytes, size_t size, size_t count, void* text)
{
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}
} // namespace

bool XHttpClient::postRequestAsync(std::string url, std::string body, Completion completion)
{
    if (m_state != State::Idle) {
        log::warning("XHttpClient is loading ...");
        return false;
    }
    scheduler().schedule(this, &XHttpClient::onUpdate, {});
    m_state = State::Loading;
    m_url = std::move(url);
    m_body = std::move(body);
    m_completion = std::move(completion);
    // The thread gets only a raw pointer, so this reference and the request's members must be set
    // before it starts.
    m_whileBusy = this;
    std::thread(&XHttpClient::runThreadPost, this).detach();
    return true;
}

void XHttpClient::runThreadPost()
{
    postRequest(m_url, m_body);
    m_state = State::Finished;
}

bool XHttpClient::postRequest(const std::string& url, const std::string& body)
{
    m_result = kFailed;
    const Transfer transfer = openTransfer(url);
    CURL* curl = transfer.get();
    if (!curl)
        return false;

    m_response.clear();
    m_response.reserve(kFirstResponseCapacity);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToText);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_response);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kTimeoutSeconds);
    if (!body.empty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Also turns the request into a POST. libcurl does not copy the body, so it must stay
        // unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_RESUME_FROM, static_cast<long>(m_resumeOffset));

    if (curl_easy_perform(curl) == CURLE_OK)
        m_result = kSucceeded;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_httpStatus = static_cast<int>(status);
    return m_result == kSucceeded;
}

void XHttpClient::onUpdate()
{
    if (m_state != State::Finished)
        return;
    // Taking the reference into a local keeps the client alive to the end of this method, even if
    // the completion drops the last other one.
    const Ref<XHttpClient> self = std::move(m_whileBusy);
    onHttpCompleted();
    scheduler().unscheduleAll(this);
    m_state = State::Idle;
}

void XHttpClient::onHttpCompleted()
{
    // Emptying the member first releases whatever the completion captured as soon as it has run.
    if (const Completion completion = std::exchange(m_completion, nullptr))
        completion(m_result, this);
}

int64_t XHttpClient::getLocalFileLength(const std::string& path)
{
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(length);
}

int64_t XHttpClient::getDownloadFileLength(const std::string& url)
{
    const Transfer transfer = openTransfer(url);
    // Stays -1 also when the server answers without giving a length.
    curl_off_t length = -1;
    if (CURL* curl = transfer.get()) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        if (curl_easy_perform(curl) == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    }
    return length;
}
