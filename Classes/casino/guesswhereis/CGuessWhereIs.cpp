/*
 * Runs the bonus game as a chain of timed steps: a tap starts a level, the hens get values and
 * fly, fifteen swaps follow, then a pick reveals the values. A pick with a reward below the last
 * level leads back to a new deal; otherwise the result layer opens. m_state decides which touches
 * count, so it changes before the animation that it guards. The value list outlives a level, while
 * the cells are built anew for each one.
 */
#include "casino/guesswhereis/CGuessWhereIs.h"

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/smallgame/CSmallGameResultLayer.h"
#include "casino/smallgame/SmallGameTopBar.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kValueExchanges = 3;
constexpr float kTapHintSeconds = 0.3f;
constexpr float kTitleGap = 190;
constexpr float kHintWait = 5;
constexpr float kHintShow = 3;
constexpr float kHintSlideSeconds = 0.5f;
constexpr float kHintHeightShare = 0.07f;

constexpr float kFastestSwap = 0.06f;
constexpr float kFirstSwap = 0.1f;
constexpr float kSwapStepPerLevel = 0.02f;
constexpr float kSwapStep = 0.01f;

/// The shuffles only move the hens about, so they draw from the stream that never decides a win.
int shuffleDraw(int range) { return Random::effects().next() % range; }

// A raw draw of 1073741824 is half of the divisor, so it scales to 1.5 and gives index 1. Draws
// must stay below the divisor for the index to remain within 0 to 2.
int cellIndexDraw()
{
    // The whole part of a draw scaled into 0 to 3.
    return static_cast<int>(static_cast<double>(GameUtils::getRandValue()) / 2147483648.0 * 3);
}

int lineCount()
{
    const CSlotMachine* machine = CGameData::data()->getSlotMachine();
    // Without a machine the factor is 1, which leaves the table's values as they are.
    return machine ? machine->getLineNum() : 1;
}

// "0#50#100" becomes 0, 50 and 100.
std::vector<int> parseValues(const std::string& joined)
{
    std::vector<int> values;
    for (const std::string& part : split(joined, "#"))
        values.push_back(GameUtils::strToInt(part));
    return values;
}
} // namespace

std::vector<int> CGuessWhereIs::drawRewardCoins(int level)
{
    std::vector<Record> rows;
    int sum = 0;
    for (const Record& row : CDataConfig::config()->getGuessWhereIsArray())
        if (row.getInt("GameLevel") == level) {
            rows.push_back(row);
            sum += row.getInt("Weight");
        }
    // A level without rows, or with no positive total weight, has nothing to draw from.
    if (rows.empty() || sum < 1)
        return {};
    const int draw = GameUtils::getRandValue(1, sum);
    int running = 0;
    // With weights 5, 3 and 2, a draw of 6 passes the first row at 5 and stops at the second,
    // where the running sum is 8.
    for (const Record& row : rows) {
        running += row.getInt("Weight");
        if (running >= draw)
            return parseValues(row.getString("RewardCoins"));
    }
    return parseValues(rows.back().getString("RewardCoins"));
}

float CGuessWhereIs::swapSeconds(int level, int swapsLeft)
{
    return std::max(kFastestSwap, kFirstSwap + kSwapStepPerLevel * static_cast<float>(kLastLevel - level) -
                                      kSwapStep * static_cast<float>(kSwapsPerLevel - swapsLeft));
}

CGuessWhereIs::CGuessWhereIs()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
    CGameConfig::playMusicWithName("bonusgame2.mp3", true);
}

void CGuessWhereIs::bind(SceneBindings& scene)
{
    scene.member("m_cellSprite1", m_cellSprite1);
    scene.member("m_cellSprite2", m_cellSprite2);
    scene.member("m_cellSprite3", m_cellSprite3);
    scene.member("m_spriteTotalScoreTitle", m_spriteTotalScoreTitle);
    scene.member("m_labelTotalScore", m_labelTotalScore);
    scene.member("m_middleLayer", m_middleLayer);
    scene.member("m_tapToContinue", m_tapToContinue);
    scene.member("m_keepPicking", m_keepPicking);
    scene.member("m_btnDebug", m_btnDebug);
    scene.onTap("onDebug", [this] { simulateResult(10); });
}

void CGuessWhereIs::onEnter()
{
    Layer::onEnter();
    // Entering the scene again must not build a second set of nodes or deal new hens into a
    // running game.
    if (m_built)
        return;
    m_built = true;
    addChild(CGameConfig::createNode("ccb/ui_guesswhereis.ccbi", this));
    // The hens stand where the bound sprites are, so the scene has to be loaded by now.
    refreshLayer();
    addSmallGameTopBar(this);
    updateTotalScoreLabel();
}

