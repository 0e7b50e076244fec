/*
 * Runs a building plot from wasteland through construction and art download to the open building,
 * with its progress bar and nameplate. A tap enters at executeFunc, which pays, downloads or
 * opens; the result is saved in CFarmBuildSystem. updateBuilding compares that saved status with
 * the one on the object and passes a difference to changeStatus, which redraws through
 * refreshForStatus, either at once or halfway through a transition animation. Whether the art is
 * loaded is tracked apart from the status, so a finished or open building can still look like a
 * site.
 */
#include "farm/objects/CFarmBuilding.h"

#include "casino/lobby/CMineUnlockLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/collection/CFarmActivitySystem.h"
#include "farm/guide/CFarmGuideLayers.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/stars/CStarLevelLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/RunningScene.h"

using namespace engine;
using namespace engine::action;

namespace {
// Overlays subtract from this value to set their order: the bar takes 1 off, the nameplate 2, the
// download sign 3 and the tip 4. Adding to it would overflow.
constexpr int kTopZ = std::numeric_limits<int>::max();
// refreshForStatus removes the children tagged from here up to kDownloadSignTag, so a new status
// overlay needs a tag inside that range to be cleared on redraw.
constexpr int kFirstStatusTag = 10000;
constexpr int kTipTag = 10000;
constexpr int kTipIconTag = 10001;
constexpr int kTipOkTag = 10002;
constexpr int kDownloadSignTag = 10003;
constexpr float kTransitionMidway = 0.5f;
constexpr float kArrivalDelay = 0.1f;
constexpr int kSeasonalEvent = 2;
constexpr int kSeasonalBuildingA = 25;
constexpr int kSeasonalBuildingB = 30;
constexpr int kFirstMachine = 4;
constexpr int kFirstSlotBuilding = 11;
constexpr int kMine = 89;
constexpr int kNameplateLowA = 58;
constexpr int kNameplateLowB = 72;
constexpr float kStarScale = 0.8f;

// The looks of a building that is not open, by farm-object type.
constexpr int kLookWasteland = 3;
constexpr int kLookMineWasteland = 93;
constexpr int kLookSite = 1001;
constexpr int kLookSiteFinished = 1002;

/// The town buildings whose customers stand by once they are open.
bool hasTownCustomer(int type)
{
    for (const int town : {58, 72, 80, 87, 91, 96}) {
        if (type == town)
            return true;
    }
    return false;
}

std::string unlockText(int level)
{
    return GameUtils::fillText(CGameConfig::getLocalizedString("Unlocks at level %i"), level);
}
} // namespace

// The progress bar

CFarmBuildingProgressBar* CFarmBuildingProgressBar::create(CFarmBuilding* building)
{
    return engine::create<CFarmBuildingProgressBar>(building);
}

CFarmBuildingProgressBar::CFarmBuildingProgressBar(CFarmBuilding* building) : m_building(building)
{
    m_background = Sprite::create("building_progress_bg.png");
    addChild(m_background);
    const Size size = m_background->getContentSize();
    const Vec2 anchor = m_background->getAnchorPoint();

    m_bar = ProgressTimer::createBar(Sprite::create("building_progress.png"));
    m_bar->setMidpoint({0, 0});
    m_bar->setPosition(m_background->getPosition());
    addChild(m_bar);

    m_label = CGameConfig::getSystemLabelTTF("", CGameConfig::autoLength(24));
    m_label->setPosition(m_background->getPosition() + Vec2{0, size.height * 0.85f});
    addChild(m_label);

    m_speedup = MenuItem::create("button_speedup.png");
    // The left edge of the button sits on the right edge of the background, whatever anchor the
    // background has.
    m_speedup->setAnchorPoint({0, anchor.y});
    m_speedup->setPosition(m_background->getPosition() + Vec2{size.width * (1 - anchor.x), 0});
    GameUtils::setButtonSelectImage(m_speedup);
    m_speedup->onTap(this, &CFarmBuildingProgressBar::onSpeedup);
    addChild(m_speedup);
    m_gemLabel = Label::create("0", "font24.fnt");
    m_gemLabel->setPosition(m_speedup->getContentSize().at({0.53f, 0.52f}));
    m_speedup->addChild(m_gemLabel);

    // With a centred anchor this is 0.4 widths left of the middle, so the signs, anchored at their
    // right edge, overlap the bar by a tenth of its width. Both share the spot because each
    // updateProgress overload shows one and hides the other.
    const Vec2 signAt = m_background->getPosition() + Vec2{-size.width * (1 - anchor.x) + 0.1f * size.width, 0};
    m_waitSign = Sprite::create("farm_btn_waittime.png");
    m_downloadSign = Sprite::create("farm_btn_download.png");
    for (Sprite* sign : {m_waitSign.get(), m_downloadSign.get()}) {
        sign->setAnchorPoint({1, 0.5f});
        sign->setPosition(signAt);
        addChild(sign);
    }
}

