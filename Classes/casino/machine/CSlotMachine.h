#pragma once

#include "casino/machine/CPayoutGear.h"
#include "casino/machine/SlotCells.h"
#include "core/Record.h"

#include <map>
#include <optional>
#include <span>

/// The "Type" of a machine's row.
enum tSlotMachineType : int { kMachineNormal = 1, kMachineCascading = 2, kMachineFireAndIce = 3 };

/// The results that the tutorial scripts, by what each one shows.
enum _tGameGuideCellsType : int {
    kGuideCellsBigWin,
    kGuideCellsProduct,
    kGuideCellsTool,
    kGuideCellsFirstHeart,
    kGuideCellsSecondHeart,
    kGuideCellsBonusGame,
};

/// The machine being played: its lines, pay tables and reels, and its entry in the save. It knows what the reels show
/// and what a run pays; the screens move the reels and hand out the winnings.
class CSlotMachine : public engine::Object {
public:
    /// So many hearts start the free spins.
    static constexpr int kFullHearts = 5;

    explicit CSlotMachine(int fid);

    /// A machine with a row of the pay table other than its own.
    CSlotMachine(int fid, const Record& payout);

    void setSaveData(Record save);

    int getFID() const { return m_fid; }
    int getMachineType() const { return m_type; }
    void setMachineType(int type) { m_type = type; }
    int getProductFID() const;
    const std::string& getFlyProductImgName() const { return m_flyImageName; }

    /// 0 when it has no bonus game.
    int getSmallGameType() const;
    static constexpr int getPaytablePageNum() { return 5; }

    // Lines and pay tables

    int getRowNum() const { return RowNum; }
    int getColNum() const { return ColNum; }
    int getLineNum() const { return LineNum; }
    int getLineRowIndexWihtType(int line, int column) const;

    /// The shortest run of a symbol that pays; 0 when none does.
    int getRwardCellNumWithType(int type) const;

    /// In line bets.
    int getRewarWithCellType(int type, int run, bool free) const;

    // The reels. Each has a position on its strip, and a target at which it will stop.

    void setCurrentPayoutGearWithBetType(int betType, bool free);
    void setCurrentPayoutGearWithName(std::string_view id);

    /// The payout chooser has no say: every stop is equally likely.
    void setCurrentPayoutGearWithConfigValue(int /*code*/) {}
    const CPayoutGear& getCurrentPayoutGear() const { return *m_gear; }

    /// Draws the targets.
    void randomSetRowIconIndex();
    void rsetRowCellIndex();

    /// Moves a reel on by one symbol; 1 when that brought it round to its start, else 0.
    int spinGapWithCol(int column);
    bool checkToTarget(int column) const;
    void setToTargetWithCol(int column);

    /// Rows above and below the window are read from the strip.
    int getCellTypeWithCol(int row, int column) const;
    SlotWindow getWindow() const;

    /// Keeps these symbols in the window until the next spin, so that a screen rebuilt after a bonus game shows them.
    void saveCurrentCells(SlotWindow window) { m_savedCells = std::move(window); }
    const std::optional<SlotWindow>& getSaveCells() const { return m_savedCells; }
    void resetSaveCells() { m_savedCells.reset(); }

    /// 0 outside the script.
    int getGameGuideCellType(_tGameGuideCellsType spin, int row, int column) const;

    // The bet

    /// Also loads that bet's product counts and selects the strips.
    void setBetType(int betType, bool free);
    int getBetType();

    // What a product symbol gives at the current bet

    void resetBinData() { loadBins(getBetType()); }
    int getBonusProductNum() const;
    int getMinBonusProductNum();
    int getMaxBonusProductNum();

    // Hearts. Each remembers the bet at which it was won.

    static constexpr std::string_view getFreeHeartKeyWithCurrentBet() { return "freeHeartNum"; }
    int getFreeHeartNum() const { return m_save.getInt(getFreeHeartKeyWithCurrentBet()); }
    void addFreeHeart(int hearts);
    void resetFreeHeart() { setHearts(0, 0); }
    void setFullFreeHeart() { setHearts(kFullHearts, 0); }
    bool canUseFree() const { return getFreeHeartNum() >= kFullHearts; }

