/*
 * Builds an object on the farm map from its map entry and its row in the farm-object table,
 * refreshes its state once a second and routes taps by type. Collision rectangles are read from
 * the tile map into one shared table; initWithMapInfo takes a pointer into it, so the table has to
 * be filled before objects are created. onEnter starts the regular updateStatus calls. A guide tap
 * passes checkForCollision before executeFunc decides what to open. Subclasses replace the steps
 * that differ, such as a machine's animation names.
 */
#include "farm/objects/CFarmObject.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/tilemap/TileMap.h"
#include "events/attendance/CAttendanceLayer.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/collection/CActivityCollectionLayer.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/friends/CFriendsActivityLayer.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/lottery/CLotteryGetTicketLayer.h"
#include "events/ship/CFarmShip.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "events/updatebonus/CUpdateBonusLayer.h"
#include "events/wheel/CWheelGameLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/shop/CFarmPlayerShop.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/review/CReviewAdLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/RunningScene.h"

#include <cmath>
#include <map>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kGuidePlayerShop = 35;
constexpr int kTopZ = std::numeric_limits<int>::max();
// An update finds the child it added earlier by its tag, so that it can reuse or close it instead
// of adding another.
constexpr int kOrderTipTag = 1000;
constexpr int kAttendanceBadgeTag = 12148;
constexpr int kTasksAlertTag = 1001;
constexpr Color kPressedTint{255, 255, 0};
constexpr float kShopLightTurnSeconds = 5;
constexpr int kWarehouseSteps = 5;
constexpr float kWarehouseStepShare = 0.2f;
/// The prize wheel opens at this level.
constexpr int kWheelLevel = 7;
/// The collection event that dresses the farm in its season.
constexpr int kSeasonalEvent = 2;
// While this event runs, the farmer stand uses the lottery stand's animation file and a size of
// its own.
constexpr int kStandAsLotteryEvent = 3;

// The values are matched against the "Type" column of the farm-object rows and the "type" of map
// entries, so they must follow the data.
enum ObjectType {
    kFarmhouse = 1,
    kWarehouse = 2,
    kFirstMachine = 4,
    kWindmill = 6,
    kOrderPanel = 8,
    kOrderBoard = 9,
    kNoticeBoard = 10,
    kFirstSlotBuilding = 11,
    kPlayerShop = 24,
    kSeasonalBuildingA = 25,
    kSeasonalBuildingB = 30,
    kShip = 41,
    kWharf = 42,
    kPrizeWheel = 44,
    kUpdateStand = 45,
    kFarmerStand = 46,
    kFriends = 49,
    kLotteryStand = 54,
    kAirport = 74,
    kTownCustomer88 = 88,
    kMine = 89,
    kTownCustomer92 = 92,
    kTasksCar = 94,
    kSecondOrderBoard = 95,
    kChristmasCustomer = 97,
    kAttendance = 98,
};

// The flag is separate from the rectangles because a map without collision groups leaves them
// empty and still counts as read.
struct CollisionTable {
    bool loaded = false;
    std::map<int, std::vector<Rect>> rects;
};

CollisionTable& collisionTable()
{
    static CollisionTable table;
    return table;
}

// The same factor scales the rectangles and the object positions in initWithMapInfo. If only one
// of them used it, taps would miss the pictures.
float collisionScale() { return CGameConfig::isIpadHD() ? 2.0f : 1.0f; }

int activityType() { return CFarmActivitySystem::config()->getActivityType(); }

// Types whose animation file name ends in m_nameSuffix; for the rest getObjectAnimFileName ignores
// it.
bool usesSeasonSuffix(int type)
{
    return type == kFarmhouse || type == kWindmill || type == kSeasonalBuildingA || type == kSeasonalBuildingB ||
           type == kFarmerStand;
}

std::string unlockText(int level)
{
    return GameUtils::fillText(CGameConfig::getLocalizedString("Unlocks at level %i"), level);
}
} // namespace

