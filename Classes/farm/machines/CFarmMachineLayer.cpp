/*
 * Runs the panel of one farm machine: its production queue, the products that can be dragged in,
 * its stars and its name. The queue itself lives in CFarmMachineSystem; the cells are snapshots of
 * it, which updateMachineCells throws away and rebuilds after a change. A touch picks a product
 * from the bar, and dropping it on the machine or a queue cell leads to addProduct. That either
 * takes the ingredients at once or parks the order in the pending members until the gem dialog
 * calls addProductUseGems. onEnter builds the content, and revisePos needs it, because it measures
 * the bar and the cells.
 */
#include "farm/machines/CFarmMachineLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Menu.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmMachine.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/stars/CStarLevelLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/fly/CFarmConsumeResEffect.h"

#include <climits>

using namespace engine;

namespace {
constexpr int kMaxQueued = 15;
// With 8 places the buy cell still follows the last one; with 9 it is left out.
constexpr int kMaxPlacesWithBuyButton = 8;
constexpr int kCellsPerRow = 4;
constexpr int kMaxStars = 3;
constexpr float kPurchaseLockSeconds = 0.3f;
constexpr float kEnlarged = 1.1f;
constexpr float kNamePlatePadding = 18;
constexpr uint8_t kNamePlateOpacity = 200;

Label* boldLabel(std::string_view text, float size)
{
    Label* label = Label::create(text, "Arial-BoldMT", CGameConfig::autoLength(size));
    label->setOutline(kBlack, CGameConfig::autoLength(2));
    return label;
}

CFarmMap* farmMap() { return CFarmMap::getInstance(); }

void refreshMachines()
{
    if (CFarmMap* map = farmMap())
        map->updateMachines(0);
}
} // namespace

// A queue cell

CFarmMachineProcessedCell::CFarmMachineProcessedCell(int machineFID, int kind, std::optional<QueuedProduct> entry)
    : m_machineFID(machineFID), m_kind(kind), m_entry(entry)
{
    // The kind chooses the frame and the controls, the entry fills them. A working cell with an
    // entry gets a clock and a speed-up button, a waiting one only its caption. Either kind
    // without an entry shows the "empty" text.
    const CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    // The buy cell's background is itself a menu item, so a tap on it does the same as a tap on
    // the button below it.
    if (kind == kProcessedCellIncrease) {
        auto* background = MenuItem::create("cellbg_increase.png");
        background->setName("onIncrease");
        background->onTap(this, &CFarmMachineProcessedCell::onIncrease);
        m_background = background;
    } else {
        m_background = Sprite::create(kind == kProcessedCellWorking ? "cellbg_big.png" : "cellbg_small.png");
    }
    addChild(m_background);
    const Size size = m_background->getContentSize();
    // The cell's origin is its centre, so this is the middle of its lower edge; buttons hang below
    // it and captions stand above it.
    const Vec2 bottom{0, -size.height / 2};

    if (entry) {
        auto* picture = Sprite::create(fmt::format("farm_processmachine_product_{}.png", entry->productFID));
        if (kind == kProcessedCellWaiting)
            picture->setScale(0.75f);
        addChild(picture);
        if (kind == kProcessedCellWorking) {
            m_button = MenuItem::create("button_speedup.png");
            m_button->setName("onSpeedup");
            m_button->setAnchorPoint({0.5f, 1});
            m_button->setPosition(bottom - Vec2{0, CGameConfig::autoLength(4)});
            m_button->onTap(this, &CFarmMachineProcessedCell::onSpeedup);
            addChild(m_button);
            m_labelSpeedupPrice = Label::create(
                fmt::format("{}", machines.getSpeedupProductNeedGemsWithMachineFID(machineFID)), "font24.fnt");
            m_labelSpeedupPrice->setPosition(m_button->getContentSize().center() +
                                             Vec2{CGameConfig::autoLength(12), 2});
            m_button->addChild(m_labelSpeedupPrice);
            m_labelTime = boldLabel("", 24);
            m_labelTime->setAnchorPoint({0.5f, 0});
            m_labelTime->setPosition(bottom + Vec2{0, CGameConfig::autoLength(4)});
            addChild(m_labelTime);
            // Fills the clock at once instead of leaving it blank until the next time
            // notification. Both labels must exist by now: updateRemainTime checks only the clock
            // before it writes to the price as well.
            updateRemainTime();
        } else {
            auto* waiting = Sprite::create("farm_processmachine_text_waiting.png");
            waiting->setPosition(bottom + Vec2{0, CGameConfig::autoLength(14)});
            addChild(waiting);
        }
    } else if (kind == kProcessedCellIncrease) {
        m_button = MenuItem::create("button_increase.png");
        m_button->setName("onIncrease");
        m_button->setAnchorPoint({0.5f, 1});
        m_button->setPosition(bottom - Vec2{0, CGameConfig::autoLength(4)});
        m_button->onTap(this, &CFarmMachineProcessedCell::onIncrease);
        addChild(m_button);
        m_labelPlacePrice =
            Label::create(fmt::format("{}", machines.getIncreaseNeedGemsWithMachineFID(machineFID)), "font24.fnt");
        m_labelPlacePrice->setPosition(m_button->getContentSize().center() + Vec2{CGameConfig::autoLength(12), 2});
        m_button->addChild(m_labelPlacePrice);
    } else {
        addChild(Sprite::create("farm_processmachine_text_empty.png"));
    }
}

