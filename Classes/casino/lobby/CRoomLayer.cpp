#include "casino/lobby/CRoomLayer.h"

#include "casino/lobby/CMineUnlockLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kBuildTickSeconds = 1;
constexpr float kDownloadTickSeconds = 0.1f;
constexpr int kMineMachineFID = 17;
constexpr int kDownloadDone = 100;

constexpr float kBlinkWait = 4;
constexpr float kBlinkFade = 2;

const char* const kUnlockSound = "unlockslots.mp3";

CFarmBuildSystem* builds() { return CFarmBuildSystem::config(); }
const CDataConfig* tables() { return CDataConfig::config(); }
} // namespace

CRoomLayer::CRoomLayer()
{
    loadTile("ccb/room_layer.ccbi");
    GameUtils::setButtonSelectImage(m_btnPlay, GameUtils::kButtonShrinks);
    m_stateTextHome = m_spriteStateText->getPosition();
}

void CRoomLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.member("m_nodeState", m_nodeState);
    scene.member("m_btnPlay", m_btnPlay);
    scene.member("m_starProgressBg", m_starProgressBg);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_spriteStateText", m_spriteStateText);
    scene.member("m_spriteOrderTip", m_spriteOrderTip);
    scene.member("m_spritePlayNode", m_spritePlayNode);
    scene.member("m_labelLockLevel", m_labelLockLevel);
    scene.member("m_spriteStarNode", m_spriteStarNode);
    scene.member("m_spriteStar1", m_spriteStar1);
    scene.member("m_spriteStar2", m_spriteStar2);
    scene.member("m_spriteStar3", m_spriteStar3);
    scene.onTap("onPlay", [this] { onPlay(); });
}

void CRoomLayer::setRoomFID(int fid)
{
    m_fid = fid;
    m_unlockLevel = tables()->getMachineUnlockLevelWithFID(fid);
    m_state = getRoomState();
    if (!m_picture) {
        m_picture = Sprite::create(fmt::format("page_room_{}.png", fid));
        m_picture->setAnchorPoint({0.5f, 0});
        m_nodeIcon->addChild(m_picture);
    }
    if (!m_progress) {
        m_progress = ProgressTimer::createBar(Sprite::create("lobby_task_progress.png"));
        m_progress->setMidpoint({0, 0});
        m_progress->setBarChangeRate({1, 0});
        const Size frame = m_starProgressBg->getContentSize();
        m_progress->setPosition(frame.width * 0.497f, frame.height * 0.525f);
        m_starProgressBg->addChild(m_progress);
    }
    if (m_state == kRoomBuilding) {
        updateBuildMachine();
        startDownloadMachine(false);
        schedule(&CRoomLayer::updateBuildMachine, kBuildTickSeconds);
    }
    updateWithState(m_state);
    if (m_state == kRoomDownloading)
        startDownloadMachine(true);
    if (m_state == kRoomLocked)
        startLockBlink();
}

void CRoomLayer::startLockBlink()
{
    Sprite* lock = Sprite::create("lobby_btn_lock.png");
    lock->setPosition(m_spritePlayNode->getContentSize().center());
    lock->setOpacity(0);
    m_spritePlayNode->addChild(lock);
    const auto buttonCycle = [] {
        return repeatForever(sequence(delay(kBlinkWait), fadeOut(kBlinkFade), delay(kBlinkWait), fadeIn(kBlinkFade)));
    };
    m_btnPlay->setCascadeOpacity(true);
    m_btnPlay->runAction(buttonCycle());
    m_labelLockLevel->runAction(buttonCycle());
    lock->runAction(
        repeatForever(sequence(delay(kBlinkWait), fadeIn(kBlinkFade), delay(kBlinkWait), fadeOut(kBlinkFade))));
}

std::string CRoomLayer::getArtFile() const { return fmt::format("room_{}_ani.pvr.ccz", m_fid); }

bool CRoomLayer::isDownloadOverMachine() const
{
    return !tables()->getMachineRemoteWithFID(m_fid) || CGameConfig::isDownloadFileExists(getArtFile());
}

