// A late player's save with one of its values removed, emptied, of another kind or an extreme number: whatever the
// disk, an old version or a hand-edited profile delivers, the game starts and every main screen opens. Each case runs
// the whole game in a child process, so that a crash or a hang is caught and named rather than ending the run.

#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "casino/slots/CGameLayer2.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/base/Json.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "farm/scene/CFarmLayer.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <regex>

using namespace engine;

namespace {

/// Real seconds for one whole run; a run that takes longer is taken to hang.
constexpr int kPatienceSeconds = 60;

/// Of entries keyed by an id (machines, buildings, array items) the first two stand for the rest.
constexpr int kEntriesOfAKind = 2;

struct Mutation {
    const char* name;
    /// The value that takes the place of the old one, by its kind; null removes it.
    std::function<std::optional<std::string>(const Value&)> replacement;
};

const Mutation kMutations[] = {
    {"removed", [](const Value&) { return std::nullopt; }},
    {"emptied",
     [](const Value& value) {
         return std::string(value.asArray() ? "[]" : value.asDictionary() ? "{}" : R"("")");
     }},
    {"of another kind",
     [](const Value& value) { return std::string(value.asArray() || value.asDictionary() ? R"("7")" : "[]"); }},
    {"the lowest number", [](const Value&) { return std::string(R"("-9223372036854775808")"); }},
    {"the highest number", [](const Value&) { return std::string(R"("9223372036854775807")"); }},
    {"far beyond any number", [](const Value&) { return std::string("1e300"); }},
};

Record lateSave() { return json::parse(readFile(PLOWREEL_TEST_SAVES "/late.json").value_or("")); }

bool isIdentifier(const std::string& key) { return std::regex_search(key, std::regex("[0-9]")); }

/// The paths of every value at and below `path`, each with the means to replace the value or remove it.
using Replace = std::function<void(const std::optional<std::string>&)>;
struct Place {
    std::string path;
    Value value;
    Replace replace;
};

void collect(const std::string& path, const Value& value, const Replace& replace, std::vector<Place>& places)
{
    places.push_back({path, value, replace});
    if (Array* array = value.asArray()) {
        for (int i = 0; i < std::min(array->size(), kEntriesOfAKind); ++i) {
            const Replace inArray = [array, i](const std::optional<std::string>& v) {
                // A removed entry of an array is a null one: the places of the others stay.
                array->set(i, json::parseValue(v.value_or("null")));
            };
            collect(fmt::format("{}/{}", path, i), Value(array->get(i)), inArray, places);
        }
    }
    if (!value.asDictionary())
        return;
    Record record(value);
    int entries = 0;
    for (const std::string& key : record.keys()) {
        const Value child = record.get(key);
        if (child.asDictionary() && isIdentifier(key) && ++entries > kEntriesOfAKind)
            continue;
        const Replace inRecord = [record, key](const std::optional<std::string>& v) mutable {
            if (v)
                record.set(key, json::parseValue(*v));
            else
                record.remove(key);
        };
        collect(fmt::format("{}/{}", path, key), child, inRecord, places);
    }
}

template <class Screen>
bool isOpen()
{
    const std::function<bool(const Node&)> contains = [&](const Node& node) {
        return dynamic_cast<const Screen*>(&node) ||
               std::ranges::any_of(node.getChildren(), [&](const Ref<Node>& c) { return contains(*c); });
    };
    const Scene* scene = director().getRunningScene();
    return scene && contains(*scene);
}

/// The game, started from a save text, taken through lobby, slot machine, farm and back.
class Visit : public PlayTest {
public:
    /// What went wrong; empty when nothing did.
    std::string run(std::string_view saveText)
    {
        CGameConfig::setIsCloseGameGuide(true);
        startGameFrom(saveText);
        wait(3);
        if (!isOpen<CLobbyLayer>() && !isOpen<CFarmLayer>())
            return "no first screen opened";

        CGameData::data()->setSlotMachineWithFID(1);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        wait(4);
        if (!isOpen<CGameLayer>() && !isOpen<CGameLayer2>())
            return "the slot machine did not open";

        CLoadingLayer::showWithNexSceneType(kNextSceneFarm);
        wait(4);
        if (!isOpen<CFarmLayer>())
            return "the farm did not open";

        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
        wait(4);
        if (!isOpen<CLobbyLayer>())
            return "the lobby did not open";
        return drive::Driver::checkContent().value_or("");
    }

private:
    void TestBody() override {}
};

/// Runs the game from the text in a child; answers what went wrong with the end of its log, or nothing.
std::optional<std::string> visitInChild(const std::string& saveText)
{
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        dup2(report[1], STDOUT_FILENO);
        dup2(report[1], STDERR_FILENO);
        alarm(kPatienceSeconds);
        const std::string problem = Visit().run(saveText);
        if (!problem.empty())
            (void)!write(report[1], problem.data(), problem.size());
        std::_Exit(problem.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(report[1]);
    std::string log;
    char buffer[4096];
    for (ssize_t read; (read = ::read(report[0], buffer, sizeof buffer)) > 0;)
        log.append(buffer, static_cast<size_t>(read));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        return std::nullopt;
    constexpr size_t kLogEnd = 2000;
    const std::string end = log.substr(log.size() - std::min(log.size(), kLogEnd));
    if (WIFSIGNALED(status))
        return fmt::format("{}\n{}", WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status)), end);
    return end;
}

std::vector<std::string> topKeys()
{
    const Record save = lateSave();
    return save ? save.keys() : std::vector<std::string>{};
}

class MutatedSave : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(MutatedSave, StartsAndOpensEveryMainScreen)
{
    // Each case starts from a fresh copy, and changes one place of it.
    const auto placesOf = [&](Record& save) {
        std::vector<Place> places;
        collect(
            GetParam(), Value(save.get(GetParam())),
            [&](const std::optional<std::string>& v) {
                if (v)
                    save.set(GetParam(), json::parseValue(*v));
                else
                    save.remove(GetParam());
            },
            places);
        return places;
    };
    Record counting = lateSave();
    ASSERT_TRUE(counting);
    const size_t count = placesOf(counting).size();

    for (size_t index = 0; index < count; ++index) {
        for (const Mutation& mutation : kMutations) {
            Record save = lateSave();
            const std::vector<Place> places = placesOf(save);
            const Place& place = places[index];
            place.replace(mutation.replacement(place.value));
            const std::optional<std::string> problem = visitInChild(json::print(save.dictionary()));
            EXPECT_EQ(problem, std::nullopt) << place.path << " " << mutation.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LateSave, MutatedSave, testing::ValuesIn(topKeys()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