Size CFarmMachineProcessedCell::getContentSize() const { return m_background->getContentSize(); }

std::optional<QueuedProduct> CFarmMachineProcessedCell::currentEntry() const
{
    if (!m_entry)
        return std::nullopt;
    // The queue as the save holds it now: the cell's entry, unless it has finished or a save has replaced it.
    const std::vector<QueuedProduct> unfinished =
        CFarmMachineSystem::config()->getProductsWithMachineFID(m_machineFID, false);
    // Only the head of the unfinished queue is compared, so this answers for the first cell alone;
    // a cell further back gets nothing even while its product still waits. If the cell holds place
    // 2 and the head is now place 3, its product is done.
    if (unfinished.empty() || unfinished.front().place != m_entry->place ||
        unfinished.front().productFID != m_entry->productFID)
        return std::nullopt;
    // The save's copy is returned, not the cell's own, so that a changed completion time is picked
    // up.
    return unfinished.front();
}

void CFarmMachineProcessedCell::updateRemainTime()
{
    const std::optional<QueuedProduct> entry = currentEntry();
    if (!entry || !m_labelTime)
        return;
    const int64_t left = entry->completeTime - CGameConfig::getCurrentTime();
    // Without a valid product or completion time, or with no seconds left, the labels keep what
    // they last showed.
    if (entry->productFID == -1 || entry->completeTime == -1 || left <= 0)
        return;
    GameUtils::setTimeFormatWithLabel(m_labelTime, static_cast<int>(left), 0, 0, 1);
    m_labelTime->setOutline(kBlack, CGameConfig::autoLength(2));
    // The price follows the seconds left, so it is worked out again on each update and replaces
    // the one set in the constructor.
    m_labelSpeedupPrice->setText(fmt::format("{}", CGameConfig::getMachineRestGemsWithTime(static_cast<int>(left))));
}

// True once the product that the cell was made for no longer heads the unfinished queue. A cell
// without an entry is never complete. The panel asks this of its first cell only.
bool CFarmMachineProcessedCell::isComplete() const { return m_entry && !currentEntry(); }

bool CFarmMachineProcessedCell::isCollision(Vec2 worldPoint) const
{
    // The box is in the cell's own space, hence the conversion of the world point. It is made 1.1
    // times as wide and high, so a drop slightly beyond the picture can still count.
    Rect box = m_background->getBoundingBox();
    box.size = box.size * kEnlarged;
    return box.contains(convertToNodeSpace(worldPoint));
}

void CFarmMachineProcessedCell::onIncrease()
{
    CFarmMachineLayer* panel = CFarmMachineLayer::getInstance();
    // The turn is used up even if the purchase then fails for lack of gems; the next tap counts
    // after the lock has run out.
    if (!panel || !panel->takePurchaseTurn())
        return;
    CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    const int gems = machines.getIncreaseNeedGemsWithMachineFID(m_machineFID);
    CGameData& data = *CGameData::data();
    // A negative price ends the purchase here. Passed on, -5 would become addGems(5) and credit
    // the player.
    if (gems < 0 || !data.hasGems(gems, true, CFarmLayer::getInstance()))
        return;
    data.addGems(-gems, "GemsMachiningUpgradeCell");
    CGameConfig::updateGems(true);
    machines.addSiteNumWithMachineFID(m_machineFID);
    // The rebuild removes this very cell and may destroy it, so nothing after this line may touch
    // the cell's members.
    panel->updateMachineCells();
    if (CFarmLayer* farm = CFarmLayer::getInstance())
        farm->reviseFarmMachineLayer();
}

