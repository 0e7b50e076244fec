/*
 * Checks each slot machine against the tables that list it, pay for it, set its bets and reward
 * its players, and then checks the hen game once. checkCasino pairs a machine with its payout row
 * and hands both down. The first rule that does not hold ends the run through fail(), at the row
 * or table concerned.
 */
#include "tools/pack/tables/Checks.h"
#include "tools/pack/tables/ReelStrip.h"

namespace pack {
namespace {
constexpr int kDiamondMachine = 17;
constexpr int kIdsPerMachine = 100;
constexpr int kChipsPerBet = 100;
// Rich players start on the seventh bet; the diamond machine's meter knows eight.
constexpr int kFewestBets = 7;
constexpr int kMostBets = 8;
constexpr int kMostDiamonds = 15;
constexpr size_t kAchievementsForThreeStars = 10;

// Looks at the BasePay reels alone, so a symbol that shows up just in FreePay does not count.
bool isOnStrips(const Record& payout, int64_t symbol)
{
    return std::ranges::any_of(payout.numberLists("BasePay"),
                               [&](const auto& strip) { return std::ranges::count(strip, symbol) > 0; });
}

// Tries every stop of one reel and gives the largest sum of diamonds that `rows` neighbouring
// cells can show.
int64_t mostDiamondsInWindow(const std::vector<int64_t>& strip, int64_t rows)
{
    int64_t most = 0;
    for (size_t stop = 0; stop < strip.size(); ++stop) {
        int64_t diamonds = 0;
        // The window wraps past the end of the strip, as a reel is a ring. The three diamond
        // symbols count 1, 2 and 3, for example 17 - 15 + 1 = 3, and lower symbols are clamped to
        // 0.
        for (int64_t row = 0; row < rows; ++row)
            diamonds += std::max<int64_t>(strip[(stop + row) % strip.size()] - kDiamond1 + 1, 0);
        most = std::max(most, diamonds);
    }
    return most;
}

void checkListing(const DesignTables& tables, const Record& machine)
{
    const char* lobby = machine.text("BelongedFarmMapType") == "ville" ? "open_machine_ville" : "open_machine";
    machine.require(tables.at(lobby).find("FID", machine.number("FID")), "the machine is not in {}", lobby);
    // find() gives the first row with that level, so comparing addresses tells whether this
    // machine is the first. Negative levels may be shared.
    machine.require(tables.at("machine").find("UnlockLevel", machine.number("UnlockLevel")) == &machine ||
                        machine.number("UnlockLevel") < 0,
                    "only the first machine of a level is announced");
    machine.require(!machine.number("Remote") || !machine.text("RemoteFileID").empty(), "Remote needs a RemoteFileID");
}

void checkWindow(const Record& machine, const Record& payout)
{
    const bool diamonds = machine.number("FID") == kDiamondMachine;
    // Comparing the two truths ties them both ways: the diamond machine must have Type 3, and a
    // machine with Type 3 must be the diamond machine.
    machine.require(diamonds == (machine.number("Type") == 3), "Type 3 is machine {}, and no other", kDiamondMachine);
    const int rows = diamonds ? 4 : 3;
    const int mostLines = diamonds ? 50 : 30;
    payout.require(payout.number("RowNum") == rows && payout.number("LineNum") <= mostLines,
                   "this machine's screen has {} rows and at most {} lines", rows, mostLines);
    machine.require(isOnStrips(payout, kProduct) == (machine.number("GenProduct") > 0),
                    "a GenProduct and a Product on the reels need each other");

    // The best window of each reel is added up, which assumes that all reels can stop at their
    // best at the same time. That makes the sum an upper bound for the whole screen.
    for (const char* spins : {"BasePay", "FreePay"}) {
        int64_t most = 0;
        for (const auto& strip : payout.numberLists(spins))
            most += mostDiamondsInWindow(strip, rows);
        payout.require(most <= kMostDiamonds, "the reels can show {} diamonds, but more than {} pay nothing", most,
                       kMostDiamonds);
    }
}

void checkBets(const DesignTable& bets, const Record& payout)
{
    int count = 0;
    const Record* previous = nullptr;
    // Bets are numbered from the payout's FID: 17 has the rows 1701, 1702 and so on. The count
    // ends at the first number that is absent.
    while (const Record* bet = bets.find("FID", payout.number("FID") * kIdsPerMachine + count + 1)) {
        bet->require(!previous || (bet->number("Bet") > previous->number("Bet") &&
                                   bet->number("Level") >= previous->number("Level")),
                     "Bet and Level must rise from row to row");
        // Dividing the limit avoids a product that could itself overflow. With 50 lines,
        // 2147483647 / 100 / 50 allows a Bet of up to 429496.
        bet->require(bet->number("Bet") <= INT32_MAX / kChipsPerBet / payout.number("LineNum"),
                     "the total bet does not fit 32 bits");
        bet->require(bets.find("Bet", bet->number("MinBet")), "MinBet must be some row's Bet");
        const std::vector<int64_t> weights = bet->numbers("Weight");
        // The test for an empty list must come first, because min() of an empty range is
        // undefined.
        bet->require(!weights.empty() && weights.size() == bet->numbers("Bin").size() && std::ranges::min(weights) > 0,
                     "each Bin needs a Weight above 0");
        previous = bet;
        ++count;
    }
    if (count < kFewestBets || count > kMostBets)
        fail(bets.where, "there must be {} or {} bets", kFewestBets, kMostBets);
}

void checkAchievements(const DesignTable& achievements, const Record& machine, const Record& payout)
{
    const std::vector<const Record*> rows = achievements.select("MachineFID", machine.text("FID"));
    if (rows.size() < kAchievementsForThreeStars)
        fail(achievements.where, "machine {} needs {} achievements", machine.text("FID"), kAchievementsForThreeStars);

    for (const Record* row : rows) {
        const int64_t type = row->number("Type");
        const int64_t subType = row->number("SubType");
        // Types 2 and 5 to 7 name a symbol in SubType, which must be on the reels. Type 3 names
        // the product of the machine, and the other types must leave SubType at 0.
        const bool countsSymbol = type == 2 || (type >= 5 && type <= 7);
        const bool countsProduct = type == 3;
        row->require(countsSymbol ? isOnStrips(payout, subType)
                                  : subType == (countsProduct ? machine.number("GenProduct") : 0),
                     "SubType {} never comes up on machine {}", subType, machine.text("FID"));
    }
}

void checkHenGame(const DesignTable& table)
{
    for (const Record& row : table.rows)
        row.require(row.numbers("RewardCoins").size() == 3, "RewardCoins needs a value for each of the three hens");
    for (const int level : {1, 2, 3}) {
        if (!table.find("GameLevel", level))
            fail(table.where, "the game needs a row with GameLevel {}", level);
    }
}
} // namespace

void checkCasino(const DesignTables& tables)
{
    for (const Record& machine : tables.at("machine").rows) {
        // find() gives null without a match, so every machine needs its row in machine_pay_v2
        // before this runs.
        const Record& payout = *tables.at("machine_pay_v2").find("FID", machine.number("FID"));
        checkListing(tables, machine);
        checkWindow(machine, payout);
        checkBets(tables.at("game_v3"), payout);
        checkAchievements(tables.at("achievement"), machine, payout);
    }
    checkHenGame(tables.at("minigame_guesswhereis_2"));
}

} // namespace pack
