#include "desktop/profile/ProfileFile.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/SaveText.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

/// Starts the game in an off-screen window.
pid_t start(const TempFolder& home, std::string option = "--size=480x320")
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string program = buildFolder() / "bin/plowreel";
    std::string homeOption = "--home=" + home.path().string();
    char* arguments[] = {program.data(), homeOption.data(), option.data(), nullptr};
    pid_t process = 0;
    return posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) == 0 ? process : 0;
}

/// -1 for a crash.
int exitCodeOf(pid_t process)
{
    int status = 0;
    return process && waitpid(process, &status, 0) == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

desktop::ProfileFile::Entries readProfile(const TempFolder& home)
{
    desktop::ProfileFile::Entries entries;
    if (std::filesystem::exists(home.path() / "profile.db"))
        desktop::ProfileFile().open(home.path() / "profile.db", entries);
    return entries;
}

} // namespace

TEST(Program, RunsAloneOnItsProfileAndSavesWhenItIsTerminated)
{
    const TempFolder home;
    const pid_t game = start(home);
    ASSERT_NE(game, 0);
    // The first frame commits the player's id.
    for (int i = 0; i < 1200 && readProfile(home).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    EXPECT_EQ(exitCodeOf(start(home)), EXIT_FAILURE);
    kill(game, SIGTERM);
    EXPECT_EQ(exitCodeOf(game), EXIT_SUCCESS);
    EXPECT_EQ(recordOf(readProfile(home)["save"]).getInt("coins"), 100000);
}

TEST(Program, RefusesBadOptions)
{
    const TempFolder home;
    for (const char* option : {"--size=800", "--size=0x600", "--size=800x600x2", "--now=yesterday", "--seed=many",
                               "--now=2040-01-01 00:00:00", "--resources=/nowhere"})
        EXPECT_GT(exitCodeOf(start(home, option)), 0) << option;
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}
