/*
 * Checks that a profile on disk survives what can happen to it: a second instance, sudden kills,
 * damaged files and a folder without write permission. Nearly every test stores a text together
 * with a number, closes the profile, does some harm and opens it again to compare the two. Closing
 * matters, since a profile that is still open refuses the next opening. The kill tests fork a
 * child that saves in a loop and reports each finished save through a pipe.
 */
#include "desktop/profile/Profile.h"

#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"

#include <sys/wait.h>

#include <csignal>
#include <random>

namespace fs = std::filesystem;
using desktop::Profile;
using testing::HasSubstr;

namespace {

/// Large enough to span many pages of the database.
std::string saveNumber(int number) { return fmt::format(R"({{"pad":"{}"}})", std::string(60'000, 'a' + number % 26)); }

class ProfileTest : public testing::Test {
protected:
    std::unique_ptr<Profile> open() { return Profile::open(m_home.path(), m_problem); }

    // The text and the number go into one flush and must reach the disk together. The letter that
    // fills the text follows from the number, 'b' for 1 and 'c' for 2, so a mixture of two saves
    // can be seen.
    static bool store(Profile& profile, int number)
    {
        profile.set(Profile::kSaveKey, saveNumber(number));
        profile.setInt("number", number);
        return profile.flush();
    }

    // The profile is a temporary that closes at the end of the statement, which leaves the folder
    // free for the next opening.
    void visit(int number) { ASSERT_TRUE(store(*open(), number)); }
    std::string read(std::string_view name) const { return engine::readFile(m_home.path() / name).value_or(""); }

    TempFolder m_home;
    std::string m_problem;
};

/// Permissions mean nothing to root.
class AsOrdinaryUser {
public:
    // Only the effective user changes, so a process started as root can come back in the
    // destructor. For any other user both calls change nothing.
    AsOrdinaryUser() { EXPECT_TRUE(m_user != 0 || seteuid(kNobody) == 0); }
    ~AsOrdinaryUser() { EXPECT_EQ(seteuid(m_user), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    const uid_t m_user = geteuid();
};

} // namespace

TEST_F(ProfileTest, KeepsAnyTextForItsOwnerOnly)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 26 characters before it, the zero, a space and the four bytes of the emoji make 32.
    const std::string awkward("'); DROP TABLE entries; --\0 🌾", 32);
    {
        const auto profile = open();
        profile->set(awkward, awkward);
        profile->set("empty", "");
        ASSERT_TRUE(store(*profile, 1));
    }
    const auto profile = open();
    EXPECT_EQ(profile->get(awkward), awkward);
    EXPECT_TRUE(profile->has("empty"));
    EXPECT_EQ(profile->recoveryNote(), "");
    for (const char* name : {"profile.db", "profile.backup.db"})
        EXPECT_EQ(fs::status(m_home.path() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileTest, RefusesASecondInstanceUntilTheFirstHasEnded)
{
    auto first = open();
    EXPECT_FALSE(open());
    EXPECT_THAT(m_problem, HasSubstr("already running"));
    first.reset();
    EXPECT_TRUE(open());
}

TEST_F(ProfileTest, BeingKilledLeavesTheLastSaveOrTheOneBefore)
{
    visit(0);
    for (int round = 0; round < 12; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            const auto profile = open();
            int number = profile->getInt("number") + 1;
            // The number is written to the pipe only after its flush has succeeded, so whatever
            // the parent reads was stored.
            while (store(*profile, number) && write(reports[1], &number, sizeof number) > 0)
                ++number;
            // Leaves at once, without the destructors and the test framework's ending, which
            // belong to the parent.
            std::_Exit(EXIT_FAILURE);
        }
        // The parent has to give up its own writing end, or the reading below would never meet the
        // end of the pipe after the child's death.
        close(reports[1]);
        int stored = 0;
        // Waits for the first finished save, so that the kill falls into a later one. The delay
        // then grows from 0 to 4070 microseconds over the rounds.
        ASSERT_GT(::read(reports[0], &stored, sizeof stored), 0);
        usleep(round * 370);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (::read(reports[0], &stored, sizeof stored) > 0) {
        }
        close(reports[0]);

        const auto profile = open();
        ASSERT_TRUE(profile) << m_problem;
        EXPECT_EQ(profile->recoveryNote(), "");
        EXPECT_THAT(profile->getInt("number"), testing::AnyOf(stored, stored + 1));
        // Compared inside EXPECT_TRUE, which keeps 60,000 characters out of a failure message.
        EXPECT_TRUE(profile->get(Profile::kSaveKey) == saveNumber(profile->getInt("number")));
    }
}

/// A late player's save, told apart by its number.
std::string lateSaveNumber(int number)
{
    static const std::string late = engine::readFile(PLOWREEL_TEST_SAVES "/late.json").value();
    // The old text is taken from its first quote on, which drops its opening brace, and the new
    // field goes in front: {"level"... becomes {"saveNumber": "5", "level"...
    return fmt::format(R"({{"saveNumber": "{}", {})", number, late.substr(late.find('"')));
}

TEST_F(ProfileTest, FiveHundredKillsWhileSavingLoseNothingThatWasStored)
{
    constexpr int kKills = 500;
    /// Long enough for a few saves, so that a kill falls on the opening, the copy and every step of a write.
    constexpr int kLongestLifeMicroseconds = 30'000;
    // A fixed seed repeats the same row of waiting times in each run, though the point that a
    // child has reached by then still varies.
    std::mt19937 chance(1);
    std::uniform_int_distribution<int> moment(0, kLongestLifeMicroseconds);

    {
        const auto profile = open();
        profile->set(Profile::kSaveKey, lateSaveNumber(0));
        profile->setInt("number", 0);
        ASSERT_TRUE(profile->flush());
    }
    int stored = 0;
    int written = 0;
    for (int round = 0; round < kKills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(reports[0]);
            const auto profile = open();
            // If the profile does not open, the loop is never entered and the child leaves without
            // a report.
            for (int number = profile ? profile->getInt("number") + 1 : 0; profile; ++number) {
                profile->set(Profile::kSaveKey, lateSaveNumber(number));
                profile->setInt("number", number);
                if (!profile->flush() || write(reports[1], &number, sizeof number) <= 0)
                    break;
            }
            std::_Exit(EXIT_FAILURE);
        }
        close(reports[1]);
        // Nothing is awaited first, so a kill may come before the child has opened the profile.
        // The number from the round before then still has to be there.
        usleep(moment(chance));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (int number = 0; ::read(reports[0], &number, sizeof number) == sizeof number; ++written)
            stored = number;
        close(reports[0]);

        const auto profile = open();
        ASSERT_TRUE(profile) << "kill " << round << ": " << m_problem;
        ASSERT_EQ(profile->recoveryNote(), "") << "kill " << round;
        const int found = profile->getInt("number");
        // The save that was under way when the kill came may have reached the disk as well.
        ASSERT_THAT(found, testing::AnyOf(stored, stored + 1)) << "kill " << round;
        ASSERT_TRUE(profile->get(Profile::kSaveKey) == lateSaveNumber(found)) << "kill " << round;
        // The next round starts from what was found and not from what was reported. If 7 was
        // reported and 8 is on disk, the next child begins with 9, and keeping 7 would make a
        // correct 9 look wrong.
        stored = found;
    }
    RecordProperty("stored_saves", written);
}

TEST_F(ProfileTest, SetsADamagedFileAsideAndUsesTheCopy)
{
    visit(1);
    visit(2); // Its loading has left 1 as the copy.
    const std::string good = read("profile.db");
    // From coarse to fine: a foreign file, an empty one, half of a good one, 8192 bytes
    // overwritten from offset 4096 on, and a single changed byte in the stored text of save 2. The
    // last leaves the file's length and all its other bytes as they were.
    const std::string damages[] = {
        "not a database at all",
        "",
        good.substr(0, good.size() / 2),
        std::string(good).replace(4096, 8192, 8192, 'x'),
        std::string(good).replace(good.find(R"({"pad":"c)"), 1, "?"),
    };
    // The files set aside stay in the folder, so each round must get the next number, from 1 to 5.
    // The copy has to survive every recovery too, as each round finds save 1 in it again.
    for (int number = 1; const std::string& damaged : damages) {
        m_home.write("profile.db", damaged);
        const std::string aside = fmt::format("profile.damaged-{}.db", number++);
        const auto profile = open();
        ASSERT_TRUE(profile) << aside << m_problem;
        EXPECT_EQ(profile->getInt("number"), 1) << aside;
        EXPECT_THAT(profile->recoveryNote(), HasSubstr(aside));
        EXPECT_TRUE(read(aside) == damaged) << aside;
    }
}

TEST_F(ProfileTest, BeginsAnewWhenTheCopyIsDamagedToo)
{
    m_home.write("profile.db", "first ruin");
    m_home.write("profile.backup.db", "second ruin");
    const auto profile = open();
    ASSERT_TRUE(profile) << m_problem;
    EXPECT_THAT(profile->recoveryNote(), HasSubstr("new game"));
    // The main file is set aside first and the copy second, each with its bytes unchanged.
    EXPECT_EQ(read("profile.damaged-1.db"), "first ruin");
    EXPECT_EQ(read("profile.damaged-2.db"), "second ruin");
    EXPECT_TRUE(store(*profile, 1));
}

TEST_F(ProfileTest, ReportsAReadOnlyFolderAndHarmsNothing)
{
    const TempFolder empty;
    visit(1);
    // The file comes before its folder. Mode 0555 leaves reading open to everyone, which the
    // ordinary user below needs when the test was started by root.
    for (const fs::path& path : {m_home.path() / "profile.db", m_home.path(), empty.path()})
        fs::permissions(path, fs::perms(0555));
    {
        const AsOrdinaryUser user;
        // With nothing to read there is no profile at all, whereas the folder that holds a save
        // still opens below and fails only on writing.
        EXPECT_FALSE(Profile::open(empty.path(), m_problem));
        EXPECT_THAT(m_problem, HasSubstr("read-only"));

        const auto profile = open();
        ASSERT_TRUE(profile) << m_problem;
        EXPECT_FALSE(store(*profile, 2));
        EXPECT_TRUE(profile->writeFailure());
    }
    // The folder must be writable again before the profile is opened as usual.
    fs::permissions(m_home.path(), fs::perms::owner_all);
    EXPECT_EQ(open()->getInt("number"), 1);
}