float CFarmBuildingProgressBar::getPercentage() const { return m_bar->getPercentage(); }

// Countdown mode. The seconds left are kept because onSpeedup prices the remaining time from them,
// so the charge matches the gem figure on the button.
void CFarmBuildingProgressBar::updateProgress(int totalSeconds, int secondsLeft)
{
    m_speedup->setVisible(true);
    m_gemLabel->setVisible(true);
    m_waitSign->setVisible(true);
    m_downloadSign->setVisible(false);
    m_secondsLeft = secondsLeft;
    // With 200 seconds in total and 50 left the bar stands at 75 percent. A total of zero or less
    // counts as full, which also avoids dividing by zero.
    m_bar->setPercentage(totalSeconds > 0 ? static_cast<float>(totalSeconds - secondsLeft) / totalSeconds * 100 : 100);
    GameUtils::setTimeFormatWithLabel(m_label, secondsLeft, 0, 0);
    m_label->setOutline(kBlack, CGameConfig::autoLength(2));
    GameUtils::setIntValueWithLabel(m_gemLabel, CGameConfig::getMachineRestGemsWithTime(secondsLeft));
}

// Download mode. The speed-up button is hidden because gems shorten the construction, not the
// download; m_secondsLeft keeps its last countdown value.
void CFarmBuildingProgressBar::updateProgress(int percent)
{
    m_speedup->setVisible(false);
    m_gemLabel->setVisible(false);
    m_waitSign->setVisible(false);
    m_downloadSign->setVisible(true);
    m_bar->setPercentage(static_cast<float>(std::max(percent, 0)));
    m_label->setText(fmt::format("{}%", percent));
    m_label->setOutline(kBlack, CGameConfig::autoLength(2));
}

void CFarmBuildingProgressBar::onSpeedup()
{
    // The bar refers weakly to its building, so the pointer can be null once the building is gone.
    CFarmBuilding* building = m_building.get();
    if (!building)
        return;
    // The bar shows the last second's countdown; once the saved construction is over there is nothing to pay for.
    const int fid = building->getType();
    if (CFarmBuildSystem::config()->getBuildingStatusWithFarmBuildingFID(fid) != kBuildingStatusBuilding)
        return;
    const int gems = CGameConfig::getMachineRestGemsWithTime(m_secondsLeft);
    CGameData* data = CGameData::data();
    if (!data->hasGems(gems, true))
        return;
    data->addGems(-gems, building->getCategory() == kFarmCategoryMachine ? "GemsQuickBuildMachining"
                                                                         : "GemsQuickBuildMachine");
    CGameConfig::updateGems(true);
    building->completeFarmBuilding();
}

void CFarmBuildingProgressBar::checkForAddGameGuide()
{
    CGameGuideSystem::config()->checkForAddGameGuide(30, m_speedup, nullptr);
}

// The nameplate

CFarmBuildingSlotsNameplate* CFarmBuildingSlotsNameplate::create(CFarmBuilding* building)
{
    return engine::create<CFarmBuildingSlotsNameplate>(building);
}

