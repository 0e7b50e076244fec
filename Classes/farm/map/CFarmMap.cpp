/*
 * Builds the playfield from tile map files and runs its taps, its water effects and its machine
 * ticks. The constructor calls initLayer(), which reads the water cells, sets up the scroll view
 * and then creates the objects listed in the object file. Each object goes into m_allObjects, and
 * those of the "buildings" group also into m_sortedObjects, whose front-to-back order decides
 * which object a tap reaches. Touches only mark an object as pressed; the action itself comes
 * through onClick(). m_canMove gates the touch handling and is switched together with the scroll
 * view by setMapTouchEnabled(). Timers refresh the machines every second and let fish jump at
 * random intervals.
 */
#include "farm/map/CFarmMap.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/tilemap/TileMap.h"
#include "events/collection/CFarmActivityExtraSystem.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/collection/CFarmBuildingActivityNPC.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/ghost/CFarmObjectGift.h"
#include "events/lottery/CFarmObjectLotteryNPC.h"
#include "events/plane/CFarmAirplane.h"
#include "events/ship/CFarmShip.h"
#include "events/taskchain/CFarmObjectDog.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/objects/CFarmBuilding.h"
#include "farm/objects/CFarmBuildingFunc.h"
#include "farm/objects/CFarmMachine.h"
#include "farm/objects/CFarmTrain.h"
#include "farm/orders/CFarmOrderPanel.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/shop/CFarmBuildingPlayerShop.h"
#include "farm/town/CFarmVilleViews.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kMaxZoom = 2.0f;
constexpr float kPostLoadDelay = 0.5f;
constexpr float kPanelCloseSlack = 20;
// Compared with raw touch distances, whereas the panel slack above is first passed through
// autoLength().
constexpr float kPressSlack = 5;

// These numbers are matched against the "type" field of the object records in the map files, so a
// change here must go along with the maps.
constexpr int kOrderPanel = 8;
constexpr int kPlayerShop = 24;
constexpr int kShip = 41;
constexpr int kWharf = 42;
constexpr int kUpdateStand = 45;
constexpr int kFriends = 49;
constexpr int kLotteryStand = 54;
constexpr int kTrain = 61;
constexpr int kTrainStation = 64;
constexpr int kAirport = 74;
constexpr int kPlane = 75;
constexpr int kDog = 86;
constexpr int kChest = 90;
constexpr int kOrderBoard = 9;
constexpr float kUpdateStandScale = 0.6f;
constexpr int kLotteryEventRow = 99;
constexpr int kSeasonalEvent = 2;

bool isTownCustomer(int type)
{
    for (const int customer : {59, 73, 85, 88, 92, 97}) {
        if (customer == type)
            return true;
    }
    return false;
}

// Column and row joined by a comma, so tile (3, 7) is stored under "3,7"; writing and looking up
// cells must both use this form.
std::string cellKey(FarmTile tile) { return fmt::format("{},{}", tile.x, tile.y); }
} // namespace

CFarmMap* CFarmMap::create(std::string_view mapType) { return engine::create<CFarmMap>(mapType); }

CFarmMap::CFarmMap(std::string_view mapType) : m_mapType(mapType)
{
    // The sheets are registered before initLayer() creates the objects, so their frames are at
    // hand when the first sprites are built.
    for (const char* sheet : {"farmmap.plist", "farmmap_1.plist", "farm_buildings.plist"})
        spriteFrames().addSheet(sheet);
    if (m_mapType == "ville")
        spriteFrames().addSheet("farmmap_ville.plist");
    // The plots' bubbles show the icons of the star dialog.
    for (const char* sheet : {"farmmachine.plist", "icon_product.plist", "ui_others.plist", "ui_starlevel.plist"})
        spriteFrames().addSheet(sheet);
    setTouchEnabled(true);
    initLayer();
    if (m_mapType == "normal")
        CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(CGameConfig::kFarmMusic));
    else if (m_mapType == "ville")
        CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(CGameConfig::kTownMusic));
}

CFarmMap::~CFarmMap()
{
    // initLayer() registers this map for the machine completion notice; without the removal the
    // centre would keep an observer that no longer exists.
    notifications().removeAllObservers(this);
    forgetInstance();
}

Node* CFarmMap::getContainer() const { return m_scrollMap ? m_scrollMap->getContainer() : nullptr; }

