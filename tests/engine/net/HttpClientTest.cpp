#include "engine/net/HttpClient.h"

#include "tests/support/engine/Stage.h"
#include "tests/support/engine/StandInServer.h"

#include <future>

using namespace engine;

namespace {

class Http : public testing::Test {
protected:
    void send(HttpRequest request)
    {
        httpClient().send(std::move(request), [this](const HttpResponse& response) {
            m_answers.push_back(fmt::format("{} {} {}", response.tag, response.status, response.body));
        });
    }

    const std::vector<std::string>& answers()
    {
        httpClient().waitUntilIdle();
        EXPECT_THAT(m_answers, testing::IsEmpty()) << "answers come only with a frame";
        runFrames(3);
        return m_answers;
    }

    std::vector<std::string> m_answers;
};

} // namespace

TEST_F(Http, EveryRequestIsAnsweredOnceWithItsTag)
{
    const StandInServer server([](const StandInServer::Request& request) {
        return StandInServer::Answer{request.method + request.body, request.path == "/gone" ? 404 : 200};
    });
    send({.method = HttpRequest::Method::Post, .url = server.address(), .body = "=save", .tag = "post"});
    send({.url = server.address() + "/gone", .tag = "gone"});
    send({.url = "http://127.0.0.1:1/", .tag = "refused"});
    send({.url = "file:///proc/self/status", .tag = "file"});
    send({.tag = "empty"});

    // The order in which the requests finish is not fixed. A failed one has status 0 and an empty
    // body, hence the trailing space.
    EXPECT_THAT(answers(), testing::UnorderedElementsAre("post 200 POST=save", "gone 404 GET", "refused 0 ", "file 0 ",
                                                         "empty 0 "));
}

TEST_F(Http, ARequestKeepsTheTimeOutThatHeldWhenItWasSent)
{
    // Declared before the server because the handler refers to it, and locals are destroyed in
    // reverse order.
    std::promise<void> released;
    const StandInServer server([&](const StandInServer::Request&) {
        released.get_future().wait_for(std::chrono::seconds(20));
        return StandInServer::Answer{"too late"};
    });
    httpClient().setConnectTimeout(0.1f);
    httpClient().setReadTimeout(0.1f);
    send({.url = server.address(), .tag = "slow"});
    // Must not reach the request already sent: with 60 seconds in force, the handler's text would
    // arrive after its own wait of 20.
    httpClient().setReadTimeout(60);

    EXPECT_THAT(answers(), testing::ElementsAre("slow 0 "));
    released.set_value();
}
