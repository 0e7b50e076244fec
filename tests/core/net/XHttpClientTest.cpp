/*
 * Sends real requests from XHttpClient to a small server in the same process and checks what comes
 * back. The fixture's callback adds each answer to a list, and awaitOutcome runs frames until that
 * list grows.
 */
#include "core/net/XHttpClient.h"

#include "tests/support/engine/Stage.h"
#include "tests/support/engine/StandInServer.h"
#include "tests/support/engine/TempFolder.h"

#include <thread>

using namespace engine;

namespace {

struct Outcome {
    int result;
    int status;
    std::string data;
};

class WorkerHttp : public testing::Test {
protected:
    bool send(XHttpClient* client, std::string url, std::string body)
    {
        // The status and the data are copied while the callback runs, because a client that nobody
        // holds may be gone right after it.
        return client->postRequestAsync(std::move(url), std::move(body), [this](int result, XHttpClient* finished) {
            outcomes.push_back({result, finished->getHttpStatus(), finished->getResponseData()});
        });
    }

    Outcome awaitOutcome()
    {
        // The length is taken on entry, so an answer counts only if it arrives during this call.
        // Each round sleeps a millisecond to give the transfer time, then runs one frame.
        for (const size_t known = outcomes.size(); outcomes.size() == known; runFrames(1))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return outcomes.back();
    }

    // Declared before the server, whose handler reads it, so that it is also destroyed after the
    // server.
    const std::string longText = std::string(50000, 'x');
    StandInServer server{[this](const StandInServer::Request& request) -> StandInServer::Answer {
        if (request.path == "/long")
            return {longText};
        // Echoing method and body lets a test see that "a=1" went out as a POST and an empty body
        // as a GET.
        return {request.method + " " + request.body, request.path == "/absent" ? 404 : 200};
    }};
    std::vector<Outcome> outcomes;
};

TEST_F(WorkerHttp, TakesOneRequestAtATime)
{
    const Ref<XHttpClient> client = XHttpClient::create();
    ASSERT_TRUE(send(client, server.address(), "a=1"));
    EXPECT_FALSE(send(client, server.address(), "b=2"));
    EXPECT_EQ(awaitOutcome().data, "POST a=1");

    ASSERT_TRUE(send(client, server.address(), ""));
    EXPECT_EQ(awaitOutcome().data, "GET ");
    // Further frames must not deliver an answer a second time.
    runFrames(3);
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(WorkerHttp, OnlyAFailedTransferFails)
{
    const Ref<XHttpClient> client = XHttpClient::create();
    send(client, "http://127.0.0.1:1", "");
    EXPECT_EQ(awaitOutcome().result, XHttpClient::kFailed);

    send(client, server.address() + "/absent", "");
    const Outcome absent = awaitOutcome();
    EXPECT_EQ(absent.result, XHttpClient::kSucceeded);
    // An answer with an error status is still a completed transfer; only the status tells of the
    // missing page.
    EXPECT_EQ(absent.status, 404);
}

TEST_F(WorkerHttp, ClientThatNobodyHoldsLivesUntilItsWholeAnswer)
{
    const Weak<XHttpClient> client = XHttpClient::create();
    send(client, server.address() + "/long", "");
    // After this only the running request can keep the client alive, and it must let go once the
    // callback has run.
    releaseFrameObjects();
    EXPECT_EQ(awaitOutcome().data, longText);
    EXPECT_FALSE(client);
}

TEST_F(WorkerHttp, MeasuresFiles)
{
    const TempFolder folder;
    EXPECT_EQ(XHttpClient::getLocalFileLength(folder.write("part", "12345")), 5);
    // A missing local file measures 0, while a server that cannot be reached gives -1.
    EXPECT_EQ(XHttpClient::getLocalFileLength(folder.path() / "absent"), 0);
    EXPECT_EQ(XHttpClient::getDownloadFileLength(server.address() + "/long"), 50000);
    EXPECT_EQ(XHttpClient::getDownloadFileLength("http://127.0.0.1:1"), -1);
}

} // namespace