void CFarmMap::initLayer()
{
    Ref<TileMap> tiles = TileMap::create(fmt::format("farmmap_{}.tmx", m_mapType));
    Node* container = Node::create();
    Size content;
    // If the tile map does not load, the content size and cell sizes stay zero and no water cells
    // exist; the rest of the setup still runs.
    if (tiles) {
        const Size cell = tiles->getTileSize();
        tiles->setPosition({-cell.width / 2, -cell.height / 2});
        container->addChild(tiles, std::numeric_limits<int>::min(), kTileMapTag);
        m_mapWidth = tiles->getColumns();
        m_mapHeight = tiles->getRows();
        m_cellWidth = static_cast<int>(cell.width);
        m_cellHeight = static_cast<int>(cell.height);
        addWaterCells(tiles, "collision", 1);
        // The cliff cells are drawn on the map one row lower than the water's, and keyed to match the drawing.
        addWaterCells(tiles, "cliff", 1);
        const Size mapSize = tiles->getContentSize();
        content = {mapSize.width - cell.width / 2, mapSize.height / 2 - cell.height};
    }

    const Size window = director().getWindowSize();
    m_scrollMap = CFarmScrollMap::create(window);
    m_scrollMap->setDelegate(this);
    m_scrollMap->setContainer(container);
    m_scrollMap->setContentSize(content);
    m_scrollMap->setDirection(kFarmScrollBoth);
    m_scrollMap->setBounceable(false);
    // The larger ratio is taken so that the map covers the window on both axes. With a window of
    // 960 x 640 and content of 3000 x 1600 the ratios are 0.32 and 0.4; at 0.4 the map measures
    // 1200 x 640.
    if (content.width > 0 && content.height > 0)
        m_scrollMap->setMinZoomScale(std::max(window.width / content.width, window.height / content.height));
    m_scrollMap->setMaxZoomScale(kMaxZoom);
    m_scrollMap->setZoomScale(1.0f);
    // Shares of the content size for the lower left corner of the first view. On content of 3000 x
    // 1600 the home farm opens at offset (-1920, -752).
    const Vec2 first = m_mapType == "ville" ? Vec2{0.6f, 0.6f} : Vec2{0.64f, 0.47f};
    m_scrollMap->setContentOffset({-first.x * content.width, -first.y * content.height});
    addChild(m_scrollMap);

    // Must exist before initObjects(), which hangs the decoration sprites on it.
    m_batch = SpriteBatch::create("farmmap.pvr.ccz");
    m_scrollMap->addChild(m_batch);

    initObjects();

    updateMachines();
    schedule(&CFarmMap::updateMachines, Timing(1.0f));
    // Touches stay off until something switches them on again; this call needs m_scrollMap, so it
    // cannot move above its creation.
    setMapTouchEnabled(false);
    scheduleOnce(&CFarmMap::onInitLayerComplete, kPostLoadDelay);
    // The first call also starts the chain, as each run schedules the next one.
    randomCreateFishs();
    notifications().addObserver(this, CFarmMachineSystem::kCompletedNotification, &CFarmMap::updateMachines2);
}

void CFarmMap::addWaterCells(const TileMap* map, std::string_view layerName, int rowShift)
{
    const TileLayer* layer = map->getLayer(layerName);
    if (!layer)
        return;
    for (int i = 0; i < m_mapWidth; ++i) {
        for (int j = 0; j < m_mapHeight; ++j) {
            if (!layer->hasTile(i, j))
                continue;
            // Layer rows are counted from the opposite end to the map's own tiles, so the row is
            // flipped. With 100 rows and a shift of 1, j = 0 becomes row 99 and j = 99 becomes row
            // 0. A tile found in both layers keeps one entry, the later one.
            const FarmTile tile{i, m_mapHeight - rowShift - j};
            m_cells[cellKey(tile)] = CFarmMapCell::create(tile);
        }
    }
}

bool CFarmMap::isWaterCell(FarmTile tile) const { return m_cells.contains(cellKey(tile)); }

void CFarmMap::initObjects()
{
    // The collision shapes are set for the class as a whole, so they are loaded before the first
    // object is created.
    if (Ref<TileMap> collision = TileMap::create("farmbuildings_collision.tmx"))
        CFarmObject::initObjectCollisionRects(collision);
    Ref<TileMap> objects = TileMap::create(fmt::format("farmbuildings_{}.tmx", m_mapType));
    if (!objects)
        return;
    // The two middle layers are not depth sorted: getFarmObject() finds their objects, but
    // objectAt() and the machine tick pass them by.
    addFarmObjectGroup(objects, "middlelayer1", false);
    addFarmObjectGroup(objects, "middlelayer2", false);
    addFarmObjectGroup(objects, "buildings", true);
    // Sorting waits until all groups are read, because the z orders are handed out by position
    // within the complete list.
    sortObjectsDisplay(m_sortedObjects, m_scrollMap->getZOrder());
}