int CRoomLayer::getBuildEnd()
{
    return builds()->getBuildTimeWithSlotMachineFID(m_fid) + tables()->getMachineBuildTimeWithFID(m_fid);
}

int CRoomLayer::getRoomState()
{
    if (m_unlockLevel < 0)
        return kRoomComingSoon;
    if (m_unlockLevel > CGameData::data()->getLevel())
        return kRoomLocked;
    int status = builds()->getBuildingStatusWithSlotMachineFID(m_fid);
    if (status == kBuildingStatusWasteland)
        return kRoomUnbuilt;
    if (status == kBuildingStatusBuilding) {
        if (CGameConfig::getCurrentTime() <= getBuildEnd())
            return kRoomBuilding;
        builds()->setFarmBuildingStatusWithSlotMachineFID(m_fid, kBuildingStatusBuilt);
        status = kBuildingStatusBuilt;
    }
    if (status != kBuildingStatusBuilding && status != kBuildingStatusBuilt && status != kBuildingStatusOpen)
        return kRoomPlayable;
    if (isDownloadOverMachine())
        return kRoomPlayable;
    const int progress = CGameData::getRemoteFileProgressWithID(tables()->getMachineRemoteFileIDWithFID(m_fid));
    return progress >= 1 && progress <= 99 ? kRoomDownloading : kRoomToDownload;
}

void CRoomLayer::updateWithState(int state)
{
    for (Node* node : std::initializer_list<Node*>{m_starProgressBg, m_spriteOrderTip, m_labelProgress,
                                                   m_spriteStateText, m_labelLockLevel, m_spriteStarNode})
        node->setVisible(false);
    m_spriteStateText->setPosition(m_stateTextHome);

    const auto button = [this](const char* picture, int style, bool enabled) {
        GameUtils::setButtonSelectImage(m_btnPlay, picture, style);
        m_btnPlay->setEnabled(enabled);
    };
    const auto stateLine = [this](const char* picture) {
        m_spriteStateText->setPicture(picture);
        m_spriteStateText->setPosition(m_starProgressBg->getPosition());
        m_spriteStateText->setVisible(true);
    };
    int percent = 0;
    switch (state) {
    case kRoomPlayable: {
        button("lobby_btn_play.png", GameUtils::kButtonShrinks, true);
        percent = updateOrderTip();
        const int stars = CGameData::data()->getMachineStarLevelWithFID(m_fid);
        m_spriteStarNode->setVisible(true);
        // Two stars light the outer pair, which keeps the row symmetric.
        m_spriteStar1->setVisible(stars >= 1);
        m_spriteStar2->setVisible(stars >= 3);
        m_spriteStar3->setVisible(stars >= 2);
        break;
    }
    case kRoomLocked:
        button("lobby_btn_lv.png", 2, false);
        stateLine("lobby_txt_availablelocked.png");
        m_labelLockLevel->setText(fmt::format("{}", m_unlockLevel));
        m_labelLockLevel->setVisible(true);
        break;
    case kRoomUnbuilt:
        button("lobby_btn_build.png", GameUtils::kButtonShrinks, true);
        stateLine("lobby_txt_availableready.png");
        break;
    case kRoomBuilding:
        button("lobby_btn_downloading.png", GameUtils::kButtonShrinks, true);
        m_starProgressBg->setVisible(true);
        m_labelProgress->setText("00:00:00");
        m_labelProgress->setVisible(true);
        break;
    case kRoomToDownload:
        button("lobby_btn_download.png", GameUtils::kButtonShrinks, true);
        stateLine("lobby_txt_availabledownload.png");
        break;
    case kRoomDownloading:
        button("lobby_btn_download.png", 2, false);
        m_starProgressBg->setVisible(true);
        m_labelProgress->setText("0%");
        m_labelProgress->setVisible(true);
        break;
    default: m_btnPlay->setVisible(false); break;
    }
    m_progress->setPercentage(static_cast<float>(percent));
}