CFarmBuildingSlotsNameplate::CFarmBuildingSlotsNameplate(CFarmBuilding* building) : m_building(building)
{
    // Two building types use a lower layout for both plate and stars; a null building gets the
    // standard one.
    const bool low = building && (building->getType() == kNameplateLowA || building->getType() == kNameplateLowB);
    const Vec2 plateAt = low ? Vec2{-250, -50} : Vec2{-210, 20};
    const Vec2 firstStar = low ? Vec2{-285, 45} : Vec2{-240, 115};
    m_plate = Sprite::create("farm_map_slotsnameplate.png");
    m_plate->setPosition(CGameConfig::autoPosition(plateAt));
    addChild(m_plate);
    for (int n = 0; n < 3; ++n) {
        // Each star sits 30 right of and 10 below the one before: in the standard layout the third
        // is at (-180, 95) before autoPosition.
        const Vec2 at = CGameConfig::autoPosition(firstStar + Vec2{30, -10} * static_cast<float>(n));
        Sprite* background = Sprite::create("farmmap_starlevel_bg.png");
        Sprite* star = Sprite::create("farmmap_starlevel_fg.png");
        for (Sprite* sprite : {background, star}) {
            sprite->setScale(kStarScale);
            sprite->setPosition(at);
            addChild(sprite);
        }
        // Just the foreground stars are kept, since the backgrounds stay visible as empty slots.
        m_stars.emplace_back(star);
    }
    // Called once directly so that the stars are right before the first timed update, then polled
    // ten times a second instead of being told about level changes.
    updateStarLevels();
    schedule(&CFarmBuildingSlotsNameplate::updateStarLevels, Timing(0.1f));
}

bool CFarmBuildingSlotsNameplate::isCollisionBuildingNameplate(Vec2 windowPoint) const
{
    // The plate's position is in this node's space, so the window point has to be brought there
    // before the two can be compared.
    const Vec2 point = convertToNodeSpace(windowPoint);
    const Size size = m_plate->getContentSize();
    const Vec2 anchor = m_plate->getAnchorPoint();
    const Rect plate{m_plate->getPosition() - Vec2{size.width * anchor.x, size.height * anchor.y}, size};
    return isShown() && plate.contains(point);
}

void CFarmBuildingSlotsNameplate::updateStarLevels(float /*seconds*/)
{
    const CFarmBuilding* building = m_building.get();
    const int level = building ? building->getStarLevel() : 0;
    // Level 2 shows the stars at index 0 and 1 and hides the third. A building that has gone
    // counts as level 0 and hides them all.
    for (size_t n = 0; n < m_stars.size(); ++n)
        m_stars[n]->setVisible(level >= static_cast<int>(n) + 1);
}

int CFarmBuildingSlotsNameplate::getShownStars() const
{
    return static_cast<int>(std::ranges::count_if(m_stars, [](const Ref<Sprite>& star) { return star->isVisible(); }));
}

// The building

CFarmBuilding* CFarmBuilding::create(const Record& mapInfo)
{
    Ref<CFarmBuilding> object = engine::create<CFarmBuilding>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

bool CFarmBuilding::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObjectLeveled::initWithMapInfo(mapInfo))
        return false;
    CFarmBuildSystem* builds = CFarmBuildSystem::config();
    const int fid = getType();
    m_buildingRow = builds->getFarmBuildingBasedDataWithFarmBuildingFID(fid);
    m_remoteFileID = builds->getMachineRemoteFileIDWithFID(fid);
    m_loadComplete = builds->checkMachineRemoteFileIsDownloadComplete(fid, "");
    // The seasonal look is chosen only when the ordinary art is already complete. From then on the
    // file ID, the stored suffix and m_loadComplete all refer to the seasonal file, which may
    // itself still need downloading; updateBuilding passes the same suffix when it checks again.
    if (CFarmActivitySystem::config()->getActivityType() == kSeasonalEvent &&
        (fid == kSeasonalBuildingA || fid == kSeasonalBuildingB) && m_loadComplete) {
        const std::string suffix = CFarmActivitySystem::config()->getActivityFileNameSuffix(kSeasonalEvent);
        m_remoteFileID += suffix;
        setRemoteFileNameSuffix(suffix);
        m_loadComplete = builds->checkMachineRemoteFileIsDownloadComplete(fid, suffix);
    }
    const int progress = getDownloadProgress();
    // Incomplete art at 1 to 99 percent means that a download had begun, so it is taken up again.
    // At 0 percent nothing is fetched until the player asks for it. Both branches reach
    // updateBuilding, which gives the object its first status.
    if (m_loadComplete || progress < 1 || progress > 99)
        updateBuilding();
    else
        startDownload();
    return true;
}