    /// The mean line bet of the five hearts.
    int getFreeSpinBetAvgValue() const;

    // Free spins

    /// The line bet at which they are played; the player's own until one is set.
    int getFreeSpinBet() const;
    void setFreeSpinBet(int lineBet) { m_save.setInt("freeBet", lineBet); }

    int getFreeSpinNum() const { return m_save.getInt("freeSpinNum"); }
    bool hasFreeSpin() const { return getFreeSpinNum() > 0; }
    void resetFreeSpinNum() { m_save.setInt("freeSpinNum", 0); }

    /// Ignored when it would leave fewer than none.
    void addFreeSpinNum(int delta);

    /// What the running free spins have won and not yet paid. It stays with the machine, so that leaving or
    /// restarting keeps it, until the free spins end.
    int64_t getFreeSpinWin() const { return m_save.getInt64("freeSpinWin"); }
    void addFreeSpinWin(int64_t win) { m_save.addInt("freeSpinWin", win); }
    void resetFreeSpinWin() { m_save.remove("freeSpinWin"); }

    // Counters

    /// Counts a spin for the machine and the player, and saves now and then.
    void addSpinNum();
    int getSpinNum() const { return m_spins; }

    /// The spins since the mark; `reset` moves the mark up.
    int getCurrentSpinNum(bool reset);
    void resetStartSpinNum() { m_spinMark = m_save.getInt("spinnum"); }

    int getProductNum() const { return m_save.getInt("productNum"); }
    void addProduct(int count) { m_save.addInt("productNum", count); }
    void resetProduct() { m_save.setInt("productNum", 0); }
    bool canGainProduct() const;

    // The fire-and-ice machine

    int getSpinProgress() const { return m_save.getInt("spinprogress"); }
    void setSpinProgress(int position) { m_save.setInt("spinprogress", position); }
    std::string getSpinProgressTypes() const { return m_save.getString("spinprogresstypes"); }
    void setSpinProgressTypes(std::string_view types) { m_save.setString("spinprogresstypes", types); }

    /// The chips that so many diamond points win at the player's bet.
    int64_t getSpecialCellRewardForCount(int count) const;

    /// The same for a window. A paying one is also counted in `histogram`, whose first entry is for four points.
    int64_t calculateSpecialCellRewards(const SlotWindow& window, std::span<int> histogram = {}) const;

    // Hooks of the developers' tools

    void addMusic() {}
    void testWithPayout() {}
    int getTestReward() const { return 0; }
    int getBonusSpinType() const { return 0; }

private:
    using Numbers = std::vector<std::vector<int>>;

    struct Reel {
        int position = 0;
        int target = 0;
    };

    struct ProductBin {
        int count;
        int cumulativeWeight;
    };

    void initLines(const Record& payout);
    void initPayTables(const Record& payout);
    void initGears(const Record& payout);
    void initGameGuideCellTypes();
    bool hasReel(int column) const { return column >= 0 && column < ColNum; }
    void loadBins(int betType);
    void setHearts(int hearts, int packedBetTypes);

    int m_fid;
    int m_type = kMachineNormal;
    std::string m_flyImageName;

    int RowNum;
    int ColNum;
    int LineNum = 0;
    Numbers m_lines;    ///< For each line, its row in each column.
    Numbers m_basePays; ///< For each symbol, its shortest paying run and then the pay of each run from one cell up.
    Numbers m_freePays;
    std::vector<Numbers> m_guideSpins;

    std::map<std::string, CPayoutGear, std::less<>> m_gears;
    const CPayoutGear* m_gear = nullptr;
    std::vector<Reel> m_reels;
    std::optional<SlotWindow> m_savedCells;
    std::vector<ProductBin> m_bins;

    Record m_save;
    int m_spins = 0;
    int m_spinMark = 0;
};