void CFarmMachineProcessedCell::onSpeedup()
{
    CFarmMachineLayer* panel = CFarmMachineLayer::getInstance();
    if (!panel || !panel->takePurchaseTurn())
        return;
    // What runs now, in the save as it is now: a save may have replaced the queue since the cell was made.
    CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    const std::vector<QueuedProduct> unfinished = machines.getProductsWithMachineFID(m_machineFID, false);
    const int64_t now = CGameConfig::getCurrentTime();
    // If nothing is running any more, the cell is out of date: the panel is redrawn and no gems
    // are taken.
    if (unfinished.empty() || machines.getProductStatus(unfinished.front(), now) != QueuedProduct::Status::Running) {
        panel->updateMachineCells();
        return;
    }
    const int gems = machines.getSpeedupProductNeedGemsWithMachineFID(m_machineFID);
    CGameData& data = *CGameData::data();
    if (gems == CFarmMachineSystem::kUnreachable || !data.hasGems(gems, true, CFarmLayer::getInstance()))
        return;
    data.addGems(-gems, "GemsMachiningProductQuick");
    CGameConfig::updateGems(true);
    // Completes the same entry that was checked as running above, so the player pays for what was
    // tested and not for a later product.
    machines.completeProduct(m_machineFID, unfinished.front());
    panel->updateMachineCells();
    refreshMachines();
}

// The panel

CFarmMachineLayer::CFarmMachineLayer(CFarmMachine* machine, Vec2 point) : m_machine(machine), m_machinePoint(point)
{
    setTouchEnabled(true);
    // Touches also reach what lies below the panel, which is why onTouchBegan has to stop the map
    // from moving during a drag.
    setSwallowsTouches(false);
    m_machineFID = machine ? machine->getMachineFID() : -1;
    // Both observers hold this panel, so the destructor must remove them. They can fire before
    // onEnter has built anything; the handlers allow for missing cells and stars.
    notifications().addObserver(this, CFarmMachineSystem::kStarNotification, &CFarmMachineLayer::updateStarLevel);
    notifications().addObserver(this, CFarmMachineSystem::kRemainTimeNotification, [this] { updateRemainTime(); });
}

CFarmMachineLayer::~CFarmMachineLayer()
{
    // If the panel goes away in the middle of a drag, this lets the map move again and hides the
    // tip; otherwise the map would stay locked.
    cleanupForFarmMap();
    notifications().removeAllObservers(this);
    forgetInstance();
}

Record CFarmMachineLayer::getFarmMachineSaveData() const
{
    return CFarmMachineSystem::config()->getFarmMachineSaveDataWithMachineFID(m_machineFID);
}

void CFarmMachineLayer::onEnter()
{
    Layer::onEnter();
    setTouchEnabled(true);
    // The sheets have to be loaded before initLayer creates sprites from their frames.
    spriteFrames().addSheet("farmmachine.plist");
    spriteFrames().addSheet("ui_starlevel.plist");
    // A layer can enter a scene more than once; the flag keeps the children from being added
    // twice.
    if (!m_built) {
        m_built = true;
        initLayer();
    }
}

