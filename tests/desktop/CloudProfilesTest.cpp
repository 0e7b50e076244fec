// Two players' profiles, each played by a process of its own, share their saves through the save server.

#include "desktop/CloudValue.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/SaveText.h"
#include "tests/support/game/StandInSaveServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

using namespace testing;

namespace {

class Device {
public:
    explicit Device(const StandInSaveServer& server)
    {
        m_home.write("settings.json", fmt::format(R"({{"kSaveServerURL": "{}"}})", server.address()));
    }

    /// Plays the script in a new run on this profile; answers what the run printed, and fails the test if it did.
    std::string play(std::string_view script)
    {
        const std::string scriptFile = m_scripts.write(fmt::format("{}.play", ++m_runs), script);
        const std::string output = (m_scripts.path() / fmt::format("{}.out", m_runs)).string();

        std::string program = buildFolder() / "bin/plowreel-drive";
        std::string home = "--home=" + m_home.path().string();
        std::string now = fmt::format("--now=2027-03-10 {:02}:00:00", 10 + m_runs);
        std::string noTutorial = "--no-tutorial";
        std::string scriptArgument = scriptFile;
        char* arguments[] = {program.data(),    home.data(),           now.data(),
                             noTutorial.data(), scriptArgument.data(), nullptr};

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        pid_t process = 0;
        int status = -1;
        if (posix_spawn(&process, program.c_str(), &files, nullptr, arguments, environ) == 0)
            waitpid(process, &status, 0);
        posix_spawn_file_actions_destroy(&files);

        std::string printed = engine::readFile(output).value_or("");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script << "\n" << printed;
        return printed;
    }

private:
    TempFolder m_home;
    TempFolder m_scripts;
    int m_runs = 0;
};

int levelIn(const std::string& value)
{
    return recordOf(desktop::cloudValue::unwrap(value).getString("gameData")).getInt("level");
}

/// Each grant changes the save, and each change of the save counts.
std::string playOn(int level)
{
    std::string script = fmt::format("native addGameResourceNative 4 {} \n", level);
    for (int i = 0; i < 4; ++i)
        script += "native addGameResourceNative 1 100 \n skip 60 \n";
    return script;
}

TEST(CloudProfiles, TheHigherCounterWinsAndANewerVersionIsLeftAlone)
{
    StandInSaveServer server;
    Device phone(server);
    Device tablet(server);

    // Each start, and each return from the background, uploads the save.
    phone.play(playOn(12) + "native bindSNSIdNative 4711 Zoe \n wait 1 \n skip 60");
    EXPECT_EQ(levelIn(server.account(1).save), 12);

    // The same player on another device is offered the save of that account, and the game closes on it.
    tablet.play("wait 1 \n expect save level == 1");
    EXPECT_EQ(levelIn(server.account(2).save), 1);
    tablet.play("native bindSNSIdNative 4711 Zoe \n wait 1 \n answer 1");

    // The phone plays on: its counter is the higher, and the tablet is told at its start to take the phone's save.
    phone.play(playOn(20));
    EXPECT_EQ(levelIn(server.account(1).save), 20);
    tablet.play("wait 1 \n expect save level == 12 \n answer 1 \n expect save level == 20");
    tablet.play("wait 1 \n expect save level == 20");
    EXPECT_EQ(levelIn(server.account(1).save), 20);

    // A save that a later version of the game wrote is neither loaded nor overwritten, even by a higher counter.
    Record envelope = desktop::cloudValue::unwrap(server.account(1).save);
    envelope.getRecord("extInfo").setString("document_version", "2");
    envelope.setString("gameData", R"({"level": "40"})");
    server.account(1).counter = 0;
    server.account(1).save = desktop::cloudValue::wrap(envelope);
    const std::string newer = server.account(1).save;
    tablet.play("wait 1 \n skip 60 \n expect save level == 20");
    EXPECT_EQ(server.account(1).save, newer);
}

} // namespace