int CFarmBuilding::getDownloadProgress() const { return CGameData::getRemoteFileProgressWithID(m_remoteFileID); }

// The result selects both the ground sprite and the collision rectangles, so what is drawn and
// what can be tapped stay in step. Without its art a built or open building keeps the look of a
// site; -1 means that the animation node takes the place of the ground.
int CFarmBuilding::getGroundLookType() const
{
    switch (getBuildingStatus()) {
    case kBuildingStatusWasteland: return getType() == kMine ? kLookMineWasteland : kLookWasteland;
    case kBuildingStatusBuilding: return kLookSite;
    case kBuildingStatusBuilt: return m_loadComplete ? kLookSiteFinished : kLookSite;
    case kBuildingStatusOpen: return m_loadComplete ? -1 : kLookSite;
    default: return kLookWasteland;
    }
}

// Rebuilds the display from the current status rather than patching it, so old sprites go first.
// The progress bar and nameplate are held in members and survive a redraw unless removed
// explicitly.
void CFarmBuilding::refreshForStatus(bool withSound)
{
    if (m_ground)
        m_ground->removeFromParent();
    m_ground = nullptr;
    if (neanim::NEAnimNode* animation = getAniNode())
        animation->setVisible(false);
    for (int tag = kFirstStatusTag; tag <= kDownloadSignTag; ++tag)
        removeChildByTag(tag);

    const _tFarmBuildingStatus status = getBuildingStatus();
    if (status == kBuildingStatusOpen && m_loadComplete) {
        // Nothing is left to count down or fetch, so the bar and the one-second updates end here.
        removeProgress();
        unschedule(&CFarmBuilding::updateBuilding);
        removeAniNode();
        createAniNode();
        // The nameplate is created once and kept, so a second refresh in the open state does not
        // stack another on top.
        if (getCategory() == kFarmCategorySlotMachine && !m_nameplate) {
            m_nameplate = CFarmBuildingSlotsNameplate::create(this);
            addChild(m_nameplate, kTopZ - 2);
        }
        if (hasTownCustomer(getType()))
            notifications().post("farmVilleOrderNPCShow", Value(std::to_string(getSubType())));
        return;
    }

    removeAniNode();
    const int look = getGroundLookType();
    const Record lookRow = CFarmObject::getObjectDataInfo(look);
    m_ground = Sprite::create(lookRow.getString("Name") + ".png");
    // Kept for checkForCollision, which needs the same anchor to find the corner of the ground
    // sprite.
    m_groundAnchor = {lookRow.getFloat("AnchorPointX", 0.5f), lookRow.getFloat("AnchorPointY", 0.5f)};
    m_ground->setAnchorPoint(m_groundAnchor);
    addChild(m_ground, -1);
    if (look == kLookSiteFinished && withSound)
        CGameConfig::playSoundWithName("building.mp3");
    if (look == kLookSite && !getRemoteFileNameSuffix().empty()) {
        Sprite* title = Sprite::create(fmt::format("farm_map_building_title{}.png", getRemoteFileNameSuffix()));
        title->setPosition(m_ground->getContentSize().at({0.5f, 0.65f}));
        m_ground->addChild(title);
    }

    if (status == kBuildingStatusWasteland) {
        showTip();
    } else if (status == kBuildingStatusBuilt && m_loadComplete) {
        removeProgress();
        unschedule(&CFarmBuilding::updateBuilding);
    }
    if ((status == kBuildingStatusBuilt && !m_loadComplete && m_downloading) || status == kBuildingStatusBuilding ||
        m_downloading) {
        // The bar comes first because scheduleUpdates calls updateBuilding straight away, and that
        // fills in the bar if it exists. In the other order it would stay empty until the next
        // tick.
        createProgressBar();
        scheduleUpdates();
    }
    // The sign invites a tap, since executeFunc starts the download in these two statuses. It is
    // left out while a download runs because the bar shows that instead.
    if ((status == kBuildingStatusBuilt || status == kBuildingStatusOpen) && !m_downloading && !m_loadComplete &&
        !getChildByTag(kDownloadSignTag)) {
        Sprite* sign = Sprite::create("farm_btn_download.png");
        const Size ground = m_ground->getContentSize();
        sign->setPosition({-0.02f * ground.width, 0.5f * ground.height});
        addChild(sign, kTopZ - 3, kDownloadSignTag);
    }
}