void CFarmMachineLayer::initLayer()
{
    const float m = CGameConfig::getReferenceMultiple();
    initCanMachineCells();
    updateMachineCells();
    updateRemainTime();

    auto* info = MenuItem::create("starlevel_btn_info.png");
    GameUtils::setButtonSelectImage(info);
    info->setPosition(Vec2{310, 55} * m);
    info->onTap(this, &CFarmMachineLayer::popStarLevelLayer);
    addChild(info);
    for (int i = 0; i < kMaxStars; ++i) {
        Sprite* place = Sprite::create("ui_star_big_bg.png");
        place->setScale(0.6f);
        place->setPosition(140 * m + static_cast<float>(i) * 50 * m, info->getPosition().y);
        Sprite* star = Sprite::create("ui_star_big_fg.png");
        star->setPosition(place->getContentSize().center());
        // The star sits inside its place under kStarTag + i, and the place is tagged 100 higher.
        // updateStarLevel finds them by these tags, so the two must change together.
        place->addChild(star, 0, kStarTag + i);
        addChild(place, 0, kStarTag + 100 + i);
    }
    // An empty value carries no machine number and therefore passes the filter in updateStarLevel.
    updateStarLevel({});

    Label* name = boldLabel(CFarmMachineSystem::config()->getFarmMachineNameWithMachineFID(m_machineFID), 36);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(Vec2{112, 115} * m);
    // A dark plate keeps the name readable over whatever part of the farm lies behind the panel.
    NineSliceSprite* plate = NineSliceSprite::create("kit_bar_track.png");
    const Size text = name->getContentSize();
    const float padding = kNamePlatePadding * m;
    // The plate gets the full padding at each side and half of it above and below. With a multiple
    // of 1, a 200 by 40 text gives a plate of 236 by 58 that runs from x = 94 to 330, around a
    // name from 112 to 312. It is added before the name, so that it is drawn beneath it.
    plate->setContentSize({text.width + 2 * padding, text.height + padding});
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(name->getPosition() - Vec2{padding, 0});
    plate->setOpacity(kNamePlateOpacity);
    addChild(plate);
    addChild(name);
}

void CFarmMachineLayer::initCanMachineCells()
{
    m_bar = CFarmMachineBar::create(CFarmMachineSystem::config()->getActivatedProductArrayWithMachineFID(m_machineFID),
                                    kFarmItemCellMachine);
    // Beside the first queue cell; a second column of products grows to the left.
    const Size size = m_bar->getContentSize();
    // More than three products take two columns, so one column is half the bar. A bar 200 wide
    // moves left by 100 with five products, but by 200 with three.
    const float column = m_bar->getItemCells().size() > 3 ? size.width / 2 : size.width;
    m_bar->setPosition(-column, size.height * 1.1f);
    // The highest order keeps the bar above the queue cells, which are added anew on every
    // rebuild.
    addChild(m_bar, INT_MAX);
}

void CFarmMachineLayer::updateMachineCells()
{
    for (const auto& cell : m_cells)
        cell->removeFromParent();
    m_cells.clear();

    const std::vector<QueuedProduct> unfinished =
        CFarmMachineSystem::config()->getProductsWithMachineFID(m_machineFID, false);
    const int places = CFarmMachineSystem::config()->getSiteNumWithMachineFID(m_machineFID);
    float firstWidth = 0;
    // Runs one step past the places, for the buy cell. With 3 places, cell 0 is the working one, 1
    // and 2 wait, and 3 sells another place.
    for (int i = 0; i <= places; ++i) {
        std::optional<QueuedProduct> entry;
        // Places beyond the end of the queue get no entry and are drawn as empty.
        if (i < static_cast<int>(unfinished.size()))
            entry = unfinished[i];
        int kind = kProcessedCellWorking;
        if (i > 0)
            kind = i < places ? kProcessedCellWaiting : kProcessedCellIncrease;
        if (kind == kProcessedCellIncrease && places > kMaxPlacesWithBuyButton)
            break;
        auto* cell = CFarmMachineProcessedCell::create(m_machineFID, kind,
                                                       kind == kProcessedCellIncrease ? std::nullopt : entry);
        if (i == 0) {
            firstWidth = cell->getContentSize().width;
        } else {
            const float width = cell->getContentSize().width;
            const float step = 1.1f * width;
            // The first cell is centred on the origin; the rows start right of it.
            const auto column = static_cast<float>((i - 1) % kCellsPerRow);
            const int row = (i - 1) / kCellsPerRow;
            // Leaves a gap of a fifth of a cell after the first one, then puts four cells in a
            // row. With a first cell 120 wide and others 100 wide, cell 1 is at x = 130, cell 2 at
            // 240, and cell 5 starts the next row at (130, -110).
            cell->setPosition(firstWidth / 2 + 0.2f * width + width / 2 + step * column,
                              -step * static_cast<float>(row));
        }
        addChild(cell);
        m_cells.emplace_back(cell);
    }
}

void CFarmMachineLayer::updateRemainTime()
{
    if (m_cells.empty())
        return;
    CFarmMachineProcessedCell& first = *m_cells.front();
    first.updateRemainTime();
    // When the running product finishes, the queue moves up and every cell has to change. The
    // rebuild invalidates `first`, so it must stay the last step.
    if (first.getEntry() && first.isComplete())
        updateMachineCells();
}