void CFarmMap::addFarmObjectGroup(const TileMap* map, std::string_view groupName, bool depthSorted)
{
    const TileObjectGroup* group = CFarmUtils::getTMXObjectGroup(map, groupName);
    if (!group)
        return;
    for (const Ref<Dictionary>& object : group->objects) {
        const Record record(object);
        // Records without a type are skipped, since the type selects both the data row and the
        // class.
        if (!record.getString("type").empty())
            addFarmObject(record, depthSorted);
    }
}

// Decides by the state of the running events whether a record of the map file gets an object at
// all. It is asked while the map is built, so an event that opens later does not add its object
// through this check.
bool CFarmMap::mayCreate(int type, const Record& record) const
{
    if (type == kUpdateStand && !CUpdateBonusSystem::config()->canGetUpdateBonus())
        return false;
    if (record.getBool("isActivityNPC")) {
        // An activity figure appears only when its type is the one named by the main or the extra
        // activity, so the map file can hold figures for many events at once.
        const int main = std::atoi(CFarmActivitySystem::config()->getActivityValue("FarmObjectType").c_str());
        const int extra = std::atoi(CFarmActivityExtraSystem::config()->getActivityValue("FarmObjectType").c_str());
        if (type != main && type != extra)
            return false;
    }
    if (type == kFriends && !CFriendsActivitySystem::config()->hasFarmActivity())
        return false;
    // The lottery stand and the order board exclude each other: with OpenState 1 type 54 is
    // created and type 9 refused, with another state it is the reverse. Without a lottery row the
    // stand is refused and the board stays.
    const Record lottery = CFarmActivitySystem::config()->getActivityDataWithFID(kLotteryEventRow);
    if (lottery) {
        if (type == kLotteryStand && lottery.getInt("OpenState") != 1)
            return false;
        if (type == kOrderBoard && lottery.getInt("OpenState") == 1)
            return false;
    } else if (type == kLotteryStand) {
        return false;
    }
    return true;
}

// Chooses the class in two steps, first by the category of the data row and then, for plain
// objects, by type. A null result means that the object is left out, which addFarmObject() accepts
// without complaint.
CFarmObject* CFarmMap::makeObject(int type, const Record& record, const Record& row) const
{
    const int category = row.getInt("Category", -1);
    if (category == kFarmCategorySlotMachine || category == kFarmCategoryMachine) {
        // Machines need a row in the building data as well; a type without one is left off the
        // map.
        if (!CFarmBuildSystem::config()->getFarmBuildingBasedDataWithFarmBuildingFID(type))
            return nullptr;
        return category == kFarmCategorySlotMachine ? CFarmBuilding::create(record) : CFarmMachine::create(record);
    }
    if (category != kFarmCategoryPlain)
        return CFarmObject::create(record);
    switch (type) {
    case kWharf:
    case kTrainStation:
    case kAirport: return CFarmBuildingFunc::create(record);
    case kTrain: return CFarmTrain::create(record);
    case kOrderPanel: return CFarmOrderPanel::create(record);
    case kPlayerShop: return CFarmBuildingPlayerShop::create(record);
    case kShip: return CFarmShip::create(record);
    case kPlane: return CFarmAirplane::create(record);
    case kLotteryStand: return CFarmObjectLotteryNPC::create(record);
    case kDog: return CFarmObjectDog::create(record);
    case kChest: return CFarmObjectGift::create(record, m_mapType);
    default:
        // The activity flag is tested before the customer list, so a flagged record becomes an
        // activity figure even if its type is in that list.
        if (record.getBool("isActivityNPC")) {
            if (CFarmActivitySystem::config()->getActivityType() == kSeasonalEvent)
                return nullptr;
            return CFarmBuildingActivityNPC::create(record);
        } else if (isTownCustomer(type)) {
            return CFarmBuildingVilleNPC::create(record);
        }
        break;
    }
    // Until their own classes come, these stand on the map as plain objects.
    return CFarmObject::create(record);
}

