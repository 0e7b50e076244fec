/*
 * Plays the game for a number of days as someone who never pays, and reports when there is no way
 * on. play() calls act() until the day's time is over; act() lets settle() deal with whatever
 * covers the screen and then acts in the lobby, on the reels or on the farm. Decisions are read
 * from the game's own data and config objects, while the actions themselves are touches sent
 * through the Driver, so a tap may have no effect and its result is looked up afterwards. Time
 * passes only through the session, and each deadline is measured on the game's clock.
 */
#include "tools/drive/FreePlayer.h"

#include "casino/lobby/CLobbyLayer.h"
#include "casino/lobby/CRoomLayer.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/slots/CSlotScreen.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/objects/CFarmObject.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/shop/CFarmPlayerShop.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tools/drive/Targets.h"
#include "ui/guide/CGameGuideLayer.h"
#include "ui/popups/ScaleInLayer.h"

#include <ostream>
#include <ranges>
#include <sstream>

using namespace engine;

namespace drive {

namespace {
/// How often the player looks in on the farm, in seconds of play.
constexpr int kChoresEvery = 5 * 60;

/// Seconds between the frames at which the player looks again.
constexpr double kGlance = 0.25;

// What counts as a dead end.
constexpr int kBlockerSeconds = 300;    ///< On screens that never let the player go back to the game.
constexpr int kGuideTaps = 40;          ///< Taps on the tutorial's targets without it moving on.
constexpr int kDaysWithoutOrders = 3;   ///< Days on which no order could be filled or reached.
constexpr int kDaysOutOfReach = 5;      ///< Days without the farm's coins growing, while a building is too dear.
constexpr int kLongestReelSeconds = 90; ///< A spin, with its celebrations, that has not ended by then never will.
constexpr int kIdleSeconds = 600;       ///< Without a spin, while the chips would pay for one.
constexpr int kVisitsToReachATile = 5;  ///< Tries at bringing the chosen machine into view.

/// The purchase-gated machine is out of a free player's reach.
constexpr int kPaidMachineFID = 17;

CFarmBuildSystem& builds() { return *CFarmBuildSystem::config(); }
CDataConfig& tables() { return *CDataConfig::config(); }
CGameData& data() { return *CGameData::data(); }

// Finds the first shown node of this type or of one derived from it, or nullptr. The pointer is
// good only until the session next runs, as screens can go away then.
template <class Screen>
Screen* shown()
{
    for (Node* node : shownNodes()) {
        if (auto* screen = dynamic_cast<Screen*>(node))
            return screen;
    }
    return nullptr;
}

/// Popups darken what is behind them and take its touches; the lobby and the farm do too, but are screens.
Node* frontPopup()
{
    for (Node* node : shownNodes()) {
        // These two have to be passed over before the test for TouchBlockLayer. Taken for a popup,
        // they would keep settle() busy and act() would never get to the lobby or the farm.
        if (dynamic_cast<CLobbyLayer*>(node) || dynamic_cast<CFarmLayer*>(node))
            continue;
        // A popup that is already closing needs no further tap, and the search goes on to what
        // lies behind it.
        if (const auto* popup = dynamic_cast<ScaleInLayer*>(node); popup && popup->isDisappearing())
            continue;
        if (dynamic_cast<TouchBlockLayer*>(node) || dynamic_cast<CFarmPlayerShopSale*>(node) ||
            dynamic_cast<CFarmPlayerShop*>(node))
            return node;
    }
    return nullptr;
}

// Adds every visible node whose class name is exactly this one, parents before their children. A
// hidden node hides its whole subtree from the search. Unlike shown(), it does not match derived
// classes.
void findAll(Node& node, std::string_view className, std::vector<Node*>& found)
{
    if (!node.isVisible())
        return;
    if (classNameOf(node) == className)
        found.push_back(&node);
    for (Node* child : node.getChildren())
        findAll(*child, className, found);
}

// Turns shares of the window into a point: on a window of 1136 by 640, share(0.5, 0.5) is (568,
// 320).
Vec2 share(float x, float y)
{
    const Size window = director().getWindowSize();
    return {window.width * x, window.height * y};
}

/// A product's cell has the window's size, from the point at which its picture stands.
Vec2 pictureOf(const Node& cell) { return cell.getWorldBoundingBox().origin + Vec2{10, 10}; }

Vec2 middleOfRect(const Rect& box) { return box.origin + Vec2{box.size.width / 2, box.size.height / 2}; }

std::string slotName(int fid) { return CGameConfig::getLocalizedString(tables().getMachineNameWithFID(fid)); }

std::string workshopName(int fid)
{
    return CGameConfig::getLocalizedString(CFarmMachineSystem::config()->getFarmMachineNameWithMachineFID(fid));
}

/// The slot machines of the home farm and the workshops, with their buildings and the levels that open them.
struct Building {
    int objectType;
    int unlockLevel;
    int price;
    std::string name;
};

// Lists what a free player can build. The paid machine is left out here, so it is neither tapped
// for building nor counted in checkDeadEnds() as a building that is too dear. Entries without a
// farm building, where the type is not above zero, are dropped.
std::vector<Building> farmBuildings()
{
    std::vector<Building> found;
    for (const int fid : tables().getOpenMachineFIDs(kWorldHome)) {
        const int type = builds().getFarmBuildingFID(kFarmCategorySlotMachine, fid);
        if (fid != kPaidMachineFID && type > 0)
            found.push_back({type, tables().getMachineUnlockLevelWithFID(fid),
                             tables().getMachineBuildCoinsWithFID(fid), slotName(fid)});
    }
    for (const Record& row : CFarmMachineSystem::config()->getFarmMachineArray()) {
        const int fid = row.getInt("FID");
        const int type = builds().getFarmBuildingFID(kFarmCategoryMachine, fid);
        if (type > 0)
            found.push_back({type, row.getInt("UnlockLevel"), row.getInt("BuildCoins"), workshopName(fid)});
    }
    return found;
}

bool isOpen(int objectType) { return builds().getBuildingStatusWithFarmBuildingFID(objectType) == kBuildingStatusOpen; }

/// Whether the open buildings can bring a product in, from the reels or a workshop.
bool canProduce(int productFID)
{
    const auto slotOpen = [](int slotFID) {
        return isOpen(builds().getFarmBuildingFID(kFarmCategorySlotMachine, slotFID));
    };
    const auto workshopOpen = [](int machineFID) {
        return isOpen(builds().getFarmBuildingFID(kFarmCategoryMachine, machineFID));
    };
    // Every machine and every workshop on the lists must be open. An empty list is satisfied, so a
    // product that needs no workshop depends on its slot machines alone.
    return std::ranges::all_of(tables().getProductNeedMachineWithFID(productFID), slotOpen) &&
           std::ranges::all_of(tables().getProductNeedMachiningWithFID(productFID), workshopOpen);
}
} // namespace

// At least one spin is kept, because wantedBetType() divides the chips by this number.
FreePlayer::FreePlayer(Driver& driver, desktop::Session& session, std::ostream& out, int spinsTheChipsMustBear)
    : m_driver(driver), m_session(session), m_out(out), m_spinsTheChipsMustBear(std::max(spinsTheChipsMustBear, 1))
{
}

Problem FreePlayer::play(int days, double minutesADay)
{
    const auto playTime = static_cast<int64_t>(minutesADay * kSecondsPerMinute);
    for (int day = 1; day <= days; ++day) {
        // The pause at the end of the loop is counted from here, so the days begin at the same
        // hour, but for the second waited after it: after 1800 seconds of play, the other 84600 of
        // the day are skipped.
        const int64_t start = now();
        m_dayEnd = start + playTime;
        m_nextChores = start;
        m_spinsBefore = data().getTotalSpin();
        m_blockedSince = 0;
        m_guideTaps = 0;
        // Zero tells act() to start its idle clock anew, so the night that was skipped is not
        // taken for idleness. In the same way a zero in m_blockedSince means that nothing is in
        // the way.
        m_lastProgress = 0;
        m_ordersFilled = 0;
        while (now() < m_dayEnd) {
            if (Problem problem = act())
                return fmt::format("day {}: {}", day, *problem);
        }
        // This has to come before checkDeadEnds(), which learns from the size of m_unlockedSoFar
        // whether a building opened today, and endDay() is what fills it.
        endDay(day);
        if (Problem problem = checkDeadEnds())
            return fmt::format("day {}: {}", day, *problem);
        // The player puts the phone away until the same hour tomorrow.
        m_session.skip(static_cast<double>(kSecondsPerDay - (now() - start)));
        m_session.wait(1);
    }
    return std::nullopt;
}

Problem FreePlayer::act()
{
    // If settle() found something to deal with, this round is over, even when that thing is gone
    // by now; the next round looks afresh.
    const Place place = settle() ? Place::Elsewhere : where();
    if (place == Place::Elsewhere) {
        // A popup, or a scene on its way in.
        if (m_blockedSince == 0)
            m_blockedSince = now();
        // The tutorial is asked about first, so that a step which takes tap after tap is reported
        // as such and not as a screen that cannot be left.
        if (m_guideTaps > kGuideTaps)
            return stuck(fmt::format("a tutorial step that does not end: {}", m_lastBlocker));
        if (now() - m_blockedSince > kBlockerSeconds)
            return stuck(fmt::format("a screen that cannot be left: {}", m_lastBlocker));
        // This is meant for the next round. settle() writes a name over it as soon as it
        // recognizes something, so the text lasts only while there is nothing it knows.
        m_lastBlocker = "a screen without anything to act on";
        wait(kGlance);
        return std::nullopt;
    }
    m_blockedSince = 0;
    m_guideTaps = 0;
    // Spins are the game; a player without chips for them waits for the free ones.
    if (data().getTotalSpin() != m_spinsSeen || data().getCoins() < lowestTotalBet() || m_lastProgress == 0) {
        m_spinsSeen = data().getTotalSpin();
        m_lastProgress = now();
    } else if (now() - m_lastProgress > kIdleSeconds) {
        return stuck("the player has found nothing to do for ten minutes");
    }
    switch (place) {
    case Place::Lobby: actInLobby(); break;
    // where() has just found this screen and the session has not run since, so the pointer cannot
    // be null here.
    case Place::Slot: actOnReels(*shown<CSlotScreen>()); break;
    default: actOnFarm(); break;
    }
    return std::nullopt;
}

// Deals with at most one thing in the way and answers whether there was one, not whether it is
// gone. The order counts: alerts come first, then layers that pass by themselves, the tutorial,
// the bonus games, and last the popups. Each branch that answers true also lets the game run,
// which loops such as settleFor() need in order to end.
bool FreePlayer::settle()
{
    if (const desktop::Alert* alert = m_session.alert()) {
        m_lastBlocker = fmt::format("the alert \"{}\"", alert->message);
        m_session.answerAlert(1);
        m_session.step();
        return true;
    }
    for (const std::string_view passing : {"CLoadingLayer", "CWinLayer", "CFreeSpinLayer"}) {
        if (findShown(passing)) {
            m_lastBlocker = passing;
            wait(kGlance);
            return true;
        }
    }
    if (auto* guide = shown<CGameGuideLayer>()) {
        m_lastBlocker = fmt::format("tutorial step {}", guide->getFID());
        // While the tutorial takes no touches there is only waiting, and the wait is not counted
        // as a tap.
        if (!guide->isTouchOpen()) {
            wait(kGlance);
            return true;
        }
        const Node* target = guide->getTarget();
        // Counted before it is known whether a tap will follow, so a target that can never be
        // touched reaches the limit in act() as well. The count starts again only when a place is
        // reached or a day begins, not with each tutorial step.
        ++m_guideTaps;
        // A step without a visible target gets a tap in the middle of the window.
        if (!target || !target->isVisible()) {
            m_driver.tap(share(0.5f, 0.5f));
        } else if (const Vec2 middle = middleOfRect(target->getWorldBoundingBox());
                   Rect({}, director().getWindowSize()).contains(middle)) {
            m_driver.tap(middle);
        } else if (const auto* object = dynamic_cast<const CFarmObject*>(target)) {
            // The map has been moved away: back to the object, as a player would scroll.
            if (const std::optional<Vec2> point = locate(fmt::format("object:{}", object->getType())))
                m_driver.tap(*point);
        }
        wait(kGlance);
        return true;
    }
    for (const std::string_view game :
         {"CSelectGameLayer", "CGuessWhereIs", "CWateringGameLayer", "CBeatMoleGameLayer", "CFreeSpinOverLayer"}) {
        // The bonus games are looked for before the popups, so that they are played and not
        // closed.
        if (Node* node = findShown(game)) {
            m_lastBlocker = game;
            return playBonusGame(*node);
        }
    }
    if (Node* popup = frontPopup()) {
        m_lastBlocker = classNameOf(*popup);
        return tapIn(*popup);
    }
    // Nothing is in the way, and only now does it make sense to ask where().
    return false;
}

// Tries four ways in turn: selling if this is the sale window, the answer known for this class,
// the usual button names, and a tap at the left edge. The first that finds its button ends the
// call.
bool FreePlayer::tapIn(Node& popup)
{
    // The name is copied, because a tap and a wait may remove the popup, and the steps after the
    // sale use nothing else of it.
    const std::string name = classNameOf(popup);
    // What a free player answers: take what is given, decline what is sold.
    static const std::map<std::string, std::string, std::less<>> kAnswers = {
        {"CLevelUpLayer", "onContinue"},     {"CDailyLoginLayer", "onClollectReward"},
        {"CSmallGameResultLayer", ""},       {"CIapActivityLayer", "_btnClose"},
        {"CLoginDialog", "onCancel"},        {"CSaveDataGuideDialog", "onClose"},
        {"CFarmGuideAlertLayer", "m_btnOK"}, {"CFarmMachineGuideLayer", "onClose"},
        {"CTaskDailyLayer", "onCloseCall"},  {"CWarehouseLayer", "onClose"},
        {"CResDialogLayer", "onClose"},      {"CStarLevelLayer", "onClose"},
    };
    if (auto* sale = dynamic_cast<CFarmPlayerShopSale*>(&popup)) {
        // What there is most of beyond what the orders ask for goes on sale.
        const auto surplus = [](const CFarmPlayerShopSaleCell& cell) {
            // With 12 in the warehouse and orders that ask for 5, the surplus is 7. It is negative
            // when the orders ask for more than there is.
            return cell.getResNum() - COrderSystem::config()->getOrderNeedProductWithFID(cell.getProductFID());
        };
        CFarmPlayerShopSaleCell* most = nullptr;
        for (const auto& cell : sale->getListCells()) {
            // A cell scrolled out of the window cannot be tapped, so only those whose picture lies
            // in view compete. Between equal surpluses the earlier cell stays.
            if (cell->isVisible() && ScrollView::isInView(*cell, pictureOf(*cell)) &&
                (!most || surplus(*cell) > surplus(*most)))
                most = cell;
        }
        const Vec2 picture = most ? pictureOf(*most) : Vec2();
        // Without a true surplus nothing is sold, so the goods the orders need are kept. The code
        // then goes on to the usual buttons, which close the window.
        if (most && surplus(*most) > 0) {
            m_driver.tap(picture);
            wait(0.3);
            if (tapNamed("CFarmPlayerShopSale/onSale")) {
                wait(kGlance);
                return true;
            }
        }
    }
    if (const auto known = kAnswers.find(name); known != kAnswers.end()) {
        if (known->second.empty()) {
            wait(kGlance);
            return true;
        }
        // The button is looked for inside the popup first, and then by its bare name anywhere on
        // the screen.
        if (tapNamed(fmt::format("{}/{}", name, known->second)) || tapNamed(known->second)) {
            wait(kGlance);
            return true;
        }
    }
    // Names for closing and declining come before those for accepting, so a popup that has both is
    // closed.
    for (const std::string_view button : {"onClose", "_btnClose", "onCloseCall", "onCancel", "onContinue", "onCollect",
                                          "onOk", "onOK", "m_btnOK", "m_btnClose", "onAccept"}) {
        if (tapNamed(fmt::format("{}/{}", name, button))) {
            wait(kGlance);
            return true;
        }
    }
    // A popup without a button of its own goes with a tap beside its panel.
    m_driver.tap(share(0.03f, 0.5f));
    wait(kGlance);
    return true;
}

// Makes one round of moves in the game that is open. settle() calls it again as long as the game
// is shown, so no branch has to play it to the end.
bool FreePlayer::playBonusGame(Node& game)
{
    const std::string name = classNameOf(game);
    for (const std::string_view start : {"m_spriteTap", "m_tapToContinue"}) {
        // The hint to start slides away once the game is under way.
        const Node* hint = findShown(start);
        const Rect box = hint ? hint->getWorldBoundingBox() : Rect();
        // A hint counts only while its middle is inside the window; one that has slid out may
        // still be found by name.
        if (hint && Rect({}, director().getWindowSize()).contains(middleOfRect(box))) {
            m_driver.tap(middleOfRect(box));
            wait(1);
            return true;
        }
    }
    if (name == "CWateringGameLayer") {
        // All eight lands are tried in every round, as tapNamed() just answers false for one that
        // is not on the screen.
        for (int land = 1; land <= 8; ++land)
            tapNamed(fmt::format("m_btnLand0{}", land));
    } else if (name == "CBeatMoleGameLayer") {
        static constexpr Vec2 kHoles[] = {{263, 184},  {566, 180}, {1028, 165}, {377, 316}, {793, 270},
                                          {1074, 350}, {310, 489}, {537, 442},  {858, 430}};
        // The holes are given on a screen of 1136 by 640 and scaled to the window: (1028, 165)
        // becomes (2056, 330) on one of 2272 by 1280. A new hole has to be measured on the same
        // base.
        for (const Vec2 hole : kHoles)
            m_driver.tap(share(hole.x / 1136, hole.y / 640));
    } else if (name == "CSelectGameLayer") {
        m_driver.tap(middleOf(game));
    } else {
        // The hidden prizes, and the messages at the end of free spins.
        m_driver.tap(share(0.5f, 0.434f));
        wait(3);
    }
    wait(1);
    return true;
}

// Where several are shown at once, the farm goes before the reels and the reels before the lobby.
// Elsewhere means that none of them is shown.
FreePlayer::Place FreePlayer::where() const
{
    if (shown<CFarmLayer>())
        return Place::Farm;
    if (shown<CSlotScreen>())
        return Place::Slot;
    if (shown<CLobbyLayer>())
        return Place::Lobby;
    return Place::Elsewhere;
}

void FreePlayer::actInLobby()
{
    if (tapNamed("onCollectBouns")) {
        wait(1);
        return;
    }
    // The way to the farm is looked for first. If it is not on the screen, the player goes on to a
    // machine although the chores are due.
    if (now() >= m_nextChores && findShown("onFarm")) {
        tapNamed("onFarm");
        wait(2);
        return;
    }
    // The newest machine, unless an order waits for what an older one grows.
    auto* lobby = shown<CLobbyLayer>();
    const std::set<int> wanted = wantedMachines();
    std::vector<CRoomLayer*> playable;
    CRoomLayer* needed = nullptr;
    for (const auto& room : lobby->getRooms()) {
        if (room->getRoomFID() == kPaidMachineFID || room->getRoomState() != kRoomPlayable)
            continue;
        playable.push_back(room);
        // The first room in the lobby's order that an order waits for is kept. The fallback below
        // takes the last playable room, so it relies on the rooms being listed from old to new.
        if (!needed && wanted.contains(room->getRoomFID()))
            needed = room;
    }
    if (playable.empty()) {
        wait(1);
        return;
    }
    CRoomLayer* chosen = needed ? needed : playable.back();
    // The visits are counted until actOnReels() sets them back to zero, so from the sixth on
    // without reaching a machine any tile in view will do. If none is in view, the chosen one
    // stays and the row is pulled further.
    if (++m_lobbyVisits > kVisitsToReachATile) {
        // The chosen tile cannot be brought into view: the newest one that can.
        for (CRoomLayer* room : std::views::reverse(playable)) {
            if (findShown(fmt::format("CRoomLayer@{}/onPlay", room->getTag()))) {
                chosen = room;
                break;
            }
        }
    }
    if (!tapNamed(fmt::format("CRoomLayer@{}/onPlay", chosen->getTag()))) {
        // The row of machines scrolls: slowly, towards the tile, so that it does not coast past it.
        constexpr float kLongestPull = 0.35f;
        constexpr int kSlowDragFrames = 40;
        const float width = director().getWindowSize().width;
        // The pull is the way from the tile to the middle of the window, at most 35 percent of the
        // width. With a width of 1000 and a tile at 1500 it is -1000, cut to -350, and the finger
        // goes from 675 to 325. A far tile takes several visits.
        const float pull = std::clamp(width / 2 - middleOfRect(chosen->getWorldBoundingBox()).x, -kLongestPull * width,
                                      kLongestPull * width);
        m_driver.drag(share(0.5f, 0.5f) - Vec2{pull / 2, 0}, share(0.5f, 0.5f) + Vec2{pull / 2, 0}, kSlowDragFrames);
        wait(1);
        return;
    }
    wait(2);
}

void FreePlayer::actOnReels(CSlotScreen& screen)
{
    // A machine has been reached, so the count of tries in the lobby starts anew.
    m_lobbyVisits = 0;
    if (screen.getSpinState() != CSlotScreen::kSpinIdle || screen.isAutoSpin() || screen.isFreeSpinMode()) {
        waitForReels(screen);
        return;
    }
    // Too few chips for the present bet is not enough to be broke: with 300 chips, a bet of 500
    // and a lowest bet of 30, chooseBet() lowers the bet and play goes on.
    const bool broke = !data().hasCoins(screen.getTotalBet()) && data().getCoins() < lowestTotalBet();
    if (now() >= m_nextChores || broke) {
        // Off to the farm, and by the lobby, where the free chips are.
        tapNamed(broke ? "onLobby" : "onFarm");
        wait(2);
        // The first wait may not have been enough to leave. The extra time keeps a player without
        // chips from tapping again at once.
        if (broke && where() == Place::Slot)
            wait(5);
        return;
    }
    chooseBet();
    // chooseBet() can stop early, for instance when a popup appears, so the bet has to be checked
    // again before a spin.
    if (!data().hasCoins(screen.getTotalBet())) {
        wait(1);
        return;
    }
    if (data().getLevel() >= Unlock_Auto_Level[0] && tapNamed("onAutoSpin")) {
        wait(0.6);
        int count = 0;
        // The two arrays are read side by side from the last entry down, and the first one that is
        // unlocked and has no more than 25 spins is taken. The test comes before the decrement, so
        // the unsigned index ends at 0 without wrapping round.
        for (size_t i = std::size(Unlock_Auto_Level); i-- > 0;) {
            if (data().getLevel() >= Unlock_Auto_Level[i] && Unlock_Auto_Num[i] <= 25) {
                count = Unlock_Auto_Num[i];
                break;
            }
        }
        if (!tapNamed(fmt::format("onAuto{}", count)))
            tapNamed("onAutoSpin");
        wait(kGlance);
    } else {
        tapNamed("onSpin");
    }
    waitForReels(screen);
}

// Waits until the reels are at rest and no automatic or free spins are left. It also ends when the
// screen is left, a popup or a bonus game appears, or 90 seconds have gone by. The caller is not
// told which it was; act() looks again in the next round.
void FreePlayer::waitForReels(CSlotScreen& screen)
{
    // The screen may go, for a bonus game, while its reels come to rest.
    const Ref<Node> held(&screen);
    const int64_t giveUp = now() + kLongestReelSeconds;
    // Gives the tap before it time to start the reels. Without this the loop would see them idle
    // and end at once.
    wait(kGlance);
    while (now() < giveUp && screen.getParent() && where() == Place::Slot && !frontPopup() &&
           (screen.getSpinState() != CSlotScreen::kSpinIdle || screen.isAutoSpin() || screen.isFreeSpinMode())) {
        // Free spins that do not run by themselves need a tap for every spin.
        if (screen.isFreeSpinMode() && screen.getSpinState() == CSlotScreen::kSpinIdle && !screen.isAutoSpin())
            tapNamed("onSpin");
        if (findShown("CSelectGameLayer") || findShown("CFreeSpinOverLayer"))
            return;
        wait(kGlance);
    }
}

// Finds the highest bet the chips can bear for the given number of spins. With 10000 chips and 100
// spins a total bet may cost up to 100. If not even the lowest type fits, the lowest is answered
// all the same, and the caller has to check whether it can be paid.
int FreePlayer::wantedBetType() const
{
    const CSlotGameConfig& bets = *CSlotGameConfig::config();
    const int lines = data().getSlotMachine() ? data().getSlotMachine()->getLineNum() : 30;
    const int64_t budget = data().getCoins() / m_spinsTheChipsMustBear;
    const int lowest = CGameData::getMinBetTypeWithLevel(data().getLevel());
    int wanted = lowest;
    for (int type = lowest; type <= data().getLevelMaxBetType(); ++type) {
        if (bets.getTotalBetWithType(type, lines) <= budget)
            wanted = type;
    }
    return wanted;
}

void FreePlayer::chooseBet()
{
    const int wanted = wantedBetType();
    // Each tap should move the bet by one type, so the number of types is limit enough. It also
    // ends the loop when the buttons have no effect.
    for (int taps = 0; taps < CSlotGameConfig::config()->getBetTypeCount() && data().betType != wanted; ++taps) {
        tapNamed(data().betType < wanted ? "onBetAdd" : "onBetDec");
        wait(kGlance);
        // The bet buttons belong to the reels, so the taps stop as soon as something covers them
        // or the screen has changed.
        if (frontPopup() || where() != Place::Slot)
            return;
    }
}

void FreePlayer::actOnFarm()
{
    // The farm may have a tutorial step to show first.
    wait(3);
    // Leaving here does not move m_nextChores, so the chores stay due and are taken up when the
    // farm is clear.
    if (settle())
        return;
    // The order of the chores matters. Selling comes before collecting, which stops at a full
    // warehouse; collecting comes before the orders, so that they find the goods; and new goods
    // are started last, for what the orders still lack.
    tendShop();
    collectGoods();
    growWarehouse();
    buildWhatIsDue();
    fillOrders();
    startGoods();
    m_nextChores = now() + kChoresEvery;
    if (!tapNamed("onLobby"))
        wait(1);
    wait(2);
}

void FreePlayer::buildWhatIsDue()
{
    for (const Building& building : farmBuildings()) {
        if (building.unlockLevel > data().getLevel())
            continue;
        const int status = builds().getBuildingStatusWithFarmBuildingFID(building.objectType);
        // An open building needs nothing more, and one without a status cannot be acted on.
        if (status == kBuildingStatusOpen || status == kBuildingStatusNone)
            continue;
        if (status == kBuildingStatusWasteland && !data().hasFarmCoins(building.price))
            continue;
        // A site is ready only once its completion time has passed, and a tap before that would
        // not open it.
        if (status == kBuildingStatusBuilding &&
            now() <= builds().getBuildCompleteTimeWithFarmBuildingFID(building.objectType))
            continue;
        // Wasteland asks to build, a finished site opens with a tap.
        if (!tapNamed(fmt::format("object:{}", building.objectType)))
            continue;
        wait(1);
        if (findShown("CResDialogLayer/onOk")) {
            tapNamed("CResDialogLayer/onOk");
            wait(1);
        }
        // What the tap brought up is cleared away here, as it would cover the next building.
        settleFor(kBlockerSeconds);
    }
}

void FreePlayer::growWarehouse()
{
    // The tap stands second, so the building is touched only when the warehouse can grow.
    if (!CWarehouseSystem::config()->canLevelUp() || !tapNamed("object:2"))
        return;
    wait(1.2);
    if (tapNamed("CWarehouseLayer/onIncrease")) {
        wait(0.5);
        tapNamed("CWarehouseUpgradeLayer/onUpgrade");
        wait(1);
    }
    // This also closes the warehouse window, whose closing button tapIn() has on its list.
    settleFor(kBlockerSeconds);
}

void FreePlayer::tendShop()
{
    CPlayerShopSystem& shop = *CPlayerShopSystem::config();
    constexpr int kStalls = 8;
    constexpr float kCrowded = 60;
    bool sold = false;
    bool empty = false;
    for (int stall = 0; stall < kStalls; ++stall) {
        sold |= shop.getSlotStatus(stall) == kShopSlotSold;
        empty |= shop.getSlotStatus(stall) == kShopSlotEmpty;
    }
    const bool crowded = CWarehouseSystem::config()->getFillPercent() >= kCrowded;
    // The shop is worth a visit for a sold stall, or for an empty one while the warehouse is at
    // least 60 percent full. An empty stall at 40 percent is left alone.
    if (!(sold || (empty && crowded)) || !tapNamed("object:24"))
        return;
    wait(1.2);
    std::vector<Node*> stalls;
    if (Node* window = findShown("CFarmPlayerShop"))
        findAll(*window, "CFarmPlayerShopSlot", stalls);
    for (Node* node : stalls) {
        auto* stall = dynamic_cast<CFarmPlayerShopSlot*>(node);
        // A node that is no stall counts as closed. It is then not wanted, and the test below ends
        // before the null pointer is used.
        const _tPlayerShopSlotStatus status = stall ? shop.getSlotStatus(stall->getStall()) : kShopSlotClosed;
        // The fill is asked again for each stall, because a sale just made can bring the warehouse
        // below the limit and leave nothing to put up.
        const bool wanted = status == kShopSlotSold ||
                            (status == kShopSlotEmpty && CWarehouseSystem::config()->getFillPercent() >= kCrowded);
        if (!wanted || !stall->getClickSlotButton())
            continue;
        m_driver.tap(middleOf(*stall->getClickSlotButton()));
        wait(1);
        // The sale window picks and sells, and closes itself.
        for (int turn = 0; turn < 3 && findShown("CFarmPlayerShopSale"); ++turn)
            settle();
    }
    tapNamed("CFarmPlayerShop/onClose");
    wait(1);
}

void FreePlayer::collectGoods()
{
    CFarmMachineSystem& workshops = *CFarmMachineSystem::config();
    for (const Record& row : workshops.getFarmMachineArray()) {
        const int fid = row.getInt("FID");
        const int type = builds().getFarmBuildingFID(kFarmCategoryMachine, fid);
        // Everything is asked again before each tap: a tap may have emptied the workshop or filled
        // the warehouse. The 20 taps end the loop when nothing changes.
        for (int taps = 0; isOpen(type) && taps < 20 && !workshops.getProductsWithMachineFID(fid, true).empty() &&
                           !CWarehouseSystem::config()->isFull();
             ++taps) {
            if (!tapNamed(fmt::format("object:{}", type)))
                break;
            wait(0.5);
            if (CFarmMachineLayer::getInstance()) {
                // The tap opened the panel instead: nothing lay ready after all.
                m_driver.tap(share(0.03f, 0.97f));
                wait(0.5);
                break;
            }
        }
    }
}

void FreePlayer::fillOrders()
{
    COrderSystem& orders = *COrderSystem::config();
    const auto anyToFill = [&] {
        for (const COrder& order : orders.getCurrentOrderArray())
            if (!order.isDelivered && orders.checkOrderCompleteWithIndex(order.orderIndex))
                return true;
        // When all orders are delivered the truck is still to be sent, so that is a reason to open
        // the board too. An empty list is ruled out, so that having no orders is not taken for
        // having done them all.
        return orders.isCompleteAllOrder() && !orders.getCurrentOrderArray().empty();
    };
    if (!anyToFill() || !tapNamed("object:8"))
        return;
    wait(1.5);
    COrdersLayer* board = COrdersLayer::getInstance();
    // The tap brought up something other than the board, and one round of settle() deals with it.
    // The orders wait for the next visit.
    if (!board) {
        settle();
        return;
    }
    for (const COrder& order : orders.getCurrentOrderArray()) {
        // Asked again for each order, since one delivered a moment ago may have used the goods:
        // with 6 in stock and orders for 5 and 4, only the first can be filled.
        if (order.isDelivered || !orders.checkOrderCompleteWithIndex(order.orderIndex))
            continue;
        for (const auto& card : board->getCards()) {
            if (card->getOrderIndex() != order.orderIndex)
                continue;
            m_driver.tap(middleOfRect(card->getWorldRect()));
            wait(0.6);
            tapNamed("onSubClaim");
            wait(1);
            // Only what the order system confirms is counted, not the tap.
            if (orders.isOrderCompleteWithIndex(order.orderIndex))
                ++m_ordersFilled;
            break;
        }
    }
    if (orders.isCompleteAllOrder()) {
        tapNamed("onOrderCar");
        wait(4);
    }
    tapNamed("COrdersLayer/onClose");
    wait(1);
}

void FreePlayer::startGoods()
{
    COrderSystem& orders = *COrderSystem::config();
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    for (const COrder& order : orders.getCurrentOrderArray()) {
        if (order.isDelivered)
            continue;
        for (const COrder::Place& place : order.places) {
            // Products that no workshop makes are passed over; those come from the reels, and
            // wantedMachines() sends the player there.
            const bool isGoods = CFarmMachineSystem::config()->getMachineFIDWithProductFID(place.productFID) > 0;
            if (isGoods && warehouse.getResNumWithFID(place.productFID) < place.productNum)
                makeInWorkshop(place.productFID);
        }
    }
}

// Puts one product into its workshop's queue, and answers true only if the queue has grown. When
// an ingredient is missing, that one is started instead and the answer is false, so the product
// itself waits for a later visit to the farm.
bool FreePlayer::makeInWorkshop(int productFID, int depth)
{
    constexpr int kDeepestRecipe = 3;
    CFarmMachineSystem& workshops = *CFarmMachineSystem::config();
    const int machineFID = workshops.getMachineFIDWithProductFID(productFID);
    const int type = builds().getFarmBuildingFID(kFarmCategoryMachine, machineFID);
    if (!isOpen(type) || !workshops.isHasRemainSiteWithMachineFID(machineFID))
        return false;
    // Goods already on the way count.
    for (const QueuedProduct& queued : workshops.getProductsWithMachineFID(machineFID, false)) {
        if (queued.productFID == productFID)
            return false;
    }
    const std::vector<int> ingredients = tables().getProductMachinProductWithFID(productFID);
    const std::vector<int> counts = tables().getProductMachinProductNumWithFID(productFID);
    // The two lists belong together by position, and the shorter one sets the end. Entries that
    // are not above zero name no ingredient and are skipped.
    for (size_t i = 0; i < ingredients.size() && i < counts.size(); ++i) {
        if (ingredients[i] <= 0 || CWarehouseSystem::config()->hasResWithFID(ingredients[i], counts[i]))
            continue;
        // Goods made of goods: the missing ones first.
        if (depth < kDeepestRecipe && workshops.getMachineFIDWithProductFID(ingredients[i]) > 0)
            makeInWorkshop(ingredients[i], depth + 1);
        // The loop ends at the first missing ingredient, so a call starts no more than one of
        // them. The depth goes from 0 to 3, which also ends recipes that lead back to themselves.
        return false;
    }
    if (!tapNamed(fmt::format("object:{}", type)))
        return false;
    wait(1);
    CFarmMachineLayer* panel = CFarmMachineLayer::getInstance();
    // The first cell is where the product will be dropped, so without cells there is nowhere to
    // drag it.
    if (!panel || panel->getCells().empty())
        return false;
    std::vector<Node*> cells;
    findAll(*panel, "CFarmMachineItemCell", cells);
    bool added = false;
    for (Node* node : cells) {
        const auto* cell = dynamic_cast<CFarmMachineItemCell*>(node);
        if (!cell || cell->getProductFID() != productFID)
            continue;
        // The length of the queue before and after the drag tells whether the product was taken,
        // since the drag itself answers nothing.
        const size_t before = workshops.getProductsWithMachineFID(machineFID, false).size();
        m_driver.drag(pictureOf(*cell), pictureOf(*panel->getCells().front()), 20);
        wait(1);
        added = workshops.getProductsWithMachineFID(machineFID, false).size() > before;
        break;
    }
    settleFor(kBlockerSeconds);
    // The panel is asked for again, as the pointer from before may be out of date after settling.
    // Left open, it would cover the farm for the next step.
    if (CFarmMachineLayer::getInstance()) {
        m_driver.tap(share(0.03f, 0.97f));
        wait(0.5);
    }
    return added;
}

// Collects the slot machines that grow what the open orders still lack. For goods from a workshop
// it looks one step down, at their ingredients; an ingredient that is itself made in a workshop is
// not followed further.
std::set<int> FreePlayer::wantedMachines() const
{
    std::set<int> machines;
    for (const COrder& order : COrderSystem::config()->getCurrentOrderArray()) {
        if (order.isDelivered)
            continue;
        for (const COrder::Place& place : order.places) {
            if (place.productFID <= 0 || CWarehouseSystem::config()->hasResWithFID(place.productFID, place.productNum))
                continue;
            // A raw product, or what goes into goods.
            std::vector<int> products{place.productFID};
            const std::vector<int> ingredients = tables().getProductMachinProductWithFID(place.productFID);
            products.insert(products.end(), ingredients.begin(), ingredients.end());
            for (const int product : products) {
                // Goods from a workshop and products there is enough of need no spins. An
                // ingredient is measured by the number of goods the order asks for: for 3 pieces,
                // 3 of it in stock are enough.
                if (product <= 0 || CFarmMachineSystem::config()->getMachineFIDWithProductFID(product) > 0 ||
                    CWarehouseSystem::config()->hasResWithFID(product, place.productNum))
                    continue;
                for (const int machine : tables().getProductNeedMachineWithFID(product))
                    machines.insert(machine);
            }
        }
    }
    return machines;
}

// Answers a problem only if none of the open orders can be reached. Each product that is short
// must come from open buildings; how long it would take plays no part.
Problem FreePlayer::blockedOrders() const
{
    COrderSystem& orders = *COrderSystem::config();
    std::vector<std::string> wanted;
    for (const COrder& order : orders.getCurrentOrderArray()) {
        if (order.isDelivered)
            continue;
        bool reachable = true;
        for (const COrder::Place& place : order.places) {
            if (place.productFID <= 0 || CWarehouseSystem::config()->hasResWithFID(place.productFID, place.productNum))
                continue;
            if (!canProduce(place.productFID)) {
                reachable = false;
                wanted.push_back(CGameConfig::getLocalizedString(tables().getProductNameWithFID(place.productFID)));
            }
        }
        // One order that can be filled or reached is enough for the day, whatever was noted about
        // the others.
        if (reachable)
            return std::nullopt;
    }
    // Having no orders, or having delivered them all, is not a dead end.
    if (orders.getCurrentOrderArray().empty() || orders.isCompleteAllOrder())
        return std::nullopt;
    return fmt::format("no order can be filled or reached; they ask for {}", fmt::join(wanted, ", "));
}

Problem FreePlayer::checkDeadEnds()
{
    // Both must hold: the chips do not pay for the lowest bet, and the free bonus for a whole day
    // of waiting would not either.
    if (data().getCoins() < lowestTotalBet() &&
        CGameData::getFreeBonusWithLevel(data().getLevel(), kSecondsPerDay) < lowestTotalBet())
        return "no chips, and nothing brings any soon";
    if (const Problem blocked = blockedOrders()) {
        // Only days in a row count, since a single good day sets the number back to zero. The
        // third bad day ends the game.
        if (++m_daysWithoutOrders >= kDaysWithoutOrders)
            return fmt::format("{} for {} days", *blocked, m_daysWithoutOrders);
    } else {
        m_daysWithoutOrders = 0;
    }
    // The farm goes on as long as its coins grow from day to day or it opens buildings; a price is out of reach when
    // neither happens for days.
    const int opened = static_cast<int>(m_unlockedSoFar.size());
    // Compared before the two values are replaced below. Coins that fall from 500 to 450 on a day
    // when a building opens still count as growth, because the coins went into something.
    const bool grew = data().getFarmCoins() > m_farmCoinsYesterday || opened > m_openedBuildings;
    m_farmCoinsYesterday = data().getFarmCoins();
    m_openedBuildings = opened;
    if (grew) {
        m_daysWithoutFarmGrowth = 0;
        return std::nullopt;
    }
    ++m_daysWithoutFarmGrowth;
    for (const Building& building : farmBuildings()) {
        const bool due = building.unlockLevel <= data().getLevel() &&
                         builds().getBuildingStatusWithFarmBuildingFID(building.objectType) == kBuildingStatusWasteland;
        // Standing still is a dead end only if a building is due and too dear. If the player can
        // pay for it or nothing is due, the days go on being counted without a report.
        if (due && !data().hasFarmCoins(building.price) && m_daysWithoutFarmGrowth >= kDaysOutOfReach)
            return fmt::format("{} costs {} farm coins, and the farm's {} have not grown in {} days", building.name,
                               building.price, data().getFarmCoins(), m_daysWithoutFarmGrowth);
    }
    return std::nullopt;
}

void FreePlayer::endDay(int day)
{
    Day report{.day = day,
               .level = data().getLevel(),
               .exp = data().curExp,
               .chips = data().getCoins(),
               .gems = data().getGems(),
               .farmCoins = data().getFarmCoins(),
               .spins = data().getTotalSpin() - m_spinsBefore,
               .orders = m_ordersFilled};
    for (const Building& building : farmBuildings()) {
        // The insertion succeeds only the first time, so a building is named on the first day it
        // is seen open. On day one that includes those the save began with.
        if (isOpen(building.objectType) && m_unlockedSoFar.insert(building.name).second)
            report.unlocked.push_back(building.name);
    }
    m_out << fmt::format("day {:2}  level {:2} ({:>5}/{:>5} exp)  chips {:>9}  gems {:3}  farm coins {:6}  spins {:4}  "
                         "orders {:2}  {}\n",
                         report.day, report.level, report.exp, data().getLevelUpExp(report.level), report.chips,
                         report.gems, report.farmCoins, report.spins, report.orders,
                         report.unlocked.empty() ? "" : fmt::format("opened: {}", fmt::join(report.unlocked, ", ")));
    // The line is written out at once, so a long run can be followed and its days are kept if it
    // breaks off.
    m_out.flush();
    m_days.push_back(std::move(report));
}

// Clears what is in the way, one thing after another, until nothing is left or the time is up. It
// does not say which, so the steps that follow look up their targets again.
void FreePlayer::settleFor(int seconds)
{
    const int64_t giveUp = now() + seconds;
    while (now() < giveUp && settle()) {
    }
}

// Hands the text back unchanged, so that act() can log the screen and return the problem in one
// step.
Problem FreePlayer::stuck(std::string problem) const
{
    // What was on the screen, for the one who looks into it.
    std::ostringstream tree;
    if (const Scene* scene = director().getRunningScene())
        printTree(tree, *scene);
    log::warning("The player is stuck; the screen shows:\n{}", tree.str());
    return problem;
}

// Answers false without touching anything if the target cannot be found. True means only that the
// tap was made; whoever needs its effect has to wait and look.
bool FreePlayer::tapNamed(std::string_view target)
{
    const std::optional<Vec2> point = locate(target);
    if (!point)
        return false;
    m_driver.tap(*point);
    return true;
}

void FreePlayer::wait(double seconds) { m_session.wait(seconds); }

int64_t FreePlayer::now() const { return CGameConfig::getCurrentTime(); }

int64_t FreePlayer::lowestTotalBet() const
{
    // Without a slot machine, 30 lines are assumed. wantedBetType() assumes the same number, and
    // the two must agree, or a player could be called broke at a bet the other finds affordable.
    const int lines = data().getSlotMachine() ? data().getSlotMachine()->getLineNum() : 30;
    return CSlotGameConfig::config()->getTotalBetWithType(CGameData::getMinBetTypeWithLevel(data().getLevel()), lines);
}

} // namespace drive