void CFarmMachineLayer::updateStarLevel(const Value& machineFID)
{
    // A notification that names another machine is ignored; one without a number refreshes the
    // stars in any case.
    if (machineFID.isNumber() && machineFID.asInt() != m_machineFID)
        return;
    const int stars = CFarmBuildSystem::config()->getStarLevel(CStarLevelLayer::kCategoryMachine, m_machineFID);
    for (int i = 0; i < kMaxStars; ++i)
        if (Node* place = getChildByTag(kStarTag + 100 + i))
            if (Node* star = place->getChildByTag(kStarTag + i))
                star->setVisible(i < stars);
}

void CFarmMachineLayer::popStarLevelLayer()
{
    // Read before the panel is closed, because closing may destroy it; from there on only the
    // local value is used.
    const int type = m_machine ? m_machine->getType() : -1;
    if (CFarmLayer* farm = CFarmLayer::getInstance())
        farm->closeFarmMachineLayer(nullptr);
    director().getRunningScene()->addChild(CStarLevelLayer::create(type));
}

bool CFarmMachineLayer::takePurchaseTurn()
{
    // The lock belongs to the panel and not to a cell, because a purchase replaces the cells and a
    // new one would know nothing of the tap before. Two taps within 0.3 seconds therefore buy
    // once.
    if (m_purchaseLocked)
        return false;
    m_purchaseLocked = true;
    scheduleOnce("purchase", kPurchaseLockSeconds, [this] { m_purchaseLocked = false; });
    return true;
}

// Dragging

bool CFarmMachineLayer::onTouchBegan(const Touch& touch)
{
    CFarmMachineItemCell* cell = m_bar ? m_bar->isCollisionItemCell(touch.location) : nullptr;
    // While a product is held, another touch on a product is claimed but starts nothing; a touch
    // beside the products is left to others.
    if (!cell || m_touchedCell)
        return cell != nullptr;
    m_touchedCell = cell;
    // Stays in force until cleanupForFarmMap, which endDrag and the destructor both call.
    if (CFarmMap* map = farmMap())
        map->setIsCanMove(false);
    m_makeTip = CProductMakeTip::showWithProductFID(cell->getProductFID(), cell->getWorldRect());
    // A product that cannot be used still shows its tip, but no drag begins.
    if (cell->getIsCanUse())
        m_drag.begin(*cell, touch.location);
    return true;
}

void CFarmMachineLayer::onTouchMoved(const Touch& touch)
{
    // During a drag the tip travels with the product. Without one it stays where it is and goes as
    // soon as the finger leaves the product.
    if (CFarmMachineItemCell* cell = m_drag.cell()) {
        m_drag.follow(touch.location);
        if (m_makeTip)
            m_makeTip->updatePositionWithRect(cell->getWorldRect());
        return;
    }
    if (CFarmMachineItemCell* cell = m_touchedCell.get(); cell && !cell->isCollision(touch.location) && m_makeTip) {
        m_makeTip->hide();
        m_makeTip = nullptr;
    }
}

void CFarmMachineLayer::onTouchEnded(const Touch& touch)
{
    if (const CFarmMachineItemCell* cell = m_drag.cell()) {
        // The product and the drop target are settled before the release, which ends the drag that
        // they are read from.
        const int product = cell->getProductFID();
        const bool dropped =
            m_drag.isDrag() && (isOverMachine(touch.location) || isCollisionProcessedCell(touch.location));
        m_drag.release();
        // Queuing comes after the release, since it may rebuild the cells or open a dialog.
        if (dropped)
            addProduct(product);
    }
    // Reached with or without a drop, so that the map can move again and the tip goes in either
    // case.
    endDrag();
}

void CFarmMachineLayer::endDrag()
{
    m_touchedCell = nullptr;
    m_drag.release();
    cleanupForFarmMap();
}

bool CFarmMachineLayer::isOverMachine(Vec2 worldPoint) const
{
    CFarmMap* map = farmMap();
    // The cast gives null for any other kind of farm object. Comparing machine numbers means that
    // the panel's own machine pointer is not needed here.
    const auto* machine = map ? dynamic_cast<CFarmMachine*>(map->objectAt(worldPoint)) : nullptr;
    return machine && machine->getMachineFID() == m_machineFID;
}