void CFarmMap::addFarmObject(const Record& record, bool depthSorted)
{
    const int type = record.getInt("type");
    if (!mayCreate(type, record))
        return;
    const Record row = CFarmObject::getObjectDataInfo(type);
    if (!row)
        return;
    // Held in a Ref from here on, so the object outlives this function through m_allObjects even
    // when only its sprite is put on the map.
    Ref<CFarmObject> object = makeObject(type, record, row);
    if (!object)
        return;
    Node* shown = object;
    if (type == kUpdateStand)
        object->setScale(object->getScale() * kUpdateStandScale);
    // For a decoration only the sprite is drawn, in the shared batch, and it is the sprite that
    // may enter the sorted list. Code that walks m_sortedObjects therefore has to cast each node
    // and handle a failed cast.
    if (object->getCategory() == kFarmCategoryDecoration) {
        Sprite* sprite = object->getSprite();
        const float y = record.getFloat("y");
        const float x = record.getFloat("x");
        // The far right of the map's bottom edge lies under the harbour's water.
        if (y > 0 || x < 0.6f * m_scrollMap->getContentSize().width)
            m_batch->addChild(sprite);
        shown = sprite;
    } else {
        m_scrollMap->addChild(object);
    }
    m_allObjects.push_back(object);
    if (depthSorted)
        m_sortedObjects.emplace_back(shown);
}

// Hands out z orders from back to front and then reverses the list. Nodes at y 300, 200 and 100
// with base 0 get z 1, 2 and 3, and the list ends as 100, 200, 300. The sort is stable, so nodes
// at the same position keep their file order.
void CFarmMap::sortObjectsDisplay(std::vector<Ref<Node>>& objects, int baseZOrder)
{
    // Higher on the map is further away: the larger y first, and on equal y the larger x.
    std::ranges::stable_sort(objects, [](const Ref<Node>& a, const Ref<Node>& b) {
        const Vec2 pa = a->getPosition();
        const Vec2 pb = b->getPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x > pb.x;
    });
    int n = 0;
    for (const Ref<Node>& node : objects) {
        ++n;
        const auto* object = dynamic_cast<const CFarmObject*>(node.get());
        // The ship keeps the z order it already has, but its place is still counted, so the
        // numbers of the others do not close up.
        if (object && object->getType() == kShip)
            continue;
        node->setZOrder(baseZOrder + n);
    }
    std::ranges::reverse(objects);
}

CFarmObject* CFarmMap::getFarmObject(int type) const
{
    const auto found =
        std::ranges::find_if(m_allObjects, [type](const Ref<CFarmObject>& o) { return o->getType() == type; });
    return found == m_allObjects.end() ? nullptr : found->get();
}

bool CFarmMap::moveToTargetObject(int type, float duration, const Callback& done)
{
    const CFarmObject* object = getFarmObject(type);
    if (!object)
        return false;
    const Size window = director().getWindowSize();
    // The object's position is scaled by the zoom and then set against the target point in the
    // window. At zoom 1 in a 960 x 640 window, an object at (1000, 800) gives the offset (-520,
    // -544), which puts it at (480, 256).
    const Vec2 offset =
        -(object->getPosition() * m_scrollMap->getZoomScale() - Vec2{window.width * 0.5f, window.height * 0.4f});
    if (done)
        setMapTouchEnabled(false);
    if (duration < 0) {
        m_scrollMap->setContentOffset(offset);
        done();
    } else {
        m_scrollMap->setContentOffsetInDuration(offset, duration, done);
    }
    return true;
}

void CFarmMap::removeFarmObject(int type)
{
    const auto found = std::ranges::find_if(m_sortedObjects, [type](const Ref<Node>& node) {
        const auto* object = dynamic_cast<const CFarmObject*>(node.get());
        return object && object->getType() == type;
    });
    if (found == m_sortedObjects.end())
        return;
    (*found)->removeFromParent();
    m_sortedObjects.erase(found);
}

// Switches this layer, the scroll view, the main menu buttons and m_canMove as one, so that they
// do not disagree about whether the map reacts.
void CFarmMap::setMapTouchEnabled(bool enabled)
{
    setTouchEnabled(enabled);
    m_scrollMap->setTouchEnabled(enabled);
    CGameConfig::enableMainMenuButtonState(enabled);
    m_canMove = enabled;
    // A finger may still be down when touches go off, and the object under it would otherwise stay
    // in its pressed look.
    if (!enabled)
        releasePressed();
}

