/*
 * Runs the built game as a separate process and judges it from outside: by its exit code, its
 * printed text and the profile it leaves behind. The helpers start the program, poll its profile
 * until a first save appears and collect the output of commands. The tests cover a normal run and
 * its end, refused options, an installed copy and the choice of the default folder. Only the last
 * one calls the code directly, and it changes the environment of the test process to do so.
 */
#include "desktop/Options.h"
#include "desktop/profile/ProfileFile.h"
#include "engine/base/Text.h"
#include "engine/render/Image.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/SaveText.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// Starts the game in an off-screen window.
pid_t start(const TempFolder& home, std::string option = "--size=480x320",
            std::string program = buildFolder() / "bin/plowreel")
{
    // Set in this process, whose environment is handed to the child below.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string homeOption = "--home=" + home.path().string();
    // The arguments must be writable character arrays, which is why the strings are taken by value
    // and not as constants.
    char* arguments[] = {program.data(), homeOption.data(), option.data(), nullptr};
    pid_t process = 0;
    // 0 stands for a failed start, and exitCodeOf turns it into -1.
    return posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) == 0 ? process : 0;
}

/// -1 for a crash.
int exitCodeOf(pid_t process)
{
    int status = 0;
    // The check for 0 comes first because waitpid would take a 0 as any child of the process
    // group. A process ended by a signal has not exited in this sense and gives -1 too.
    return process && waitpid(process, &status, 0) == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

desktop::ProfileFile::Entries readProfile(const TempFolder& home)
{
    desktop::ProfileFile::Entries entries;
    // While there is no file yet the entries stay empty, which the polling below takes as not
    // saved yet.
    if (std::filesystem::exists(home.path() / "profile.db"))
        desktop::ProfileFile().open(home.path() / "profile.db", entries);
    return entries;
}

/// Waits until the game has stored its first save, which it does once it has started from its resources.
bool waitForFirstSave(const TempFolder& home)
{
    // 1200 rounds with 50 ms between them give the game at least a minute.
    for (int i = 0; i < 1200; ++i) {
        if (!readProfile(home).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// What a command printed to standard output and error, or nothing if it failed. No argument may hold a quote.
std::optional<std::string> run(const std::vector<std::string>& arguments)
{
    std::string command;
    // The command goes through a shell, and the single quotes keep an argument with spaces or
    // special characters in one piece.
    for (const std::string& argument : arguments)
        command += fmt::format("'{}' ", argument);
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    // Reading goes on to the end of the output before the pipe is closed, so that the command is
    // not cut off while it still writes.
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    // Closing waits for the command and returns its status, so anything but a plain exit with 0
    // counts as failed.
    if (pclose(pipe) != 0) {
        ADD_FAILURE() << command << "failed:\n" << output;
        return std::nullopt;
    }
    return output;
}

} // namespace

TEST(Program, RunsAloneOnItsProfileAndSavesWhenItIsTerminated)
{
    const TempFolder home;
    const pid_t game = start(home);
    ASSERT_NE(game, 0);
    // The first frame commits the player's id.
    waitForFirstSave(home);

    // The first game is still running on this folder, so the second has to give up by itself with
    // an ordinary failure code.
    EXPECT_EQ(exitCodeOf(start(home)), EXIT_FAILURE);
    kill(game, SIGTERM);
    // A process that the signal simply killed would give -1 here. Success means that the game
    // caught the signal and came to its regular end.
    EXPECT_EQ(exitCodeOf(game), EXIT_SUCCESS);
    EXPECT_EQ(recordOf(readProfile(home)["save"]).getInt("coins"), 100000);
}

TEST(Program, RefusesBadOptions)
{
    const TempFolder home;
    // Above 0 means a deliberate refusal: neither a normal run, which gives 0, nor a crash, which
    // gives -1. The folder must stay empty, so an option is refused before a profile is made.
    for (const char* option : {"--size=800", "--size=0x600", "--size=800x600x2", "--now=yesterday", "--seed=many",
                               "--now=2040-01-01 00:00:00", "--resources=/nowhere"})
        EXPECT_GT(exitCodeOf(start(home, option)), 0) << option;
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(Program, RunsWhereItIsInstalled)
{
    const TempFolder prefix;
    ASSERT_TRUE(run({PLOWREEL_CMAKE, "--install", buildFolder(), "--prefix", prefix.path()}));

    const fs::path share = prefix.path() / "share";
    EXPECT_TRUE(fs::is_directory(share / "plowreel/resources/data"));
    EXPECT_FALSE(fs::exists(share / "plowreel/resources/icons")) << "the icon belongs to the desktop, not the game";
    // Split into lines so that each expected entry has to be a whole line and not just part of a
    // longer one.
    const std::vector<std::string> entry =
        engine::split(engine::readFile(share / "applications/plowreel.desktop").value_or(""), "\n");
    for (const char* line : {"[Desktop Entry]", "Type=Application", "Name=Plowreel", "Exec=plowreel", "Icon=plowreel"})
        EXPECT_THAT(entry, testing::Contains(line));
    // The size is read from the image itself, since the folder's name only promises 256x256.
    const std::optional<engine::ImageFormat> icon =
        engine::readImageFormat((share / "icons/hicolor/256x256/apps/plowreel.png").string());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 256);
    EXPECT_EQ(icon->height, 256);

    const std::string program = prefix.path() / "bin/plowreel";
    // The pattern has to match the whole output, and run() joins both streams, so a stray warning
    // would fail this as well.
    EXPECT_THAT(run({program, "--version"}),
                testing::Optional(testing::MatchesRegex("Plowreel [0-9]+\\.[0-9]+\\.[0-9]+\n")));
    const std::optional<std::string> help = run({program, "--help"});
    ASSERT_TRUE(help);
    for (const char* option : {"--home DIR", "--size WxH", "--seed N", "--now TIME", "--resources DIR", "--version"})
        EXPECT_THAT(*help, testing::HasSubstr(option));
    EXPECT_THAT(*help, testing::HasSubstr("plowreel unless --home"));

    // Away from the build, the game finds its resources beside its program, starts, and saves on being ended.
    const TempFolder home;
    const pid_t game = start(home, "--size=480x320", program);
    ASSERT_NE(game, 0);
    EXPECT_TRUE(waitForFirstSave(home));
    kill(game, SIGTERM);
    EXPECT_EQ(exitCodeOf(game), EXIT_SUCCESS);
    EXPECT_EQ(recordOf(readProfile(home)["save"]).getInt("coins"), 100000);
}

TEST(Program, KeepsTheProfileInAnAbsoluteFolder)
{
    // The value is copied, because the pointer from getenv may not outlive the changes made below.
    // An unset variable stays distinct from an empty one and is unset again at the end.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = keep("HOME");
    const std::optional<std::string> data = keep("XDG_DATA_HOME");
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };

    struct Case {
        std::optional<std::string> home, data;
        std::string expected;
    };
    // Without HOME the folder comes from the user's account, never from where the game was started.
    const std::string account = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/plowreel";
    // These names hide the saved values outside the loop, which are used again once it has ended.
    // A relative path counts as if the variable were not set: with /home/ann and "relative" the
    // result is /home/ann/.local/share/plowreel.
    for (const auto& [home, data, expected] : {
             Case{"/home/ann", "/data", "/data/plowreel"},
             Case{"/home/ann", std::nullopt, "/home/ann/.local/share/plowreel"},
             Case{"/home/ann", "relative", "/home/ann/.local/share/plowreel"},
             Case{std::nullopt, std::nullopt, account},
             Case{"relative", std::nullopt, account},
         }) {
        set("HOME", home);
        set("XDG_DATA_HOME", data);
        EXPECT_EQ(desktop::defaultHome(), expected) << home.value_or("no HOME") << ", " << data.value_or("no data");
    }
    set("HOME", home);
    set("XDG_DATA_HOME", data);
}