CFarmMachineProcessedCell* CFarmMachineLayer::isCollisionProcessedCell(Vec2 worldPoint) const
{
    for (const auto& cell : m_cells)
        if (cell->isCollision(worldPoint))
            return cell;
    return nullptr;
}

void CFarmMachineLayer::cleanupForFarmMap()
{
    // Can be called repeatedly: the tip is forgotten after it has been hidden, and unlocking the
    // map again changes nothing.
    if (CFarmMap* map = farmMap())
        map->setIsCanMove(true);
    if (m_makeTip)
        m_makeTip->hide();
    m_makeTip = nullptr;
}

// Putting products in

void CFarmMachineLayer::alert(std::string_view text) const
{
    // Without a machine there is nothing to attach the message to, and it is dropped.
    if (m_machine)
        CFarmAlertInfo::show(m_machine, {0, m_machine->getContentSize().height * 0.8f},
                             CGameConfig::getLocalizedString(text));
}

void CFarmMachineLayer::refreshMachine()
{
    updateMachineCells();
    refreshMachines();
}

void CFarmMachineLayer::addProduct(int productFID)
{
    CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    // Finished and unfinished products count together: 12 finished and 3 unfinished make 15, and
    // the next one is refused even if the queue has a free place.
    const size_t queued = machines.getProductsWithMachineFID(m_machineFID, true).size() +
                          machines.getProductsWithMachineFID(m_machineFID, false).size();
    if (queued >= kMaxQueued) {
        alert("There are too many new products on the ground. Please move them to the warehouse.");
        return;
    }
    if (!machines.isHasRemainSiteWithMachineFID(m_machineFID)) {
        alert("Production queue is full!");
        return;
    }

    const CDataConfig& tables = *CDataConfig::config();
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    // The order is kept in members because the gem dialog answers later. The missing amounts run
    // parallel to the ingredients, one for each, and the next call overwrites them all.
    m_pendingProduct = productFID;
    m_pendingIngredients = tables.getProductMachinProductWithFID(productFID);
    const std::vector<int> needs = tables.getProductMachinProductNumWithFID(productFID);
    m_pendingMissing.clear();
    bool lacking = false;
    for (size_t i = 0; i < m_pendingIngredients.size(); ++i) {
        // An ingredient without an amount in the table needs 0 and so is never missing.
        const int need = i < needs.size() ? needs[i] : 0;
        const int held = warehouse.getResNumWithFID(m_pendingIngredients[i]);
        // Holding 2 of 5 leaves 3 missing; holding 7 of 5 leaves 0, not a negative number that
        // would lower the cost.
        m_pendingMissing.push_back(held >= need ? 0 : need - held);
        lacking |= held < need;
    }

    if (!lacking) {
        // With everything in stock the ingredients are taken right away and no gems are involved.
        for (size_t i = 0; i < m_pendingIngredients.size() && i < needs.size(); ++i)
            warehouse.delectResWithFID(m_pendingIngredients[i], needs[i], false);
        onAddProductComplete(productFID);
        refreshMachine();
        return;
    }

    std::vector<CResDialogLayer::Amount> missing;
    int cost = 0;
    for (size_t i = 0; i < m_pendingIngredients.size(); ++i) {
        if (m_pendingMissing[i] == 0)
            continue;
        if (missing.size() < 4)
            missing.push_back({m_pendingIngredients[i], m_pendingMissing[i]});
        // Three missing units at 2 gems each add 6 to the price; what the player already holds
        // costs nothing.
        cost += m_pendingMissing[i] * tables.getProductPriceGemsWithFID(m_pendingIngredients[i]);
    }
    // Nothing has been taken or queued at this point; that happens only when the dialog calls
    // back.
    CResDialogLayer::showDialog(missing, {kResTypeGems, cost}, Callback(this, &CFarmMachineLayer::addProductUseGems));
}

