/*
 * Performs HTTP requests with libcurl on one detached thread and posts the answers back through
 * the scheduler. send() puts the handler in m_waiting and the job in the worker's queue; both keep
 * the same order, so the front handler always belongs to the next answer. The worker's mutex
 * guards only its jobs, since m_waiting stays on the game thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

namespace {
constexpr size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 5;

struct Job {
    HttpRequest request;
    float connectTimeout;
    float readTimeout;
    std::function<void(HttpResponse)> deliver;
};

size_t appendToBody(const char* bytes, size_t, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Returning less than was offered makes libcurl abort, so a body above 32 MiB ends as an
    // error, not as a shortened answer.
    if (body.size() + count > kLargestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

long toMilliseconds(float seconds) { return std::lround(seconds * 1000); }

HttpResponse perform(const Job& job)
{
    const HttpRequest& request = job.request;
    HttpResponse response{.tag = request.tag};

    // An empty Expect header stops libcurl from announcing a large POST and waiting for the
    // server's go-ahead.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (const std::string& header : request.headers)
        headers = curl_slist_append(headers, header.c_str());

    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps libcurl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(job.connectTimeout));
    // Limits the whole transfer, connecting included, not a single pause in reading; 0 would mean
    // no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMilliseconds(job.readTimeout));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpRequest::Method::Post) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so the
        // request must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    }

    // Success here means only that an answer came: a 404 keeps its body and gets an error text as
    // well.
    if (const CURLcode result = curl_easy_perform(curl); result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (!response.succeeded())
            response.error = fmt::format("HTTP status {}", status);
    } else {
        // Part of a body may have arrived; it is dropped, and the status stays 0.
        response.body.clear();
        response.error = curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    return response;
}
} // namespace

/// Performs the requests one after another, so that they are answered in the order in which they were sent.
class HttpClient::Worker {
public:
    Worker()
    {
        // Done before the thread that uses libcurl starts.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::thread([this] { work(); }).detach();
    }

    void add(Job job)
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // The worker and waitUntilIdle() sleep on the same condition, so waking just one might
        // wake the wrong one.
        m_changed.notify_all();
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return !m_jobs.empty(); });
            // The reference outlives the unlock: push_back on a deque leaves references valid, and
            // only this thread pops.
            const Job& job = m_jobs.front();
            lock.unlock();
            job.deliver(perform(job));
            lock.lock();
            // Removed only after its answer is posted, so an empty queue means that nothing is
            // still on its way; waitUntilIdle() relies on this.
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
};

HttpClient& HttpClient::instance() { return immortal<HttpClient>(); }

void HttpClient::send(HttpRequest request, Handler handler)
{
    // A handler may hold objects, and those belong to the game thread: it stays here, and only the answer travels.
    m_waiting.push_back(std::move(handler));
    const auto deliver = [this](HttpResponse response) {
        scheduler().post([this, response = std::move(response)] {
            // Taken off the queue before it is called, because the handler may call send() and add
            // to the queue.
            const Handler first = std::move(m_waiting.front());
            m_waiting.pop_front();
            if (first)
                first(response);
        });
    };
    immortal<Worker>().add({std::move(request), m_connectTimeout, m_readTimeout, deliver});
}

void HttpClient::waitUntilIdle()
{
    // The worker and its thread are not created just to wait for nothing.
    if (!m_waiting.empty())
        immortal<Worker>().waitUntilIdle();
}

} // namespace engine