int CRoomLayer::updateOrderTip()
{
    if (m_state != kRoomPlayable)
        return 0;
    for (Node* node : std::initializer_list<Node*>{m_starProgressBg, m_spriteOrderTip, m_labelProgress})
        node->setVisible(false);
    const int product = tables()->getMachineProductWithFID(m_fid, "normal");
    const int have = CWarehouseSystem::config()->getResNumWithFID(product);
    const int need = COrderSystem::config()->getOrderNeedProductWithFID(product);
    if (product > 0 && have < need) {
        m_spriteOrderTip->setVisible(true);
        m_starProgressBg->setVisible(true);
        m_labelProgress->setVisible(true);
        m_labelProgress->setText(fmt::format("{}/{}", have, need));
        m_spriteStateText->setVisible(false);
        const int percent = static_cast<int>(int64_t{have} * 100 / need);
        m_progress->setPercentage(static_cast<float>(percent));
        return percent;
    }
    m_spriteStateText->setPicture("lobby_txt_availableready.png");
    m_spriteStateText->setPosition(m_starProgressBg->getPosition());
    m_spriteStateText->setVisible(true);
    m_progress->setPercentage(0);
    return 0;
}

// Taps

void CRoomLayer::toPlay()
{
    if (!startCoolDown()) {
        m_buttonReady = true;
        return;
    }

    switch (m_state) {
    case kRoomPlayable:
        if (CRoomLayerDelegate* owner = m_owner) {
            owner->OnRoomClick(this, getTag());
            return;
        }
        break;
    case kRoomUnbuilt:
        if (m_fid == kMineMachineFID) {
            CMineUnlockLayer* popup = CMineUnlockLayer::create();
            // The spending reached in the store is the price: no farm coins are taken.
            popup->setUnlockFunc([tile = Ref<CRoomLayer>(this)] {
                if (builds()->getBuildingStatusWithSlotMachineFID(tile->m_fid) == kBuildingStatusWasteland)
                    tile->beginBuilding();
            });
            popup->show(nullptr);
        } else {
            const std::string name = CGameConfig::getLocalizedString(tables()->getMachineNameWithFID(m_fid));
            CResDialogLayer::showDialog({kResTypeFarmCoins, tables()->getMachineBuildCoinsWithFID(m_fid)}, {},
                                        Callback(this, [this] { tipBuildMachine(); }), false, name);
        }
        break;
    case kRoomBuilding: {
        const int gems = getQuickBuildGems();
        CResDialogLayer* dialog = CResDialogLayer::showDialog({kResTypeGems, gems}, {kResTypeGems, gems},
                                                              Callback(this, [this] { quickBuild(); }), false, {});
        dialog->setDialogTipTxt(CGameConfig::getLocalizedString("Use gems to remove the wait time and play now?"));
        break;
    }
    case kRoomToDownload: startDownloadMachine(true); break;
    default: break;
    }
    m_buttonReady = true;
}

// Building

int CRoomLayer::getQuickBuildGems()
{
    return CGameConfig::getMachineRestGemsWithTime(getBuildEnd() - CGameConfig::getCurrentTime());
}

void CRoomLayer::tipBuildMachine()
{
    const int64_t price = tables()->getMachineBuildCoinsWithFID(m_fid);
    CGameData* data = CGameData::data();
    if (data->hasFarmCoins(price, false, nullptr)) {
        startBuildMachine();
        return;
    }
    const int64_t missing = price - data->getFarmCoins();
    CResDialogLayer::showDialog({kResTypeFarmCoins, missing},
                                {kResTypeGems, CGameConfig::getCostGemsWithFarmCoins(missing)},
                                Callback(this, [this] { useGemsBuildMachine(); }), false, {});
}

void CRoomLayer::useGemsBuildMachine()
{
    CGameConfig::playSoundWithName(kUnlockSound);
    CGameData* data = CGameData::data();
    const int64_t missing = tables()->getMachineBuildCoinsWithFID(m_fid) - data->getFarmCoins();
    if (data->hasGems(CGameConfig::getCostGemsWithFarmCoins(std::max<int64_t>(missing, 0)), true, nullptr))
        startBuildMachine();
}

