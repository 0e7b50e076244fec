#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// What a plot of the watering game holds.
enum EGoodsType : int { kGoodsSeed = 0, kGoodsMultiplier = 1 };

struct WateringGoodsInfo {
    EGoodsType type = kGoodsSeed;
    int score = 0; ///< A seed's points, or the multiplier.
    bool operator==(const WateringGoodsInfo&) const = default;
};

/// The rules of the watering game. What a tap uncovers is not fixed to the plot: the k-th tap uncovers the k-th entry
/// of a list shuffled when the game starts. Seeds add their points; the one multiplier multiplies the sum and ends the
/// game.
class CWateringLogic {
public:
    static constexpr int kPlotCount = 8;
    static constexpr int kSeedCount = kPlotCount - 1;
    using List = std::array<WateringGoodsInfo, kPlotCount>;

    /// Draws a row of seed values and a multiplier, and shuffles them.
    CWateringLogic();
    /// A game with this list, in tap order.
    explicit CWateringLogic(const List& list);

    /// The process-wide instance, which only the developers' estimate uses.
    static CWateringLogic* config();

    /// The seed values of a row, in points, and the chance of each row.
    static std::array<int, kSeedCount> seedScoresOfRow(int row);
    static int drawSeedRow();
    static int drawMultiplier();

    /// Uncovers the plot: nothing for a plot outside the field, one tapped before, or once the game is over.
    std::optional<WateringGoodsInfo> setClickEvent(int plot);

    /// After the game: each plot not tapped, in plot order, with the entry that it would have shown.
    std::vector<std::pair<int, WateringGoodsInfo>> revealLeftPlots();

    bool judgeCertainGridIsClicked(int plot) const;
    bool judgeCertainGrid_IsClicked(int plot) const { return judgeCertainGridIsClicked(plot); }
    bool IsGameOver() const { return m_multipliers > 0; }
    int getTotalScore() const { return m_total; }
    int getTapCount() const { return m_taps; }
    const List& getList() const { return m_list; }

    /// The mean of so many drawn games, in seed values rather than points.
    double caculateAverageValue(int trials) const;

private:
    void generateRandomGoodsInfoArr();
    void setScore_GoodsInfo();
    void changeGoodsInfoPosition(int first, int second) { std::swap(m_list[first], m_list[second]); }

    int m_taps = 0;
    std::array<int, kPlotCount> m_tapped{};
    List m_list{};
    int m_total = 0;
    int m_multipliers = 0;
    int m_seeds = 0;
};