void CGuessWhereIs::refreshLayer()
{
    for (CGuessWhereIsCell* cell : m_cells)
        cell->removeFromParent();
    m_cells.clear();
    // These are plain pointers to the cells just released, so they must go with them.
    m_lastPair.clear();
    const Sprite* places[] = {m_cellSprite1, m_cellSprite2, m_cellSprite3};
    for (int i = 0; i < kHenCount; ++i) {
        CGuessWhereIsCell* cell = CGuessWhereIsCell::create(i);
        cell->setPosition(places[i]->getPosition());
        m_middleLayer->addChild(cell, i);
        m_cells.emplace_back(cell);
    }
}

void CGuessWhereIs::updateTotalScoreLabel()
{
    m_labelTotalScore->setText(fmt::format("{}", m_totalScore));
    // The width has to be measured after the text is set. Adding its anchor share keeps the left
    // edge in place as the number grows: at width 100 and anchor 0.5 the label moves 50 to the
    // right.
    m_labelTotalScore->setPositionX(m_spriteTotalScoreTitle->getPosition().x + CGameConfig::autoLength(kTitleGap) +
                                    m_labelTotalScore->getContentSize().width * m_labelTotalScore->getAnchorPoint().x);
}

bool CGuessWhereIs::onTouchBegan(const Touch& touch)
{
    if (m_state == kStateTapToStart) {
        // Changed before the hint slides away, so a second tap cannot start the level twice.
        m_state = kStateShuffling;
        readyForBegin();
    } else if (m_state == kStatePicking) {
        // A touch that misses the hens also hides the hint for the rest of this pick, but the
        // state stays and the player may try again.
        m_keepPicking->stopAllActions();
        m_keepPicking->setOpacity(0);
        if (CGuessWhereIsCell* cell = isCollisionCell(touch.location)) {
            m_state = kStateRevealing;
            onClickCell(cell);
        }
    }
    return true;
}

void CGuessWhereIs::readyForBegin()
{
    // For a hint that stands at half height, this takes its top edge just to the bottom of the
    // screen. With a screen 640 high and a hint of 100 anchored at 0.5, it drops 370, from 320 to
    // -50.
    const float drop = CGameConfig::gameScreenSize().height * 0.5f +
                       m_tapToContinue->getContentSize().height * (1 - m_tapToContinue->getAnchorPoint().y);
    m_tapToContinue->runAction(sequence(moveBy(kTapHintSeconds, {0, -drop}), call(this, &CGuessWhereIs::readyForGame)));
}

void CGuessWhereIs::readyForGame()
{
    // The values must be dealt before the hens fly, as they decide which clip a hen plays.
    initGameLevel();
    float longest = 0;
    // fly gives the same length with or without an egg, so the last answer serves for the three
    // hens.
    for (CGuessWhereIsCell* cell : m_cells)
        longest = cell->fly();
    scheduleOnce("begin", longest, [this] { beginGameLevel(); });
}

void CGuessWhereIs::initGameLevel()
{
    refreshLayer();
    refreshRewardCoinArray();
    refreshRewardCoins();
}

void CGuessWhereIs::refreshRewardCoinArray()
{
    const std::vector<int> values = drawRewardCoins(m_level);
    // A level that the table lacks keeps the values of the one before.
    if (values.size() < kHenCount)
        return;
    // At least three values are sure here, which the exchanges and the deal rely on. They are kept
    // as text because setRewardCoinArray takes them that way too.
    m_rewardCoins.clear();
    for (int value : values)
        m_rewardCoins.push_back(fmt::format("{}", value));
}

void CGuessWhereIs::refreshRewardCoins()
{
    if (m_rewardCoins.size() < kHenCount)
        return;
    // An exchange may draw the same place twice and then changes nothing.
    for (int i = 0; i < kValueExchanges; ++i) {
        const int first = cellIndexDraw();
        std::swap(m_rewardCoins[first], m_rewardCoins[cellIndexDraw()]);
    }
    // After the swaps m_cells is in shuffled order, so index i no longer tells where a hen stands.
    for (int i = 0; i < kHenCount; ++i)
        m_cells[i]->refreshWithDataInfo(GameUtils::strToInt(m_rewardCoins[i]) * lineCount());
}

void CGuessWhereIs::beginGameLevel()
{
    m_state = kStateShuffling;
    // The values have been visible since the deal and must be hidden before the first swap.
    changeCellsEffectStatus(kCellValueHidden);
    m_swapsLeft = kSwapsPerLevel;
    moveCells();
}