void CFarmMap::updateMachines(float /*seconds*/)
{
    // A copy is walked because the calls below reach into the objects, and a change to
    // m_sortedObjects would invalidate the loop. The Refs in the copy also keep each node alive
    // until the end.
    const std::vector<Ref<Node>> objects = m_sortedObjects;
    for (const Ref<Node>& node : objects) {
        if (auto* machine = dynamic_cast<CFarmMachine*>(node.get()))
            machine->updateMachine();
    }
    // A second pass, so that every machine has been brought up to date before the first level
    // check.
    for (const Ref<Node>& node : objects) {
        if (auto* leveled = dynamic_cast<CFarmObjectLeveled*>(node.get()))
            leveled->checkForLevelup();
    }
}

CFarmObject* CFarmMap::objectAt(Vec2 windowPoint) const
{
    // Collision is tested in the container's space, which takes the current scroll and zoom into
    // account.
    const Vec2 point = getContainer()->convertToNodeSpace(windowPoint);
    for (const Ref<Node>& node : m_sortedObjects) {
        auto* object = dynamic_cast<CFarmObject*>(node.get());
        if (object && object->checkForCollision(point))
            return object;
    }
    return nullptr;
}

// m_pressed is a weak reference, so an object destroyed while held down reads as null here and is
// passed over.
void CFarmMap::releasePressed()
{
    if (CFarmObject* pressed = m_pressed.get())
        pressed->changeStatus(kFarmObjectNormal);
    m_pressed = nullptr;
    m_touchState = 0;
}

bool CFarmMap::onTouchBegan(const Touch& touch)
{
    // A refused touch is not entered in m_activeTouches, so the finger count covers accepted
    // touches only.
    if (!m_canMove) {
        m_scrollMap->setTouchEnabled(false);
        return false;
    }
    m_scrollMap->setTouchEnabled(true);
    m_touchStart = touch.location;
    m_lastTouch = touch.location;
    m_activeTouches.push_back(touch.id);
    if (m_activeTouches.size() == 1) {
        // A finger on a nameplate presses nothing, as the object lying behind the plate is not the
        // one meant.
        const bool onPlate = std::ranges::any_of(m_sortedObjects, [&](const Ref<Node>& node) {
            const auto* building = dynamic_cast<const CFarmBuilding*>(node.get());
            return building && building->isCollisionBuildingNameplate(touch.location);
        });
        if (!onPlate) {
            m_pressed = objectAt(touch.location);
            if (CFarmObject* pressed = m_pressed.get())
                pressed->changeStatus(kFarmObjectPressed);
        }
        m_touchState = 1;
    } else if (m_activeTouches.size() == 2) {
        // A second finger turns the touch into a gesture for the whole map, so the object under
        // the first one is let go.
        releasePressed();
    }
    return true;
}

void CFarmMap::onTouchMoved(const Touch& touch)
{
    if (!m_canMove)
        return;
    // Measured from where the latest finger went down, so small jitter leaves an open machine
    // panel alone. The closing is handed to the scheduler and does not run inside the touch event.
    if (distance(touch.location, m_touchStart) > CGameConfig::autoLength(kPanelCloseSlack)) {
        scheduleOnce("closePanel", 0, [] {
            if (CFarmLayer* farm = CFarmLayer::getInstance())
                farm->closeFarmMachineLayer(nullptr);
        });
        m_scrollMap->setTouchEnabled(true);
    }
    // Measured from the previous move event, because m_lastTouch advances with each one: a step
    // from x 100 to 106 releases the object, a step to 104 does not.
    if (distance(touch.location, m_lastTouch) > kPressSlack)
        releasePressed();
    m_lastTouch = touch.location;
}

void CFarmMap::onTouchEnded(const Touch& touch)
{
    std::erase(m_activeTouches, touch.id);
    releasePressed();
    if (m_canMove)
        m_scrollMap->setTouchEnabled(true);
}

