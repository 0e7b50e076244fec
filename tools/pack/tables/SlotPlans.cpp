/*
 * Expands short plans into the payout, bet and achievement tables of all slot machines. Each
 * public method walks the slots and combines each with the plan rows that belong to it: its sets
 * of lines and pays, its reels, the shared bets, or the achievements meant for its type. The type
 * comes from the machine table, found by FID, and decides which symbols may appear and how long
 * the pay table is. Bets, achievements and the seeds of the strips are numbered from the machine's
 * FID times 100, so the numbers follow from the plans alone.
 */
#include "tools/pack/tables/SlotPlans.h"

#include "tools/pack/tables/ReelStrip.h"

namespace pack {
namespace {
constexpr int kReels = 5;
// payTable writes this number into each paying entry, but spells out its two zeros and the columns
// for 3, 4 and 5, so those must change along with it.
constexpr int kShortestRun = 3;
constexpr int kMostOfASymbol = 1000;
// The block of ids that each machine owns. Machine 7 numbers its bets from 701, so a 101st bet
// would get 801, the first id of machine 8.
constexpr int kIdsPerMachine = 100;
constexpr int kCascading = 2;
constexpr int kWithDiamonds = 3;
constexpr int kChipsWonAchievement = 1;

// The index is the symbol's number and the text its column in the reels plan, so the order must
// match kWild, kBonus and the other symbol constants. Index 0 is no symbol, and symbolCounts
// starts at 1.
constexpr std::array<std::string_view, kSymbolLimit> kSymbolColumns = {
    "",     "S1",    "S2",   "S3",   "S4",   "S5",      "S6",       "S7",       "S8",
    "Wild", "Bonus", "Tool", "Free", "Game", "Product", "Diamond1", "Diamond2", "Diamond3"};

// Puts # between lists whose own entries are separated by commas, as in 0,1,2#1,1,1.
std::string joined(const std::vector<std::string>& lists) { return fmt::format("{}", fmt::join(lists, "#")); }

// The result refers to a row inside plans.machines and is valid only as long as that table is left
// alone.
const Record& machineOf(const SlotPlans& plans, const Record& slot)
{
    const Record* machine = plans.machines.find("FID", slot.number("FID"));
    slot.require(machine != nullptr, "FID {} is not in machine", slot.number("FID"));
    return *machine;
}

/// The rows of the set that the slot's column names.
std::vector<const Record*> setOf(const Record& slot, std::string_view column, const DesignTable& sets)
{
    std::vector<const Record*> rows = sets.select("Set", slot.text(column));
    // A misspelled set name selects nothing; without this check the machine would quietly get no
    // lines or no pays.
    slot.require(!rows.empty(), "{} {} is not in {}", column, slot.text(column), sets.where.file);
    return rows;
}

// Gives one text per line, with the row that the line crosses on each reel, such as 1,0,0,0,1.
std::vector<std::string> payLines(const SlotPlans& plans, const Record& slot)
{
    std::vector<std::string> lines;
    for (const Record* line : setOf(slot, "Lines", plans.lines)) {
        std::vector<int64_t> rows;
        for (int reel = 1; reel <= kReels; ++reel) {
            rows.push_back(line->number(fmt::format("Reel{}", reel)));
            // Rows count from 0, so a window of 3 rows allows 0 to 2. The message names the
            // machine because slots with windows of different heights may share a set of lines.
            line->require(rows.back() >= 0 && rows.back() < slot.number("Rows"),
                          "the line leaves the window of machine {}", slot.number("FID"));
        }
        lines.push_back(fmt::format("{}", fmt::join(rows, ",")));
    }
    return lines;
}

/// For each symbol the shortest run that pays, then the pay of a run of one to five.
std::string payTable(const SlotPlans& plans, const Record& slot, const std::string& spins)
{
    const bool diamonds = machineOf(plans, slot).number("Type") == kWithDiamonds;
    // Each symbol starts as one that never pays, including the unused index 0, so that the
    // position in the list is the symbol's number. Only a machine with diamonds gets entries for
    // them.
    std::vector<std::string> symbols(diamonds ? kSymbolLimit : kDiamond1, "0,0,0,0,0,0");
    for (const Record* pay : setOf(slot, "Pays", plans.pays)) {
        const int64_t symbol = pay->number("Symbol");
        // Also keeps the index below within the vector.
        pay->require(symbol >= 1 && symbol <= kWild, "only the symbols 1 to 9 pay on a line");
        // spins is the start of a column name, Paid or Free. Pays of 5, 20 and 100 give
        // 3,0,0,5,20,100: runs of one and two pay nothing.
        symbols[symbol] = fmt::format("{},0,0,{},{},{}", kShortestRun, pay->number(spins + "3"),
                                      pay->number(spins + "4"), pay->number(spins + "5"));
    }
    return joined(symbols);
}

/// The screens look for each special symbol on certain reels only.
bool countsOn(int symbol, int64_t reel, int64_t machineType)
{
    if (symbol <= kWild)
        return true;
    // Diamonds and machines of type 3 belong together both ways: no other type may have diamonds,
    // and type 3 may have no other special symbol.
    if (symbol >= kDiamond1 || machineType == kWithDiamonds)
        return symbol >= kDiamond1 && machineType == kWithDiamonds;
    if (symbol == kBonus)
        return reel == 2 || reel == 3;
    // A product counts on each reel, the special symbols still left only on the fourth.
    return symbol == kProduct || reel == 4;
}

SymbolCounts symbolCounts(const Record& reel, int64_t machineType)
{
    // Starts at zero throughout. Index 0 is never set, which lets the comparison below recognise
    // an empty reel.
    SymbolCounts counts{};
    for (int symbol = 1; symbol < kSymbolLimit; ++symbol) {
        const std::string_view name = kSymbolColumns[symbol];
        counts[symbol] = reel.number(name);
        reel.require(counts[symbol] >= 0 && counts[symbol] <= kMostOfASymbol, "{} is out of range", name);
        // A count of 0 is fine on any reel; only a symbol that is really there must be of use.
        reel.require(counts[symbol] == 0 || countsOn(symbol, reel.number("Reel"), machineType),
                     "{} does nothing on this reel", name);
    }
    reel.require(counts != SymbolCounts{}, "the reel is empty");
    // Every win bursts a cell of the first reel and a product never bursts, so products fill it within three laps.
    reel.require(machineType != kCascading || reel.number("Reel") != 1 || counts[kProduct] > 0,
                 "without a Product on the first reel a cascade could run for ever");
    return counts;
}

std::string strips(const SlotPlans& plans, const Record& slot, std::string_view spins)
{
    const int64_t machineType = machineOf(plans, slot).number("Type");
    // A seed fixed by the plan instead of a random one. Machine 7 uses 701 to 705 for its paid
    // reels and 711 to 715 for its free ones, so no two reels share a seed.
    const int64_t seed = slot.number("FID") * kIdsPerMachine + (spins == "free" ? 10 : 0);
    std::vector<std::string> strips;
    for (const Record* reel : plans.reels.select("Machine", slot.text("FID"))) {
        if (reel->text("Spins") != spins)
            continue;
        const int64_t number = reel->number("Reel");
        // The strips are joined in the order of the rows, so the reels of one kind of spin must be
        // listed as 1, 2, 3 and so on.
        reel->require(number == std::ssize(strips) + 1, "Reel {} was expected here", strips.size() + 1);
        const auto strip = layReelStrip(symbolCounts(*reel, machineType), slot.number("Stack"), seed + number);
        strips.push_back(fmt::format("{}", fmt::join(strip, ",")));
    }
    // Catches a reel too few, and also a sixth one, which would pass the check of the order.
    slot.require(strips.size() == kReels, "{} has {} {} reels for this machine, not {}", plans.reels.where.file,
                 strips.size(), spins, kReels);
    return joined(strips);
}

// Changes the columns for one to three stars in place, so it must be given the new row and not the
// plan.
void scaleStars(Record& achievement, std::string_view stem, int64_t scale)
{
    for (const int star : {1, 2, 3}) {
        const std::string column = fmt::format("{}{}", stem, star);
        achievement.set(column, achievement.number(column) * scale);
    }
}
} // namespace

DesignTable SlotPlans::payoutTable() const
{
    DesignTable table{
        slots.where,
        {"FID", "RowNum", "ColNum", "LineNum", "LineData", "BaseReward", "FreeReward", "BasePay", "FreePay"}};
    for (const Record& slot : slots.rows) {
        // Checked before strips hands the value to layReelStrip.
        slot.require(slot.number("Stack") > 0, "Stack must be above 0");
        const std::vector<std::string> slotLines = payLines(*this, slot);
        // The copy brings along the FID and the place in the source. The reference holds until the
        // next row is added, which happens only in the next turn of the loop.
        Record& row = table.rows.emplace_back(slot);
        row.set("RowNum", slot.number("Rows"));
        row.set("ColNum", kReels);
        row.set("LineNum", slotLines.size());
        row.set("LineData", joined(slotLines));
        row.set("BaseReward", payTable(*this, slot, "Paid"));
        row.set("FreeReward", payTable(*this, slot, "Free"));
        // The case matters: Paid above begins a column name, while paid here is compared with the
        // Spins column.
        row.set("BasePay", strips(*this, slot, "paid"));
        row.set("FreePay", strips(*this, slot, "free"));
    }
    return table;
}

DesignTable SlotPlans::betTable() const
{
    DesignTable table{bets.where, bets.columns};
    table.columns.insert(table.columns.begin(), "FID");
    for (const Record& slot : slots.rows) {
        // Raised before each use, so the first bet of machine 7 gets 701.
        int64_t id = slot.number("FID") * kIdsPerMachine;
        for (const Record& bet : bets.rows)
            table.rows.emplace_back(bet).set("FID", ++id);
    }
    return table;
}

DesignTable SlotPlans::achievementTable() const
{
    DesignTable table{achievements.where, {"FID", "MachineFID"}};
    // MachineTypes only selects the machines and is left out of the result.
    std::ranges::remove_copy(achievements.columns, std::back_inserter(table.columns), "MachineTypes");
    for (const Record& slot : slots.rows) {
        const Record& machine = machineOf(*this, slot);
        for (const Record& plan : achievements.rows) {
            if (std::ranges::count(plan.numbers("MachineTypes"), machine.number("Type")) == 0)
                continue;
            Record& row = table.rows.emplace_back(plan);
            // The plan's Id is the offset within the machine's block: Id 12 on machine 7 becomes
            // 712.
            row.set("FID", slot.number("FID") * kIdsPerMachine + plan.number("Id"));
            row.set("MachineFID", slot.number("FID"));
            // The word product in a plan stands for whatever this machine produces.
            if (plan.text("SubType") == "product")
                row.set("SubType", machine.number("GenProduct"));
            // Coin rewards are scaled for each achievement, the goals only where they count chips
            // won.
            scaleStars(row, "RewardCoins", slot.number("AchievementScale"));
            if (plan.number("Type") == kChipsWonAchievement)
                scaleStars(row, "FindNum", slot.number("AchievementScale"));
        }
    }
    return table;
}

} // namespace pack