void CGuessWhereIs::moveCells()
{
    if (m_swapsLeft <= 0) {
        m_state = kStatePicking;
        const Size window = CGameConfig::gameScreenSize();
        // The hint shows after five seconds without a touch, stays three, then slides to the lower
        // part of the screen.
        m_keepPicking->runAction(
            sequence(delay(kHintWait), fadeTo(0, 255), delay(kHintShow),
                     moveTo(kHintSlideSeconds, {window.width * 0.5f, window.height * kHintHeightShare})));
        return;
    }
    --m_swapsLeft;
    // This timer and the hens' own paths end at about the same time. Settling the hens first makes
    // sure that the next swap starts from their resting places.
    for (CGuessWhereIsCell* cell : m_cells)
        cell->moveComplete();

    const int count = static_cast<int>(m_cells.size());
    for (int i = 0; i < count; ++i) {
        const int first = shuffleDraw(count);
        std::swap(m_cells[first], m_cells[shuffleDraw(count)]);
    }
    CGuessWhereIsCell* first = m_cells[0];
    CGuessWhereIsCell* second = m_cells[1];
    // Two swaps in a row never move the same pair.
    const auto inLastPair = [this](CGuessWhereIsCell* cell) { return std::ranges::count(m_lastPair, cell) > 0; };
    // If A and B moved last and the order is now B, A, C, the pair becomes B and C.
    if (m_lastPair.size() == 2 && inLastPair(first) && inLastPair(second))
        second = m_cells[2];
    m_lastPair = {first, second};

    m_swapSeconds = swapSeconds(m_level, m_swapsLeft);
    // Taken before the first hen sets off, since the second must land exactly where she stood.
    const Vec2 firstAt = first->getPosition();
    const int firstZ = first->getZOrder();
    first->move(kTowardUp, second->getPosition(), second->getZOrder(), m_swapSeconds);
    second->move(kTowardDown, firstAt, firstZ, m_swapSeconds);
    scheduleOnce("swap", m_swapSeconds, [this] { moveCells(); });
}

CGuessWhereIsCell* CGuessWhereIs::isCollisionCell(Vec2 point) const
{
    for (CGuessWhereIsCell* cell : m_cells)
        if (cell->isCollision(point))
            return cell;
    return nullptr;
}

void CGuessWhereIs::changeCellsEffectStatus(_GuessWhereIsCellEffectStatus status)
{
    for (CGuessWhereIsCell* cell : m_cells)
        cell->changeEffectStatus(status);
}

void CGuessWhereIs::onClickCell(CGuessWhereIsCell* cell)
{
    // The values are dealt again at the pick: following the hens changes nothing.
    refreshRewardCoins();
    // Read after the new deal, which may have changed this hen's value, and before the level goes
    // up. A reward on level 3 is still paid but leads to no further level.
    const bool goesOn = m_level < kLastLevel && cell->isHaveReward();
    if (goesOn)
        ++m_level;
    const float seconds = cell->showAward();
    addAward(cell);
    if (goesOn)
        scheduleOnce("next", seconds, [this] { readyForGame(); });
    else
        scheduleOnce("next", seconds, [this] { back(); });
}

void CGuessWhereIs::addAward(CGuessWhereIsCell* cell)
{
    m_state = kStateRevealing;
    changeCellsEffectStatus(kCellValueShown);
    if (!cell->isHaveReward())
        return;
    // The value already includes the line count: 50 in the table on 20 lines adds 1000.
    m_totalScore += cell->getValue();
    updateTotalScoreLabel();
    m_labelTotalScore->runAction(GameUtils::generateSmallGamePopAction({}));
}

void CGuessWhereIs::back()
{
    if (m_finished)
        return;
    // Keeps a second call from opening another result. The score carries the line count, so the
    // bet passed along is that of one line.
    m_finished = true;
    CSmallGameResultLayer::showResult(m_totalScore,
                                      CSlotGameConfig::config()->getOneLineBetWithType(CGameData::data()->betType),
                                      kSmallGameGuessWhereIs);
}

void CGuessWhereIs::simulateResult(int games)
{
    for (int game = 0; game < games; ++game)
        for (int level = 1; level <= kLastLevel; ++level) {
            const std::vector<int> values = drawRewardCoins(level);
            // A simulated game ends at a missing level or at a pick without coins. The score and
            // level on screen are not touched.
            if (values.empty() || values[Random::effects().next() % values.size()] <= 0)
                break;
        }
}