// Closes the machine panel first, then lets at most one object answer the tap, and tells the other
// objects in the sorted list that the tap went elsewhere.
void CFarmMap::onClick(Vec2 location)
{
    if (CFarmLayer* farm = CFarmLayer::getInstance())
        farm->closeFarmMachineLayer(nullptr);
    // Tapping can run an object's action, so the loops walk a copy that stays valid if the list
    // changes meanwhile.
    const std::vector<Ref<Node>> objects = m_sortedObjects;
    // A building's nameplate lies over the map and wins over whatever stands below it.
    CFarmObject* tapped = nullptr;
    for (const Ref<Node>& node : objects) {
        auto* building = dynamic_cast<CFarmBuilding*>(node.get());
        if (building && building->isCollisionBuildingNameplate(location)) {
            tapped = building;
            building->popStarLevelLayer();
            break;
        }
    }
    if (!tapped) {
        tapped = objectAt(location);
        if (tapped)
            tapped->executeFunc(location);
    }
    for (const Ref<Node>& node : objects) {
        auto* object = dynamic_cast<CFarmObject*>(node.get());
        if (object && object != tapped)
            object->onClickOut();
    }
    // Called for every tap; createWaterEffect() itself turns down points on an object or on dry
    // land.
    clickWater(location);
}

void CFarmMap::onDoubleClick(Vec2 location)
{
    if (CFarmLayer* farm = CFarmLayer::getInstance())
        farm->closeFarmMachineLayer(nullptr);
    m_scrollMap->runMapFocusAction(location);
}

void CFarmMap::clickWater(Vec2 windowPoint)
{
    const int r = GameUtils::getRandValue();
    // About one tap in three shows a fish: 7 % 3 is 1 and gives a fish, while 6 and 8 give a
    // ripple.
    createWaterEffect(r % 3 == 1 ? 1 : 0, windowPoint);
}

neanim::NEAnimNode* CFarmMap::createWaterEffect(int kind, Vec2 windowPoint)
{
    // Objects standing over water cover it, so a point on one of them gets no effect.
    if (objectAt(windowPoint))
        return nullptr;
    const Vec2 point = getContainer()->convertToNodeSpace(windowPoint);
    if (!isWaterCell(
            CFarmUtils::space2Tile(point, {static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight)})))
        return nullptr;
    // The effect is drawn just below the ship, with ship z 12 at 11, so that the hull covers it;
    // without a ship it stays at 0.
    int z = 0;
    if (const CFarmObject* ship = getFarmObject(kShip))
        z = ship->getZOrder() - 1;
    neanim::NEAnimNode* effect = kind == 0
                                     ? GameUtils::createAnimWithFile("farm_waterwave.ani", getContainer(), z, point)
                                     : GameUtils::createAnimWithFile("farm_fish.ani", getContainer(), z, point);
    effect->playAnimation(kind == 0 ? "Animation_dianjishuihua" : "Animation_xiaoyu");
    // Looping must be off, because the node is removed only when animationEnded() reports the end
    // to this delegate.
    effect->setCurrentAnimationLoop(false);
    effect->setDelegate(this);
    CGameConfig::playSoundWithName("drip.mp3");
    return effect;
}

void CFarmMap::animationEnded(neanim::NEAnimNode* node, std::string_view /*animationName*/)
{
    if (node)
        node->removeFromParent();
}

// Lets a few fish jump at random water cells, then schedules itself again in 5 to 10 s, even if
// the map has no water.
void CFarmMap::randomCreateFishs(float /*seconds*/)
{
    if (!m_cells.empty()) {
        std::vector<FarmTile> cells;
        cells.reserve(m_cells.size());
        for (const auto& [key, cell] : m_cells)
            cells.push_back(cell->getInMapPos());
        const int count = GameUtils::getRandValue(1, 5);
        std::set<size_t> chosen;
        const Size cellSize{static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight)};
        for (int n = 0; n < count; ++n) {
            const auto index = static_cast<size_t>(GameUtils::getRandValue(0, static_cast<int>(cells.size()) - 1));
            // A cell drawn twice is skipped, not drawn anew, so fewer fish than count may appear:
            // draws of 4, 9 and 4 give two.
            if (!chosen.insert(index).second)
                continue;
            const Vec2 centre = CFarmUtils::tile2Space(cells[index], cellSize);
            const float wait = static_cast<float>(GameUtils::getRandValue(0, 2));
            runAction(sequence(delay(wait), call([this, centre] {
                                   // The conversion to window space happens after the wait, so a
                                   // fish still lands on its cell if the map was scrolled in
                                   // between.
                                   createWaterEffect(1, getContainer()->convertToWorldSpace(centre));
                               })));
        }
    }
    scheduleOnce(&CFarmMap::randomCreateFishs, static_cast<float>(GameUtils::getRandValue(5, 10)));
}