// The timer is set before the direct call on purpose: updateBuilding can come back here through
// changeStatus and refreshForStatus, and then finds the timer running and stops instead of
// recursing.
void CFarmBuilding::scheduleUpdates()
{
    if (!isScheduled(&CFarmBuilding::updateBuilding)) {
        schedule(&CFarmBuilding::updateBuilding, Timing(1.0f));
        updateBuilding();
    }
}

void CFarmBuilding::showTip()
{
    if (!m_ground)
        return;
    const float groundHeight = m_ground->getContentSize().height;
    Sprite* bubble = Sprite::create("wasteland_tip_bg.png");
    bubble->setPosition({0, 0.4f * groundHeight});
    // Bubble, icon and tick are separate children of the building, each with its own tag, so the
    // clearing loop in refreshForStatus can remove them one by one.
    addChild(bubble, kTopZ - 4, kTipTag);
    const Size bubbleSize = bubble->getContentSize();
    const std::string icon = getCategory() == kFarmCategorySlotMachine
                                 ? fmt::format("room_icon_{}.png", getSubType())
                                 : fmt::format("farmmachine_icon_{}.png", getSubType());
    Sprite* sprite = Sprite::create(icon);
    sprite->setScale(0.7f);
    sprite->setPosition(bubble->getPosition() + Vec2{0, 0.08f * bubbleSize.height});
    addChild(sprite, kTopZ - 4, kTipIconTag);
    // The tick marks a plot whose level condition is met, the same check that executeFunc makes
    // before it offers to build.
    if (CFarmBuildSystem::config()->checkOpenLevelConditionWithFarmBuildingFID(getType())) {
        Sprite* ok = Sprite::create("game_tip_ok.png");
        ok->setScale(1.5f);
        ok->setPosition(bubble->getPosition() + Vec2{0.4f * bubbleSize.width, -0.1f * bubbleSize.height});
        addChild(ok, kTopZ - 4, kTipOkTag);
    }
}

// Stores the status on the object and in CFarmBuildSystem before anything is drawn, as
// refreshForStatus reads it back. An unchanged status returns early, so a redraw without a change
// must call refreshForStatus or runBuildTransition itself.
void CFarmBuilding::changeStatus(_tFarmBuildingStatus status, bool animated)
{
    const _tFarmBuildingStatus previous = getBuildingStatus();
    if (status == previous)
        return;
    setBuildingStatus(status);
    CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(getType(), status);
    // A building without an earlier status has no old look to animate from, so it is drawn
    // directly. With the animation the old look stays for another half second although
    // getBuildingStatus already gives the new value.
    if (previous != kBuildingStatusNone && animated)
        runBuildTransition();
    else
        refreshForStatus(false);
    if (getType() == kFirstMachine && status == kBuildingStatusBuilt) {
        CGameGuideSystem* guide = CGameGuideSystem::config();
        guide->completeGameGuide(30);
        guide->checkForAddGameGuide(31, this, CFarmLayer::getInstance());
    }
}

void CFarmBuilding::runBuildTransition()
{
    // Makes executeFunc ignore taps until animationEnded sets the flag again.
    m_transitionDone = false;
    // A transition still playing is replaced. animationEnded compares node pointers, so an ending
    // reported by the old node no longer matches m_buildTransition.
    if (m_buildTransition)
        m_buildTransition->removeFromParent();
    m_buildTransition = GameUtils::createAnimWithFile("farm_building_transition.ani", this, kTopZ, {});
    m_buildTransition->setDelegate(this);
    m_buildTransition->playAnimation("Animation0");
    // The display is swapped while the animation plays over it, which hides the sudden change of
    // sprites.
    runAction(sequence(delay(kTransitionMidway), call([this] { onBuildTransitionMidway(); })));
}