CFarmObject* CFarmObject::create(const Record& mapInfo)
{
    Ref<CFarmObject> object = engine::create<CFarmObject>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

// Returns the first row with this type, or an empty record, which tests as false and makes
// initWithMapInfo fail.
Record CFarmObject::getObjectDataInfo(int type)
{
    for (const Record& row : CDataConfig::config()->getFarmObjectArray()) {
        if (row.getInt("Type") == type)
            return row;
    }
    return {};
}

void CFarmObject::initObjectCollisionRects(const TileMap* map)
{
    CollisionTable& table = collisionTable();
    // Without a map the flag stays unset, so a later call with one can still load the table.
    if (table.loaded || !map)
        return;
    table.loaded = true;
    const float s = collisionScale();
    // Buildings and rectangles come in two separate groups joined by type, so all origins must be
    // collected before the first rectangle is converted.
    std::map<int, Vec2> origins;
    if (const TileObjectGroup* group = map->getObjectGroup("collisionBuildings")) {
        for (const Ref<Dictionary>& object : group->objects) {
            const Record record(object);
            // If a type appears twice, the later entry replaces the earlier origin.
            origins[record.getInt("type")] = {record.getFloat("x") * s, record.getFloat("y") * s};
        }
    }
    if (const TileObjectGroup* group = map->getObjectGroup("collisionRects")) {
        for (const Ref<Dictionary>& object : group->objects) {
            const Record record(object);
            const int type = record.getInt("buildingType");
            // A type with no building entry gets a zero origin, which leaves its rectangles in map
            // coordinates.
            const Vec2 origin = origins[type];
            // Stored relative to the building, so that one set serves each object of the type
            // wherever it stands. At scale 2, a rectangle at x = 130 with its building at 100 is
            // kept as 260 - 200 = 60.
            table.rects[type].push_back(Rect{{record.getFloat("x") * s - origin.x, record.getFloat("y") * s - origin.y},
                                             {record.getFloat("width") * s, record.getFloat("height") * s}});
        }
    }
}

// Clears the loaded flag as well, so the next map is read afresh. Objects hold pointers into the
// old table, so they must not be tested for taps after this.
void CFarmObject::resetObjectCollisionRects() { collisionTable() = {}; }

// Null means the type has no rectangles, which rectsContain treats as no hit. A std::map keeps its
// entries in place, so the pointer stays valid while other types are added.
const std::vector<Rect>* CFarmObject::getObjectCollisionRects(int type)
{
    const auto& rects = collisionTable().rects;
    const auto found = rects.find(type);
    return found == rects.end() ? nullptr : &found->second;
}

CFarmObject::CFarmObject() = default;

CFarmObject::~CFarmObject() { removeAllChildren(); }

bool CFarmObject::isActivityNPC() const { return m_mapInfo.getBool("isActivityNPC"); }

bool CFarmObject::initWithMapInfo(const Record& mapInfo)
{
    // Kept because onEnter and isActivityNPC read further fields from it later.
    m_mapInfo = mapInfo;
    m_type = mapInfo.getInt("type", -1);
    m_row = getObjectDataInfo(m_type);
    if (!m_row)
        return false;
    m_category = m_row.getInt("Category", -1);
    m_subType = m_row.getInt("SubType", -1);
    m_animated = m_row.getBool("isUseAnimation");
    m_collisionRects = getObjectCollisionRects(m_type);
    const float s = collisionScale();

    // An animated object gets an empty sprite that only carries a size, half the table's figures
    // passed through autoSize. The position, the anchor and getContentSize depend on it.
    if (m_animated) {
        m_sprite = Sprite::create();
        m_sprite->setContentSize(CGameConfig::autoSize(
            {m_row.getFloat("ContentSizeWidth") * 0.5f, m_row.getFloat("ContentSizeHeight") * 0.5f}));
    } else {
        m_sprite = Sprite::create(m_row.getString("Name") + ".png");
    }
    // changeStatus goes back to this colour when the press ends.
    m_createColor = m_sprite->getColor();
    // A decoration's sprite is not made a child of this node, which is why it is given the full
    // map position further down. The other sprites stay at the node's origin.
    if (m_category != kFarmCategoryDecoration)
        addChild(m_sprite);

    // Decorations stand on the middle of their lower edge, whatever their row says.
    m_anchor = m_category == kFarmCategoryDecoration
                   ? Vec2{0.5f, 0}
                   : Vec2{m_row.getFloat("AnchorPointX"), m_row.getFloat("AnchorPointY")};

    if (m_type == kPrizeWheel)
        setScale(getScale() * 2);
    // During the seasonal event the farmhouse is animated even if its row says otherwise. The
    // sprite already exists by now, so its size still comes from the choice made above.
    if (m_type == kFarmhouse && activityType() == kSeasonalEvent) {
        m_animated = true;
        m_anchor = {0.5f, 0.3f};
    }

    m_sprite->setVisible(!m_animated);
    m_nameSuffix.clear();
    if (activityType() == kSeasonalEvent) {
        const std::string suffix = CFarmActivitySystem::config()->getActivityFileNameSuffix(kSeasonalEvent);
        // These take the season's suffix unconditionally, while the two seasonal buildings wait
        // until their plain files have been downloaded.
        const bool dressed = m_type == kFarmhouse || m_type == kWindmill || m_type == kFarmerStand;
        const bool seasonal = (m_type == kSeasonalBuildingA || m_type == kSeasonalBuildingB) &&
                              CFarmBuildSystem::config()->checkMachineRemoteFileIsDownloadComplete(m_type, "");
        if (dressed || seasonal)
            m_nameSuffix = suffix;
    }
    // The suffix has to be settled first, because both this check and the file name depend on it.
    if (CFarmBuildSystem::config()->checkMachineRemoteFileIsDownloadComplete(m_type, m_nameSuffix))
        createAniNode();

    // Read after createAniNode, which may have given the sprite another size.
    const Size size = m_sprite->getContentSize();
    // The map gives the lower left corner, while a node is placed by its anchor. With x = 100,
    // scale 1, a width of 80 and an anchor of 0.5 the node goes to 140; lookOrigin takes the same
    // 40 off again.
    const Vec2 position{mapInfo.getFloat("x") * s + size.width * m_anchor.x,
                        mapInfo.getFloat("y") * s + size.height * m_anchor.y};
    setPosition(position);
    m_sprite->setAnchorPoint(m_anchor);
    if (m_category == kFarmCategoryDecoration)
        m_sprite->setPosition(position);

    if (m_type == kPlayerShop) {
        m_shopLight = Sprite::create("sp_lightcircle.png");
        m_shopBag = Sprite::create("sp_coinbag.png");
        // Sixty percent of the way from the anchor to the top edge: a height of 200 and an anchor
        // of 0.25 give 90.
        const Vec2 mark{0, size.height * (1 - m_anchor.y) * 0.6f};
        m_shopLight->setPosition(mark);
        m_shopBag->setPosition(mark);
        addChild(m_shopLight);
        addChild(m_shopBag);
        // Both marks start hidden; updateStatus shows them when there are sold goods.
        hidePlayerShopStatus();
    }

    CGameGuideSystem* guide = CGameGuideSystem::config();
    const Vec2 hint = CGameConfig::autoPosition(0, 100);
    // Steps are tied to their completion by number alone: 16, 17, 18 and 40 are completed in
    // executeFunc, 38 and 53 in CFarmBuildingFunc. A number changed here has to change there too.
    switch (m_type) {
    case kWarehouse: guide->checkForAddGameGuide(18, this, Vec2{0, getContentSize().height / 2}); break;
    case kOrderPanel: guide->checkForAddGameGuide(16, this, hint); break;
    case kFirstSlotBuilding: guide->checkForAddGameGuide(17, this, hint); break;
    case kWharf: guide->checkForAddGameGuide(38, this, hint); break;
    case kPrizeWheel: guide->checkForAddGameGuide(40, this, hint); break;
    case kMine: guide->checkForAddGameGuide(21, this, hint); break;
    case kAirport: guide->checkForAddGameGuide(53, this, CGameConfig::autoPosition(0, 120)); break;
    default: break;
    }
    return true;
}

void CFarmObject::onEnter()
{
    Node::onEnter();
    schedule(&CFarmObject::updateStatus, Timing(1.0f));
    // The timer first fires after a second, so this call keeps the object from showing a stale
    // state until then.
    updateStatus();
    // Entries without the field keep the z-order they were added with.
    if (m_mapInfo.has("zOrder"))
        setZOrder(m_mapInfo.getInt("zOrder"));
}

Size CFarmObject::getContentSize() const { return m_sprite ? m_sprite->getContentSize() : Node::getContentSize(); }

// Gives the lower left corner of the picture, the point the collision rectangles are relative to.
Vec2 CFarmObject::lookOrigin() const
{
    const Size size = getContentSize();
    return getPosition() - Vec2{size.width * m_anchor.x, size.height * m_anchor.y};
}

bool CFarmObject::rectsContain(const std::vector<Rect>* rects, Vec2 origin, Vec2 point)
{
    if (!rects)
        return false;
    for (const Rect& rect : *rects) {
        // Moves the rectangle to where the object stands now, so the stored table is never
        // altered.
        if (Rect{rect.origin + origin, rect.size}.contains(point))
            return true;
    }
    return false;
}

// The point must be in the coordinates of the map container, as tapFromGuide converts it.
bool CFarmObject::checkForCollision(Vec2 point) { return rectsContain(m_collisionRects, lookOrigin(), point); }

void CFarmObject::tapFromGuide(Vec2 location)
{
    const CFarmMap* map = CFarmMap::getInstance();
    // Only the hit test needs map coordinates; executeFunc receives the location as it came in.
    if (map && checkForCollision(map->getContainer()->convertToNodeSpace(location)))
        executeFunc(location);
}

void CFarmObject::changeStatus(_FarmObjectStatus status)
{
    m_status = status;
    if (!m_sprite)
        return;
    // The sprite and the animation are both tinted, since either may be the one on screen.
    const Color colour = status == kFarmObjectPressed ? kPressedTint : m_createColor;
    m_sprite->setColor(colour);
    if (m_aniNode)
        m_aniNode->setColor(colour);
}

int CFarmObject::getStarLevel() const { return CFarmBuildSystem::config()->getStarLevel(m_category, m_subType); }

// The name is put together in order: base, stars, season, extension. A machine of subtype 3 with
// two stars gives "farm_processmachine_3_2.ani", or "farm_processmachine_3_1.ani" while the second
// star still awaits its celebration.
std::string CFarmObject::getObjectAnimFileName() const
{
    std::string name;
    if (m_category == kFarmCategorySlotMachine)
        name = fmt::format("farm_slotsmachine_{}", m_subType);
    else if (m_category == kFarmCategoryMachine)
        name = fmt::format("farm_processmachine_{}", m_subType);
    else if (m_type == kFarmerStand && activityType() == kStandAsLotteryEvent)
        name = fmt::format("farm_item_{}", static_cast<int>(kLotteryStand));
    else if (m_type == kChristmasCustomer)
        name = "farm_item_46_chris";
    else
        name = fmt::format("farm_item_{}", m_type);

    int stars = getStarLevel();
    // The new star's art waits for its celebration.
    const bool isBuilding = m_category == kFarmCategorySlotMachine || m_category == kFarmCategoryMachine;
    if (isBuilding && CFarmBuildSystem::config()->getIsNeedPlayStarLevelLevelup(m_type))
        --stars;
    // Zero stars add nothing, which is also the result for a first star not yet celebrated.
    if (stars >= 1 && stars <= CFarmMachineSystem::kMaxStarLevel)
        name += fmt::format("_{}", stars);

    if (usesSeasonSuffix(m_type))
        name += m_nameSuffix;
    // These two replace the whole name, dropping whatever was appended before.
    if (m_type == kTownCustomer88)
        name = "farm_item_82";
    else if (m_type == kTownCustomer92)
        name = "farm_item_85";
    return name + ".ani";
}

void CFarmObject::createAniNode()
{
    // Repeated calls are harmless: an existing node is kept, and an object without animation never
    // gets one.
    if (!m_animated || m_aniNode)
        return;
    if (m_type == kFarmerStand && activityType() == kStandAsLotteryEvent && m_sprite)
        m_sprite->setContentSize(CGameConfig::autoSize({86, 130}));
    m_aniNode = GameUtils::createAnimWithFile(getObjectAnimFileName(), this, 0, {});
    // The wharf's animation is shown mirrored.
    if (m_type == kWharf)
        m_aniNode->setScaleX(-1);
    refreshAniNode();
}

void CFarmObject::removeAniNode()
{
    if (m_aniNode)
        m_aniNode->removeFromParent();
    // Must be cleared, or createAniNode would take the detached node for a live one and build
    // nothing.
    m_aniNode = nullptr;
}

void CFarmObject::refreshAniNode()
{
    if (!m_aniNode)
        return;
    m_aniNode->setVisible(true);
    // Machines choose their animation by status, so refreshAniNames, which CFarmMachine overrides,
    // takes over from here.
    if (m_category == kFarmCategoryMachine) {
        refreshAniNames();
        return;
    }
    if (m_type == kNoticeBoard) {
        m_aniNode->playAnimation("Animation1_xunhuan");
        m_aniNode->setCurrentAnimationLoop(true);
    } else if (m_type == kOrderPanel) {
        m_aniNode->playAnimation("Animation1_mujingzhi");
    } else {
        m_aniNode->playAnimation("Animation_xunhuan");
    }
}

// Gives -1 when there is no related row or when that row is not a slot machine.
int CFarmObject::getRelatedSlotsMachineFID() const
{
    const Record related = getObjectDataInfo(m_row.getInt("RelatedFID"));
    return related && related.getInt("Category") == kFarmCategorySlotMachine ? related.getInt("SubType") : -1;
}

void CFarmObject::showPlayerShopStatus()
{
    // updateStatus calls this every second. Without the visibility check each call would add
    // another endless rotation to the light.
    if (!m_shopLight || m_shopLight->isVisible())
        return;
    m_shopLight->setVisible(true);
    m_shopBag->setVisible(true);
    m_shopLight->runAction(repeatForever(rotateBy(kShopLightTurnSeconds, 360)));
}

void CFarmObject::hidePlayerShopStatus()
{
    if (!m_shopLight)
        return;
    // Ends the rotation, so that the next showPlayerShopStatus starts a single new one.
    m_shopLight->stopAllActions();
    m_shopLight->setVisible(false);
    m_shopBag->setVisible(false);
}

void CFarmObject::updateWarehouseStatus()
{
    const CWarehouseSystem* warehouse = CWarehouseSystem::config();
    const int capacity = warehouse->getCapacity();
    // A level without a table row has no capacity; it counts as full, as the warehouse itself does.
    int step = kWarehouseSteps;
    if (capacity > 0) {
        const double share = static_cast<double>(warehouse->getTotalResNum()) / capacity;
        // Each step covers a fifth of the capacity, rounded up: 45 of 100 gives 2.25 and so step
        // 3. An empty warehouse still shows step 1, and an overfull one stays at 5.
        step = std::clamp(static_cast<int>(std::ceil(share / kWarehouseStepShare)), 1, kWarehouseSteps);
    }
    // Asked for directly, because initWithMapInfo leaves m_nameSuffix empty for the warehouse.
    const std::string suffix = activityType() == kSeasonalEvent
                                   ? CFarmActivitySystem::config()->getActivityFileNameSuffix(kSeasonalEvent)
                                   : std::string();
    m_sprite->setPicture(fmt::format("{}_status_{}{}.png", m_row.getString("Name"), step, suffix));
}

void CFarmObject::updateOrderTip()
{
    std::vector<int> products;
    // A slot machine contributes one product, a processing machine its whole list; one tip stands
    // for them all.
    if (m_category == kFarmCategorySlotMachine)
        products.push_back(CDataConfig::config()->getMachineProductWithFID(m_subType, "normal"));
    else
        products = CFarmMachineSystem::config()->getProductFIDsWithMachineFID(m_subType);
    // Created on the first update and afterwards only shown or hidden.
    Node* tip = getChildByTag(kOrderTipTag);
    if (!tip) {
        tip = Sprite::create("lobby_orders_tip.png");
        tip->setPosition({0, getContentSize().height * 0.6f});
        addChild(tip, kTopZ, kOrderTipTag);
    }
    // The tip shows exactly when the order system's check on these products answers false.
    tip->setVisible(!COrderSystem::config()->checkIsCompleteOrderNeedProductWithFIDs(products));
}

// Runs every second for as long as the object is on the map, so each branch has to bear being
// repeated with nothing changed.
void CFarmObject::updateStatus(float /*seconds*/)
{
    if (m_type == kWarehouse) {
        updateWarehouseStatus();
        return;
    }
    if (m_category == kFarmCategorySlotMachine || m_category == kFarmCategoryMachine) {
        // Buildings that are not open get no order tip.
        if (getBuildingStatus() == kBuildingStatusOpen)
            updateOrderTip();
        return;
    }
    CTasksActivitySystem* tasks = CTasksActivitySystem::config();
    switch (m_type) {
    // The two order boards test the same condition in opposite ways, so one gives way to the other
    // when the tasks event is complete.
    case kOrderBoard: setVisible(!tasks->isCompleteActivity()); break;
    case kSecondOrderBoard: setVisible(tasks->isCompleteActivity()); break;
    case kPlayerShop:
        if (CPlayerShopSystem::config()->hasGoodsIsSaled())
            showPlayerShopStatus();
        else
            hidePlayerShopStatus();
        break;
    case kFriends:
        if (CFriendsActivitySystem::config()->isRewardReady())
            GameUtils::showTip(this, {}, kTipBadgeTag);
        else
            GameUtils::closeTip(this, kTipBadgeTag);
        break;
    case kTasksCar: {
        // The car is there while the event can be opened, and after opening until it is complete.
        const bool shown = tasks->activityIsCanOpen() || (tasks->activityIsOpened() && !tasks->isCompleteActivity());
        setVisible(shown);
        if (shown) {
            // The picture follows the current step, and is touched only while the car is shown.
            m_sprite->setPicture(fmt::format("farmmap_carhopper_{}.png", tasks->getStep()));
            tasks->checkForActivityAlert(this, {0, getContentSize().height * 0.16f}, kTasksAlertTag);
        }
        break;
    }
    case kAttendance: {
        CAttendanceSystem* attendance = CAttendanceSystem::config();
        // Visibility follows the event itself, while the badge also needs a bonus waiting; an
        // event that ends therefore loses both.
        setVisible(attendance->isActivityValid());
        if (attendance->isActivityValid() && attendance->isBonusReadyToCollect())
            GameUtils::showTip(this, {0, CGameConfig::autoLength(50)}, kAttendanceBadgeTag);
        else
            GameUtils::closeTip(this, kAttendanceBadgeTag);
        break;
    }
    default: break;
    }
}

void CFarmObject::executeFunc(Vec2 /*point*/)
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    CFarmLayer* farm = CFarmLayer::getInstance();
    // Guide steps are completed before anything opens, because many of the branches below return
    // early.
    switch (m_type) {
    case kOrderPanel: guide->completeGameGuide(16); break;
    case kFirstSlotBuilding: guide->completeGameGuide(17); break;
    case kWarehouse: guide->completeGameGuide(18); break;
    case kPlayerShop: guide->completeGameGuide(35); break;
    case kPrizeWheel: guide->completeGameGuide(40); break;
    default: break;
    }

    if (m_type == kNoticeBoard && m_aniNode) {
        // Taps alternate: the first leaves the idle loop for the tap animation, the next one goes
        // back to the loop.
        const bool idle = m_aniNode->isPlayingAnimation("Animation1_xunhuan");
        m_aniNode->playAnimation(idle ? "Animation2_dianji" : "Animation1_xunhuan");
        // The review layer appears only in review mode with no new notices; in the other cases the
        // notice popup opens.
        if (SNSFunction_isInReviewMode() && SNSFunction_getNewNoticeCount() == 0)
            addToRunningScene(CReviewAdLayer::create());
        else
            CGameConfig::showNoticePopup();
    }

    if ((m_category == kFarmCategorySlotMachine || m_category == kFarmCategoryMachine) && m_aniNode)
        m_aniNode->playAnimation(getAnimActionName("Animation_dianji"));

    if (m_category == kFarmCategorySlotMachine) {
        // The machine is selected before the scene change is requested, so the choice is in place
        // when the new scene starts.
        CGameData::data()->setSlotMachineWithFID(m_subType);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        return;
    }
    // From here on only plain objects react; processing machines and decorations are done.
    if (m_category != kFarmCategoryPlain)
        return;

    switch (m_type) {
    case kWarehouse: addToRunningScene(CWarehouseLayer::create()); return;
    case kOrderPanel:
    case kOrderBoard:
    case kSecondOrderBoard: addToRunningScene(COrdersLayer::create()); return;
    case kPlayerShop:
        CGameGuideSystem::config()->completeGameGuide(kGuidePlayerShop);
        // A shop that is already open is not added to the scene a second time.
        if (!CFarmPlayerShop::openInstance())
            addToRunningScene(CFarmPlayerShop::getInstance());
        return;
    case kShip:
        // The cast fails for an object of this type that is not a CFarmShip, and the tap then does
        // nothing. A ship still moving ignores it too.
        if (const auto* ship = dynamic_cast<const CFarmShip*>(this); ship && ship->getIsStop())
            CLimitedOrderLayer::popLayer();
        return;
    case kPrizeWheel:
        // With the farm layer present, level 6 gets the alert and level 7 the wheel. Without that
        // layer the level is not asked.
        if (farm && CGameData::data()->getLevel() < kWheelLevel) {
            if (CFarmMap* map = CFarmMap::getInstance())
                CFarmAlertInfo::show(map->getContainer(), getPosition(), unlockText(kWheelLevel));
        } else {
            CWheelGameLayer::showWheelLayer();
        }
        return;
    case kUpdateStand: CUpdateBonusLayer::showUpdateBonusLayer(); return;
    default: break;
    }
    // Tested after the types above and before those below, so a flagged entry of one of the later
    // types opens the collection layer instead of its own.
    if (isActivityNPC()) {
        CActivityCollectionLayer::popLayer(m_type);
        return;
    }
    switch (m_type) {
    case kFriends: CFriendsActivityLayer::showFriendsActivityLayer(); break;
    case kLotteryStand: CLotteryGetTicketLayer::popLayer(); break;
    case kTasksCar:
        // updateStatus hides the car with setVisible, but checkForCollision looks only at
        // rectangles, so a hidden car can still be hit and has to be ruled out here.
        if (isVisible())
            CTasksActivitySystem::popActivityLayer();
        break;
    case kAttendance:
        // Asked again at the tap, because the last regular update may be up to a second old.
        if (CAttendanceSystem::config()->isActivityValid())
            CAttendanceLayer::create()->show(nullptr);
        break;
    default: break;
    }
}
