// Any answer of any server that the game talks to: the save server, the reward network and its server, and the file
// server all answer each request with the input, while the game logs in, saves, goes to the background and back.

#include "desktop/Host.h"
#include "store/email/CSendingioSystem.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/support/engine/StandInServer.h"

#include <mutex>

namespace {
std::mutex answerMutex;
std::string answer;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        const std::lock_guard lock(answerMutex);
        answer = textOf(data, size);
    }
    static StandInServer server([](const StandInServer::Request&) {
        const std::lock_guard lock(answerMutex);
        return StandInServer::Answer{.body = answer};
    });
    desktop::Session& game = fuzzGame(true, [](desktop::Session& session) {
        for (const char* key : {"kSaveServerURL", "kRewardNetworkURL", "kRewardServerURL", "kFileServerURL"})
            session.host().config[key] = server.address() + "/";
    });
    CSendingioSystem::getInstance()->checkUserStatus();
    CSendingioSystem::getInstance()->checkRewards();
    game.skip(60);
    game.step();
    game.step();
    return 0;
}