void CFarmBuilding::onBuildTransitionMidway()
{
    // Sound is requested here, but refreshForStatus plays it only when the new look is the
    // finished site.
    refreshForStatus(true);
    const Vec2 at{0, 0.2f * getContentSize().height};
    GameUtils::playParticleWithFile("part_farmbuild_1.plist", this, kTopZ, at);
    GameUtils::playParticleWithFile("part_farmbuild_2.plist", this, kTopZ, at);
}

// Two animations can report here. The build transition also clears m_transitionPending, which lets
// updateBuilding go past its early return again; the other node only makes the building tappable.
void CFarmBuilding::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    if (node == m_buildTransition.get() && animationName == "Animation0") {
        m_transitionDone = true;
        m_transitionPending = false;
        return;
    }
    if (node == m_transitionNode.get())
        m_transitionDone = true;
}

// Runs once a second while scheduled, and directly after events that may have changed the saved
// state. It brings the object into line with CFarmBuildSystem and is the place where an expired
// construction becomes a finished one.
void CFarmBuilding::updateBuilding(float /*seconds*/)
{
    CFarmBuildSystem* builds = CFarmBuildSystem::config();
    const int fid = getType();
    _tFarmBuildingStatus status = builds->getBuildingStatusWithFarmBuildingFID(fid);
    m_loadComplete = builds->checkMachineRemoteFileIsDownloadComplete(fid, getRemoteFileNameSuffix());
    // True on a single pass: the download flag is cleared just below, so later ticks do not start
    // the arrival animation again.
    const bool arrived = m_loadComplete && m_downloading;
    if (m_loadComplete)
        m_downloading = false;
    if (status == kBuildingStatusBuilding) {
        // With completion at 1000 and the clock at 940, 60 seconds remain. At 0 or less the local
        // status moves on to built; it then differs from the object's own, and changeStatus saves
        // it.
        const int64_t remaining = builds->getBuildCompleteTimeWithFarmBuildingFID(fid) - CGameConfig::getCurrentTime();
        if (remaining < 1)
            status = kBuildingStatusBuilt;
        else if (m_progressBar)
            m_progressBar->updateProgress(m_buildingRow.getInt("BuildTime"), static_cast<int>(remaining));
    }
    if (status == getBuildingStatus()) {
        // A transition is due or playing and will redraw the building itself, so the sign and bar
        // are left alone until it ends.
        if (m_transitionPending)
            return;
        removeChildByTag(kDownloadSignTag);
        // The bar exists only once the display has been built. While the art is still on its way the download
        // percentage takes the bar, even from a construction countdown.
        if (m_progressBar && (status != kBuildingStatusBuilding || !m_loadComplete))
            m_progressBar->updateProgress(getDownloadProgress());
        // The status has not changed, so changeStatus would return without drawing. The transition
        // is therefore started directly, and setting the pending flag first keeps later ticks out
        // during the delay.
        if (arrived) {
            m_transitionPending = true;
            runAction(sequence(delay(kArrivalDelay), call([this] { runBuildTransition(); })));
        }
        return;
    }
    // Art that has arrived changes with its animation; so does a building whose art is not being fetched.
    if (m_loadComplete)
        m_transitionPending = true;
    else if (m_progressBar)
        m_progressBar->updateProgress(getDownloadProgress());
    changeStatus(status, m_loadComplete || !m_downloading);
}

// Does nothing when a bar exists, so refreshForStatus may call it on each redraw. It also needs a
// ground sprite, which the open building with loaded art no longer has.
void CFarmBuilding::createProgressBar()
{
    if (m_progressBar || !m_ground)
        return;
    m_progressBar = CFarmBuildingProgressBar::create(this);
    m_progressBar->setPosition(CGameConfig::autoPosition(2, 150));
    addChild(m_progressBar, kTopZ - 1);
}

void CFarmBuilding::removeProgress()
{
    if (m_progressBar)
        m_progressBar->removeFromParent();
    m_progressBar = nullptr;
}

