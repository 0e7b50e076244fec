/*
 * Gathers all design tables in memory, checks them together and then writes them. Tables written
 * by hand are read first, since the calendars and the slot plans build on them. The checks run
 * before the texts are merged, and the first write comes only after the last step that can find a
 * fault in the tables or the save. addTableJobs registers all this as one job.
 */
#include "tools/pack/tables/TableCompiler.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/tables/Calendar.h"
#include "tools/pack/tables/Checks.h"
#include "tools/pack/tables/Curve.h"
#include "tools/pack/tables/SlotPlans.h"
#include "tools/pack/tables/Texts.h"

#include <cjson/cJSON.h>

namespace pack {
namespace {
// Together with the last year this sets which years the calendar plans are expanded for.
constexpr int kFirstEventYear = 2026;
// The game keeps times in 32 bits, which run out in January 2038.
constexpr int kLastEventYear = 2037;
constexpr const char* kTemplateSave = "data/save.data";

// Tables read just as they are. Those made wholly from plans, such as exp or game_v3, do not
// belong here; farm_activity_v2 does, because its written rows are joined with a calendar.
constexpr std::array kWrittenTables = {"activitytask",
                                       "dailylogin",
                                       "farm_activity_v2",
                                       "farmobject",
                                       "flyactivity_v2",
                                       "gameguide",
                                       "iaplottery_activity",
                                       "iaplottery_activity_game",
                                       "iapwheel",
                                       "machine",
                                       "machining_v2",
                                       "minigame_guesswhereis_2",
                                       "open_machine",
                                       "open_machine_ville",
                                       "product_v2",
                                       "task_data",
                                       "task_data_v2",
                                       "vip",
                                       "warehouse"};

DesignTable readPlan(Job& job, std::string_view name)
{
    return DesignTable::from(job.table(fmt::format("data/plans/{}.csv", name)));
}

DesignTables readTables(Job& job)
{
    DesignTables tables;
    for (const char* name : kWrittenTables)
        tables[name] = DesignTable::from(job.table(fmt::format("data/{}.csv", name)));

    for (const char* name : {"exp", "order_v2"})
        tables[name] = expandCurve(readPlan(job, name));

    // Only farm_activity_v2 has written rows by now. For the other two, tables[name] creates an
    // empty table, and the insertion adds nothing.
    for (const char* name : {"farm_activity_v2", "farm_activity_extra", "friends_activity"}) {
        DesignTable calendar = expandCalendar(readPlan(job, name), kFirstEventYear, kLastEventYear);
        // The first open row wins, so an event with dates of its own goes before the calendar.
        calendar.rows.insert(calendar.rows.begin(), tables[name].rows.begin(), tables[name].rows.end());
        tables[name] = std::move(calendar);
    }

    // SlotPlans keeps a reference to the machine table, so that entry must stay in place while the
    // three tables below are added.
    const SlotPlans slots{tables.at("machine"),         readPlan(job, "slots"), readPlan(job, "reels"),
                          readPlan(job, "lines"),       readPlan(job, "pays"),  readPlan(job, "bets"),
                          readPlan(job, "achievements")};
    tables["machine_pay_v2"] = slots.payoutTable();
    tables["game_v3"] = slots.betTable();
    tables["achievement"] = slots.achievementTable();
    return tables;
}

/// The game has no defaults for these.
void checkTemplateSave(const std::string& text)
{
    const char* end = text.data();
    const std::unique_ptr<cJSON, void (*)(cJSON*)> save(cJSON_ParseWithOpts(text.c_str(), &end, true), cJSON_Delete);
    if (!save)
        fail({kTemplateSave, static_cast<int>(std::count(text.data(), end, '\n')) + 1}, "this is not JSON");

    // Only the presence of these is checked, not their type or value.
    for (const char* key : {"machineData", "achievementData", "freebonustime", "exp", "minbettype"}) {
        if (!cJSON_GetObjectItemCaseSensitive(save.get(), key))
            fail({kTemplateSave, 1}, "{} is missing", key);
    }
    // cJSON returns null when asked for an item of null, so a save without warehouseData ends up
    // here too.
    if (!cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(save.get(), "warehouseData"), "level"))
        fail({kTemplateSave, 1}, "warehouseData needs a level");
}

void compileTables(Job& job)
{
    DesignTables tables = readTables(job);
    // checkSchema goes first, so the later checks work on tables whose columns, keys and
    // references it has been through.
    for (const auto check : {checkSchema, checkCasino, checkFarm, checkTutorial, checkEvents})
        check(tables);
    checkTemplateSave(job.read(kTemplateSave));

    std::vector<DesignTable> features;
    for (const std::string& path : job.list("data/localized", ".csv"))
        features.push_back(DesignTable::from(job.table(path)));
    // Added after the checks, which therefore do not see it, but before the loop that writes each
    // table.
    tables["localized"] = mergeTexts(features, tables);

    for (const auto& [name, table] : tables) {
        // Both files come from the same text, so they cannot differ in content.
        const std::string csv = table.toCsv();
        job.write(fmt::format("data/{}.csv", name), csv);
        job.write(fmt::format("data/{}.cnf", name), deflated(csv));
    }
    // The save is passed on as it was read; parsing served only to check it.
    job.write(kTemplateSave, job.read(kTemplateSave));
}
} // namespace

void addTableJobs(Packer& packer)
{
    // Content without a data folder gets no job, as compileTables could not read its tables.
    if (!packer.content().list("data", "").empty())
        packer.add("data", compileTables);
}

} // namespace pack