void CRoomLayer::startBuildMachine()
{
    // A dialog left open while the tile moved on must not charge for the building again.
    if (builds()->getBuildingStatusWithSlotMachineFID(m_fid) != kBuildingStatusWasteland)
        return;
    CGameData* data = CGameData::data();
    const int64_t price = tables()->getMachineBuildCoinsWithFID(m_fid);
    if (data->hasFarmCoins(price, false, nullptr)) {
        data->addFarmCoins(-price);
        CGameConfig::updateFarmCoins(true);
    } else {
        const int gems = CGameConfig::getCostGemsWithFarmCoins(price - data->getFarmCoins());
        if (!data->hasGems(gems))
            return;
        data->addFarmCoins(-data->getFarmCoins());
        data->addGems(-gems, "GemsBuildMachine");
        CGameConfig::updateFarmCoins(true);
        CGameConfig::updateGems(true);
    }
    beginBuilding();
}

void CRoomLayer::beginBuilding()
{
    builds()->openFarmBuildingWithSlotMachineFID(m_fid);
    CGameConfig::playSoundWithName(kUnlockSound);
    startDownloadMachine(false);
    m_state = kRoomBuilding;
    updateWithState(m_state);
    updateBuildMachine();
    schedule(&CRoomLayer::updateBuildMachine, kBuildTickSeconds);
}

void CRoomLayer::updateBuildMachine()
{
    const int start = builds()->getBuildTimeWithSlotMachineFID(m_fid);
    const int buildTime = tables()->getMachineBuildTimeWithFID(m_fid);
    const int now = CGameConfig::getCurrentTime();
    if (now < start + buildTime) {
        GameUtils::setTimeFormatWithLabel(m_labelProgress, start + buildTime - now, 0, 1, 1);
        m_progress->setPercentage(buildTime > 0 ? static_cast<float>(now - start) * 100 / buildTime : 100);
        return;
    }
    unschedule(&CRoomLayer::updateBuildMachine);
    builds()->setFarmBuildingStatusWithSlotMachineFID(m_fid, kBuildingStatusBuilt);
    if (isDownloadOverMachine()) {
        m_state = kRoomPlayable;
        updateWithState(m_state);
    } else {
        startDownloadMachine(true);
    }
}

void CRoomLayer::quickBuild()
{
    if (m_state != kRoomBuilding)
        return;
    const int gems = getQuickBuildGems();
    CGameData* data = CGameData::data();
    if (!data->hasGems(gems, true, nullptr))
        return;
    unschedule(&CRoomLayer::updateBuildMachine);
    data->addGems(-gems, "GemsQuickBuildMachine");
    CGameConfig::updateGems(true);
    builds()->setFarmBuildingStatusWithSlotMachineFID(m_fid, kBuildingStatusBuilt);
    if (isDownloadOverMachine()) {
        m_state = kRoomPlayable;
        updateWithState(m_state);
    } else {
        startDownloadMachine(true);
    }
}

// Downloads

void CRoomLayer::startDownloadMachine(bool show)
{
    if (!isDownloadOverMachine())
        CGameConfig::startDownloadWithFile(tables()->getMachineRemoteFileIDWithFID(m_fid));
    if (!show)
        return;
    m_state = kRoomDownloading;
    updateWithState(m_state);
    updateDownloadMachine();
    schedule(&CRoomLayer::updateDownloadMachine, kDownloadTickSeconds);
}

void CRoomLayer::updateDownloadMachine()
{
    const int progress = CGameData::getRemoteFileProgressWithID(tables()->getMachineRemoteFileIDWithFID(m_fid));
    const int shown = std::max(progress, 0);
    m_labelProgress->setText(fmt::format("{}%", shown));
    m_progress->setPercentage(static_cast<float>(shown));
    if (progress == kDownloadDone && isDownloadOverMachine()) {
        unschedule(&CRoomLayer::updateDownloadMachine);
        m_state = getRoomState();
        updateWithState(m_state);
    }
}