void CFarmBuilding::startDownload()
{
    // Set before scheduleUpdates, because the update it triggers may redraw the building, and
    // refreshForStatus uses this flag to choose between the bar and the download sign.
    m_downloading = true;
    removeChildByTag(kDownloadSignTag);
    scheduleUpdates();
    CGameConfig::startDownloadWithFile(m_remoteFileID);
}

// A price of 500 with 120 coins in hand leaves 380 to convert into gems. The lower limit of 0
// covers a player who has earned enough in the meantime.
int CFarmBuilding::costGemsForMissingCoins() const
{
    const int64_t price = m_buildingRow.getInt64("BuildCoins");
    return CGameConfig::getCostGemsWithFarmCoins(std::max<int64_t>(0, price - CGameData::data()->getFarmCoins()));
}

// Callback of the build dialog. Enough coins pay the full price at once; otherwise a second dialog
// offers gems for the missing part and continues in openBuildingUseGems.
void CFarmBuilding::openBuilding()
{
    // A save loaded under the dialog may already hold the building: then there is nothing to pay for.
    if (CFarmBuildSystem::config()->getBuildingStatusWithFarmBuildingFID(getType()) != kBuildingStatusWasteland) {
        updateBuilding();
        return;
    }
    CGameData* data = CGameData::data();
    const int64_t price = m_buildingRow.getInt64("BuildCoins");
    if (data->hasFarmCoins(price, false)) {
        data->addFarmCoins(-price);
        CGameConfig::updateFarmCoins(true);
        onOpenBuilding();
        CGameGuideSystem::config()->completeGameGuide(14);
        if (getType() == kFirstMachine && getBuildingStatus() == kBuildingStatusBuilding)
            if (CFarmMap* map = CFarmMap::getInstance())
                map->checkGameGuidePresentedGems();
        return;
    }
    const int64_t missing = price - data->getFarmCoins();
    CResDialogLayer::showDialog({kResTypeFarmCoins, missing}, {kResTypeGems, costGemsForMissingCoins()},
                                Callback(this, &CFarmBuilding::openBuildingUseGems), false, {});
}

void CFarmBuilding::openBuildingUseGems()
{
    // Time passes while the second dialog is open, so the saved status is checked again before
    // anything is charged.
    if (CFarmBuildSystem::config()->getBuildingStatusWithFarmBuildingFID(getType()) != kBuildingStatusWasteland) {
        updateBuilding();
        return;
    }
    CGameData* data = CGameData::data();
    // Worked out afresh from the current balance, and before the coins are taken below; afterwards
    // the shortfall would look larger.
    const int gems = costGemsForMissingCoins();
    if (!data->hasGems(gems, true))
        return;
    data->addGems(-gems, getCategory() == kFarmCategoryMachine ? "GemsBuildMachining" : "GemsBuildMachine");
    CGameConfig::updateGems(true);
    const int64_t price = m_buildingRow.getInt64("BuildCoins");
    // Takes what the player has, up to the price: for 500 with 120 in hand, 120 coins go and the
    // gems have covered the other 380. The balance cannot drop below zero here.
    data->addFarmCoins(-std::min(price, data->getFarmCoins()));
    CGameConfig::updateFarmCoins(true);
    onOpenBuilding();
}

// The opening is recorded first so that the updates that follow read the new status. startDownload
// skips its own update when the timer is already running, and the last call makes sure that the
// change shows at once.
void CFarmBuilding::onOpenBuilding()
{
    CFarmBuildSystem::config()->openFarmBuildingWithFarmBuildingFID(getType());
    startDownload();
    updateBuilding();
}

void CFarmBuilding::completeFarmBuilding()
{
    CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(getType(), kBuildingStatusBuilt);
    // Without the art the change is made here and unanimated, and the update below then only
    // refreshes the bar. With the art loaded, that update finds the saved status ahead of the
    // object's and plays the transition.
    if (!m_loadComplete)
        changeStatus(kBuildingStatusBuilt, false);
    updateBuilding();
}

void CFarmBuilding::popStarLevelLayer() { addToRunningScene(CStarLevelLayer::create(getType())); }

bool CFarmBuilding::isCollisionBuildingNameplate(Vec2 windowPoint) const
{
    return m_nameplate && m_nameplate->isCollisionBuildingNameplate(windowPoint);
}

