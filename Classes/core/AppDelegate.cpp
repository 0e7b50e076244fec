#include "core/AppDelegate.h"

#include "casino/machine/CSlotGameConfig.h"
#include "core/AudioPlayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/CLocalizedSystem.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentHelper.h"
#include "core/loading/CLoadingLayer.h"
#include "core/loading/GameLoadingLayer.h"
#include "core/loading/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/ghost/CGhostActivity.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNodeLoader.h"

using namespace engine;

namespace {
constexpr int kDocumentVersion = 1;
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kAttributionDelay = 30;
/// The first screen has no use for the sounds that are decoded ahead, and the start should not wait for them.
constexpr float kEffectsDelay = 1;

/// Animations are authored at twice the design size.
constexpr float kAnimationScale = 0.5f;

constexpr Size kTablet{1024, 768};
constexpr Size kPhone{960, 640};
constexpr Size kWidePhone{1136, 640};

// Height over width, from which each design serves.
constexpr double kTabletShape = 0.7;
constexpr double kPhoneShape = 0.64;

constexpr int kFarmTutorialSteps[] = {41, 42, 46, 47};

/// Up to this, the pictures at one pixel a point stay sharp; a little more leaves room for a window's odd size.
constexpr float kMostPixelsPerPointAtOneX = 1.1f;
constexpr std::string_view kOneX = "1x";
constexpr std::string_view kTwoX = "2x";

void initScreen()
{
    director().setAnimationInterval(kFrameInterval);
    director().setDesignSize(AppDelegate::getDesignSize(director().getFrameSize()));
    CGameConfig::setGameScreenSize(director().getWindowSize());
    CGameConfig::setReferenceScreenSize(kPhone);
    neanim::NEAnimManager::setScaleFactor(kAnimationScale);
    neanim::NEAnimNodeLoader::install();
    CSlotGameConfig::initGameRect();
}

bool isInFarmTutorial()
{
    return std::ranges::any_of(kFarmTutorialSteps, [](int step) { return CGameGuideSystem::config()->isOpen(step); });
}
} // namespace

Size AppDelegate::getDesignSize(Size frame)
{
    const float shape = frame.height / frame.width;
    if (shape >= kTabletShape)
        return kTablet;
    return shape >= kPhoneShape ? kPhone : kWidePhone;
}

std::string_view AppDelegate::getResDir(Size frame)
{
    // Before the host has measured its frame, nothing says that the smaller set would do.
    if (frame.width <= 0 || frame.height <= 0)
        return kTwoX;
    // The window keeps the design's height, or its width when the frame is narrower than the design.
    const Size design = getDesignSize(frame);
    const float pixelsPerPoint = std::min(frame.width / design.width, frame.height / design.height);
    return pixelsPerPoint <= kMostPixelsPerPointAtOneX ? kOneX : kTwoX;
}

void AppDelegate::initGameResPath(std::string_view language)
{
    static bool Is_Init_GameResPath = false;
    if (std::exchange(Is_Init_GameResPath, true))
        return;
    const std::string_view resDir = getResDir(director().getFrameSize());
    files().purgeCachedLookups();
    // Downloads come first, so that they win over packaged files of the same name. The set at two pixels a point has
    // every picture, so it stays behind the smaller one.
    std::vector<std::string> paths{CGameConfig::getDownloadFolderPath(), std::string(resDir)};
    if (resDir != kTwoX)
        paths.emplace_back(kTwoX);
    paths.insert(paths.end(), {"2x_local", "ccb_res", "ani", "movie", "particle", "maps"});
    paths.push_back(fmt::format("localized/{}/{}", resDir, language));
    if (resDir != kTwoX)
        paths.push_back(fmt::format("localized/{}/{}", kTwoX, language));
    files().setSearchPaths(paths);
}

bool AppDelegate::onLaunch()
{
    UserDocumentManager::getInstance()->setConfig("Plowreel", "Facebook", kDocumentVersion,
                                                  UserDocumentHelper::getInstance());
    initConfig();
    initGameResPath();
    initScreen();
    CLocalizedSystem::config()->setLocalLanguage("en");

    // Asking for these loads the tables and the player's state, and starts the systems' clocks.
    CDataConfig::config();
    CGameData::data();

    // Any screen may name a picture of these.
    for (const char* sheet : {"localized.plist", "kit.plist", "icon_product.plist"})
        spriteFrames().addSheet(sheet);
    neanim::NEAnimNodeLoader::install();
    director().replaceScene(Scene::create(GameLoadingLayer::create()));
    SNSFunction_gameResourceLoaded();
    return true;
}

void AppDelegate::initConfig()
{
    Random::rules().reseed(clock::nowSeconds());
    AudioPlayer::initAudioPlayer();
}

void AppDelegate::startGame()
{
    if (Node* screen = CLoadingLayer::buildScreen(isInFarmTutorial() ? kNextSceneFarm : kNextSceneLobby)) {
        CGameConfig::setGameInfoDelegate(dynamic_cast<CGameInfoDelegate*>(screen));
        director().replaceScene(Scene::create(screen));
    }
    CFarmMachineSystem::config()->scheduleForCompleteProducts();
    CGameConfig::onGameBecomeActivity();
    scheduler().schedule(&m_gleanor, &GleanorCustom::appsFlyerLogin, Timing::once(kAttributionDelay));
    scheduler().schedule(this, "preloadEffects", Timing::once(kEffectsDelay),
                         [] { CGameConfig::preloadAllEffectFile(); });
    CGhostActivity::config()->startTimer();
}

void AppDelegate::GleanorCustom::appsFlyerLogin() { SNSFunction_appsFlyerEvent("login", "||"); }

void AppDelegate::onEnterBackground()
{
    director().stopAnimation();
    audio().pauseMusic();
    audio().pauseAllEffects();

    CGameData* player = CGameData::data();
    player->checkAddNotification();
    player->collectMachineSpinNum();
    SNSFunction_submitLeaderboardScore("chipsboard", player->getCoins());
}

void AppDelegate::onEnterForeground()
{
    if (UserDocumentManager* cloud = UserDocumentManager::getInstance(); cloud->isConfigured())
        cloud->beginSyncWithServer({}, {}, /*showDialogs*/ true, /*enableSync*/ false, /*checker*/ false);

    director().startAnimation();
    audio().resumeMusic();
    audio().resumeAllEffects();
    CGameConfig::onGameBecomeActivity();
}