void CFarmMachineLayer::addProductUseGems()
{
    const CDataConfig& tables = *CDataConfig::config();
    int cost = 0;
    for (size_t i = 0; i < m_pendingIngredients.size() && i < 4; ++i)
        cost += m_pendingMissing[i] * tables.getProductPriceGemsWithFID(m_pendingIngredients[i]);
    CGameData& data = *CGameData::data();
    // A pending product of -1 means that the order has already been carried out, so a repeated
    // callback charges nothing.
    if (m_pendingProduct < 0 || !data.hasGems(cost, true))
        return;
    data.addGems(-cost, "GemsMachiningProduct");
    CGameConfig::updateGems(true);
    // Clears the order before it is carried out, which is what makes the check above work.
    const int product = std::exchange(m_pendingProduct, -1);
    onAddProductComplete(product);
    refreshMachine();
    const std::vector<int> needs = tables.getProductMachinProductNumWithFID(product);
    for (size_t i = 0; i < m_pendingIngredients.size() && i < needs.size(); ++i)
        CWarehouseSystem::config()->delectResWithFID(m_pendingIngredients[i], needs[i], false);
}

void CFarmMachineLayer::onAddProductComplete(int productFID)
{
    // The product is queued even if there is no machine object; only the effect below depends on
    // one.
    CFarmMachineSystem::config()->addProductDataWithMachineFID(m_machineFID, productFID);
    if (!m_machine)
        return;
    const CDataConfig& tables = *CDataConfig::config();
    const std::vector<int> ingredients = tables.getProductMachinProductWithFID(productFID);
    const std::vector<int> amounts = tables.getProductMachinProductNumWithFID(productFID);
    // The two lists may differ in length, and a span must not reach past the end of either: 3
    // ingredients with 2 amounts show 2 pairs.
    const size_t count = std::min(ingredients.size(), amounts.size());
    CFarmConsumeResEffect::create(std::span(ingredients).first(count), std::span(amounts).first(count),
                                  {0, 0.8f * m_machine->getContentSize().height}, m_machine);
}

// Layout

Rect CFarmMachineLayer::getRangeRect() const
{
    float left = 0, bottom = 0, right = 0, top = 0;
    bool first = true;
    const auto add = [&](Vec2 position, Size size, Vec2 anchor) {
        const float x = position.x - size.width * anchor.x;
        const float y = position.y - size.height * anchor.y;
        // The first box is taken as it is. Joined with the zeros above, the range would always
        // stretch to the origin. A cell 100 wide at x = 130 spans 80 to 180.
        left = first ? x : std::min(left, x);
        bottom = first ? y : std::min(bottom, y);
        right = first ? x + size.width : std::max(right, x + size.width);
        top = first ? y + size.height : std::max(top, y + size.height);
        first = false;
    };
    if (m_bar)
        add(m_bar->getPosition(), m_bar->getContentSize(), m_bar->getAnchorPoint());
    for (const auto& cell : m_cells)
        add(cell->getPosition(), cell->getContentSize(), {0.5f, 0.5f});
    // In the panel's own coordinates and without the name, the stars and the info button. With
    // neither bar nor cells it is an empty rectangle at the origin.
    return {{left, bottom}, {right - left, top - bottom}};
}

Vec2 CFarmMachineLayer::revisePos()
{
    const Rect range = getRangeRect();
    const Size window = CGameConfig::gameScreenSize();
    const Vec2 centring = range.center();
    // Puts the middle of the range on the machine. The panel's current position plays no part, so
    // this can be repeated whenever the number of cells changes.
    Vec2 position = m_machinePoint - centring;

    // Horizontally inside the window; when it cannot be, its right edge stays inside.
    const float left = position.x + range.origin.x;
    const float right = left + range.size.width;
    // In a window 1000 wide, with the machine at x = 950 and a range from -100 to 300, the
    // position starts at 850 and the right edge at 1150. The panel moves left by 150 to 700 and
    // then covers 600 to 1000.
    if (right > window.width)
        position.x -= right - window.width;
    else if (left < 0)
        position.x -= left;

    // Vertically between 9 % and 90 % of the window.
    const float bottom = position.y + range.origin.y;
    const float top = bottom + range.size.height;
    // In a window 1000 high, a bottom edge at 50 lifts the panel by 40, and a top edge at 950
    // lowers it by 50.
    if (bottom < window.height * 0.09f)
        position.y += window.height * 0.09f - bottom;
    else if (top > window.height * 0.9f)
        position.y -= top - window.height * 0.9f;

    setPosition(position);
    // Where the middle of the range ended up, which is the machine's point unless an edge forced a
    // shift. In the horizontal example above that is x = 800.
    return position + centring;
}