// While the ground sprite stands in for the building, its rectangles are tested instead of those
// of the base class.
bool CFarmBuilding::checkForCollision(Vec2 point)
{
    if (getBuildingStatus() == kBuildingStatusOpen && m_loadComplete)
        return CFarmObjectLeveled::checkForCollision(point);
    if (!m_ground)
        return false;
    const Size size = m_ground->getContentSize();
    // Lower corner of the ground sprite: at position (300, 200) with size 200 by 100 and a centred
    // anchor it is (200, 150).
    const Vec2 origin = getPosition() - Vec2{size.width * m_groundAnchor.x, size.height * m_groundAnchor.y};
    return rectsContain(getObjectCollisionRects(getGroundLookType()), origin, point);
}

void CFarmBuilding::completeTapGuides() const
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (getType() == kFirstSlotBuilding)
        guide->completeGameGuide(41);
    else if (getType() == kFirstMachine)
        guide->completeGameGuide(42);
    else if (getType() == kMine)
        guide->completeGameGuide(21);
}

void CFarmBuilding::showUnlockLevel(Vec2 point) const
{
    // The alert becomes part of the map's container, hence the conversion of the point. Without a
    // map nothing is shown.
    if (CFarmMap* map = CFarmMap::getInstance())
        CFarmAlertInfo::show(map->getContainer(), map->getContainer()->convertToNodeSpace(point),
                             unlockText(m_buildingRow.getInt("UnlockLevel")));
}

// Handles a tap according to the status. Taps during a transition are dropped, because the status
// may already be new while the old look is still on screen.
void CFarmBuilding::executeFunc(Vec2 point)
{
    if (!m_transitionDone)
        return;
    completeTapGuides();

    CGameGuideSystem* guide = CGameGuideSystem::config();
    switch (getBuildingStatus()) {
    case kBuildingStatusWasteland:
        // The level condition comes before the dialogs, so a locked plot shows only the level it
        // needs.
        if (!CFarmBuildSystem::config()->checkOpenLevelConditionWithFarmBuildingFID(getType())) {
            showUnlockLevel(point);
            return;
        }
        if (getType() == kMine) {
            CMineUnlockLayer* popup = CMineUnlockLayer::create();
            // The mine skips the coin dialog and opens from its own popup. The callback holds a
            // counted reference so that the building outlives the popup's use of it.
            popup->setUnlockFunc([building = Ref<CFarmBuilding>(this)] { building->onOpenBuilding(); });
            popup->show(nullptr);
            return;
        }
        if (getType() == kFirstMachine)
            guide->completeGameGuide(13);
        CResDialogLayer::showDialog({kResTypeFarmCoins, m_buildingRow.getInt64("BuildCoins")}, {},
                                    Callback(this, &CFarmBuilding::openBuilding), getType() == kFirstMachine,
                                    CFarmBuildSystem::config()->getFarmBuildingNameWithFarmBuildingFID(getType()));
        return;
    // Construction ends through the countdown or the bar's speed-up button, so a tap on the site
    // itself has no effect.
    case kBuildingStatusBuilding: return;
    case kBuildingStatusBuilt:
        // A finished building cannot open before its art is here; the tap fetches the art, and
        // opening takes another tap later.
        if (!m_loadComplete) {
            startDownload();
            if (m_progressBar)
                m_progressBar->updateProgress(getDownloadProgress());
            return;
        }
        // Saves the open status at once, while the open look appears halfway through the
        // transition.
        changeStatus(kBuildingStatusOpen, true);
        CGameConfig::playSoundWithName("open.mp3");
        if (getType() == kFirstMachine && guide->isOpen(31)) {
            guide->completeGameGuide(31);
            CFarmMachineGuideLayer::popLayer();
        }
        return;
    case kBuildingStatusOpen:
        // An open building can lack its art, for instance when the seasonal file is not complete,
        // so the tap goes to the download rather than to the base class.
        if (!m_loadComplete) {
            startDownload();
            if (m_progressBar)
                m_progressBar->updateProgress(getDownloadProgress());
            return;
        }
        CFarmObjectLeveled::executeFunc(point);
        return;
    default: return;
    }
}
