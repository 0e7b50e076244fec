/*
 * Checks the collection events and the tasks of the activity tables. Each event of the main and
 * the extra table must pair its goals with rewards that exist. Tasks are checked twice: one by one
 * for their text, then by difficulty for whether the game has enough to choose from.
 */
#include "tools/pack/tables/Checks.h"

namespace pack {
namespace {
constexpr int kFarmCoins = -3;
constexpr int kTaskKinds = 14;
constexpr int kTasksOpenLevel = 4;
// Three tasks are on offer, and the one being replaced still blocks its own category.
constexpr size_t kFewestCategories = 4;

void checkCollection(const DesignTables& tables, const Record& event)
{
    const std::vector<int64_t> goals = event.numbers("CollectNum");
    const auto rewards = event.numberLists("RewardNum");
    // The order of the tests matters, as front() needs an element.
    event.require(!goals.empty() && std::ranges::is_sorted(goals) && goals.front() > 0, "CollectNum must rise from 1");
    event.require(rewards.size() == goals.size(), "each CollectNum needs its RewardNum");
    for (const std::vector<int64_t>& reward : rewards) {
        event.require(reward.size() == 2, "a reward is written {{type,amount}}");
        // A reward's first number is a currency from -3 to -1 or else the FID of a product. The
        // size was tested above, so reading it is within bounds.
        const bool isCurrency = reward[0] >= kFarmCoins && reward[0] < 0;
        event.require(isCurrency || tables.at("product_v2").find("FID", reward[0]),
                      "RewardNum {} is neither a currency nor in product_v2", reward[0]);
    }
}

void checkCollections(const DesignTables& tables)
{
    const DesignTable& main = tables.at("farm_activity_v2");
    for (const Record& event : main.rows)
        checkCollection(tables, event);
    // An extra event passes the same check and may not use a FarmObjectType that a main event has.
    for (const Record& event : tables.at("farm_activity_extra").rows) {
        checkCollection(tables, event);
        event.require(!main.find("FarmObjectType", event.number("FarmObjectType")),
                      "this stand belongs to the main event");
    }
}

void checkTasks(const DesignTable& tasks)
{
    for (const Record& task : tasks.rows) {
        // The text is a format for the goal and, where there is one, the bet.
        const std::string& text = task.text("objectiveStr");
        // An addedConditionValue of -1 means there is no second value to print, so one %s is
        // expected instead of two.
        const int expected = task.number("addedConditionValue") == -1 ? 1 : 2;
        int placeholders = 0;
        for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 1))
            ++placeholders;
        // Counting every '%' as well refuses other placeholders and literal percent signs: "Win %s
        // with 50% off" has one %s but two '%'.
        task.require(placeholders == expected && std::ranges::count(text, '%') == expected,
                     "objectiveStr needs exactly {} %s", expected);
    }
    for (const char* difficulty : {"1", "2", "3"}) {
        // Sets are used because several tasks may share a type or category, and what counts is how
        // many different ones there are.
        std::set<int64_t> kinds;
        std::set<int64_t> openCategories;
        for (const Record* task : tasks.select("difficulty", difficulty)) {
            kinds.insert(task->number("type"));
            // Every task adds its type, whatever its level, but its category counts only if it is
            // open by level 4.
            if (task->number("openLevel") <= kTasksOpenLevel)
                openCategories.insert(task->number("category"));
        }
        // Types are numbered from 0, so each difficulty needs all of 0 to 13.
        for (int kind = 0; kind < kTaskKinds; ++kind) {
            if (!kinds.contains(kind))
                fail(tasks.where, "the game needs a row with type {} and difficulty {}", kind, difficulty);
        }
        if (openCategories.size() < kFewestCategories)
            fail(tasks.where, "difficulty {} needs {} categories at level {}", difficulty, kFewestCategories,
                 kTasksOpenLevel);
    }
}
} // namespace

void checkEvents(const DesignTables& tables)
{
    checkCollections(tables);
    checkTasks(tables.at("activitytask"));
}

} // namespace pack
