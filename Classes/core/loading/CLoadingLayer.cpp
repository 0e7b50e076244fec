#include "core/loading/CLoadingLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

#include <map>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kCurtainDuration = 1.2f;
constexpr float kSmallGameCurtainDuration = 2;
constexpr float kPauseBeforeTearDown = 0.5f;
constexpr float kPauseBeforeBuild = 1;
constexpr float kSlideDuration = 0.4f;
constexpr float kArtDropDuration = 0.8f;

constexpr int kCurtainZ = 2;
constexpr int kArtZ = 10;

/// Above whatever the new screen adds to its scene while the curtain opens.
constexpr int kLayerZ = std::numeric_limits<int>::max();

// As fractions of the screen
constexpr Vec2 kArtAbove{0.5f, 1.5f};
constexpr Vec2 kArtShown{0.5f, 0.6f};
constexpr Vec2 kTextBeforeEntry{0.5f, -0.45f};
constexpr Vec2 kTextAfterExit{0.5f, -0.5f};
constexpr float kTextMargin = 40;

/// Of each frame behind the closed curtain, what reading the next screen's files ahead may take.
constexpr auto kReadingAheadPerFrame = std::chrono::milliseconds(4);

/// The switch whose new screen has not been built yet.
Weak<CLoadingLayer> closingSwitch;

Vec2 onScreen(Vec2 fraction) { return CGameConfig::gameScreenSize().at(fraction); }

/// By screen type, bonus game and, for a slot machine, machine.
std::map<std::tuple<int, int, int>, FileNotes>& notesByScreen()
{
    static std::map<std::tuple<int, int, int>, FileNotes> notes;
    return notes;
}

std::string roomArt()
{
    const int fid = std::max(CGameData::data()->getSlotMachineFID(), 1);
    const bool wasRedrawn = fid == 4 || (fid >= 6 && fid <= 11);
    return fmt::format("room_loading_{}{}.png", fid, wasRedrawn ? "_new" : "");
}
} // namespace

/// Notes what a screen asks the caches for while it lives, then keeps that for the next switch to the screen, in place
/// of what it read the last time.
class CLoadingLayer::ScreenReading {
public:
    ScreenReading(int sceneType, int smallGame) : m_last(getReadingNotes(sceneType, smallGame)) {}

    ~ScreenReading()
    {
        m_noting.reset();
        m_last.letGoOfUnused(m_read);
        m_last = std::move(m_read);
    }

    ScreenReading(const ScreenReading&) = delete;
    ScreenReading& operator=(const ScreenReading&) = delete;

private:
    FileNotes& m_last;
    FileNotes m_read;
    std::optional<FileNotes::Noting> m_noting{std::in_place, m_read};
};

Node* CLoadingLayer::buildScreen(int sceneType, int smallGame)
{
    const ScreenReading reading(sceneType, smallGame);
    return createScreen(sceneType, smallGame);
}

FileNotes& CLoadingLayer::getReadingNotes(int sceneType, int smallGame)
{
    const int machine = sceneType == kNextSceneSlotMachine ? CGameData::data()->getSlotMachineFID() : 0;
    return notesByScreen()[{sceneType, smallGame, machine}];
}

void CLoadingLayer::showWithNexSceneType(int sceneType, int smallGame)
{
    // A second switch would tear down the first, or be torn down by it, half way.
    if (closingSwitch && closingSwitch->getParent())
        return;

    CGameConfig::setGameInfoDelegate(nullptr);
    CLoadingLayer* layer = createLayer();
    closingSwitch = layer;
    layer->smallGameType = smallGame;
    layer->setNextSceneType(sceneType);
    layer->initLoadingRes();
    layer->toNextSceneWitnType(sceneType);
}

CLoadingLayer::CLoadingLayer() : layoutRoot(CGameConfig::createNode("ccb/ui_loading.ccbi", nullptr))
{
    addChild(layoutRoot);
    setZOrder(kLayerZ);
}

CLoadingLayer::~CLoadingLayer() = default;

void CLoadingLayer::initLoadingRes()
{
    if (isSmallGameLoading())
        return;

    const bool leadsToLobby = nextSceneType == kNextSceneLobby;
    if (leadsToLobby || (leadsToFarm() && CGameData::data()->farmSceneMark != kSceneLobby))
        CGameData::saveGameData();

    artSprite = Sprite::create(leadsToLobby || leadsToFarm() ? "game_logo.png" : roomArt());
    artSprite->setPosition(onScreen(kArtAbove));
    addChild(artSprite, kArtZ);

    textSprite = Sprite::create("loading_txt.png");
    textSprite->setAnchorPoint({0.5f, 0});
    textSprite->setPosition(onScreen(kTextBeforeEntry));
    addChild(textSprite, kArtZ);
}

void CLoadingLayer::toNextSceneWitnType(int type)
{
    if (leadsToFarm())
        CGameConfig::setWorldType(type == kNextSceneTown ? kWorldTown : kWorldHome);

    const Size area = layoutRoot ? layoutRoot->getContentSize() : getContentSize();
    transitionAnim = GameUtils::createAnimWithFile(isSmallGameLoading() ? "ani_guochanggame_1.ani" : "ani_guochang.ani",
                                                   this, kCurtainZ, area.center());

    if (Scene* scene = director().getRunningScene()) {
        scene->addChild(this);
        runAction(sequence(call([this] { loadingClose(); }),
                           after(getCurtainDuration(), [this] { loadingCloseOver(); }),
                           after(kPauseBeforeTearDown, [this] { toNextScene(); }),
                           after(kPauseBeforeBuild, [this] { toNextScene2(); })));
    } else {
        toNextScene();
        transitionAnim->playAnimation("Animation2");
        runAction(sequence(call([this] { loadingCloseOver(); }), after(getCurtainDuration(), [this] { loadingOpen(); }),
                           after(kPauseBeforeBuild, [this] { finish(); })));
    }

    CGameConfig::stopSound();
    CGameConfig::playMusicWithName("loading.mp3", false);
}

float CLoadingLayer::getCurtainDuration() const
{
    return isSmallGameLoading() ? kSmallGameCurtainDuration : kCurtainDuration;
}

void CLoadingLayer::loadingClose() { transitionAnim->playAnimation("Animation0"); }

void CLoadingLayer::loadingCloseOver()
{
    if (nextSceneType == kNextSceneLobby || leadsToFarm())
        CGameConfig::playSoundWithName("sound4.mp3");
    if (isSmallGameLoading())
        return;

    const float textHeight = textSprite->getContentSize().height / 2 + CGameConfig::autoLength(kTextMargin);
    textSprite->runAction(moveTo(kSlideDuration, {CGameConfig::gameScreenCenterPos().x, textHeight}));
    artSprite->runAction(easeElasticInOut(moveTo(kArtDropDuration, onScreen(kArtShown))));
}

void CLoadingLayer::toNextScene()
{
    removeFromParent(false);
    if (Scene* oldScene = director().getRunningScene()) {
        oldScene->stopAllActions();
        oldScene->removeAllChildren();
        tornDownAtFrame = director().getFrameCount();
        oldResReleased = false;
        schedule(&CLoadingLayer::readAhead);
    }
    director().replaceScene(Scene::create(this));
}

void CLoadingLayer::readAhead(float /*seconds*/)
{
    // The old screen's nodes went at the end of the frame that tore it down, its scene at the end of the next.
    if (!oldResReleased) {
        if (director().getFrameCount() > tornDownAtFrame + 1) {
            releaseAllRes();
            oldResReleased = true;
        }
        return;
    }
    if (!getReadingNotes(nextSceneType, smallGameType).readAhead(kReadingAheadPerFrame))
        return;
    unschedule(&CLoadingLayer::readAhead);
    // The pictures read ahead then go to the card while the curtain is still closed, in frames of their own.
    if (textures().isDecodingAhead())
        textures().setUploadsPaced(true);
}

void CLoadingLayer::toNextScene2()
{
    closingSwitch = nullptr;
    unschedule(&CLoadingLayer::readAhead);
    removeFromParent(false);
    if (!oldResReleased)
        releaseAllRes();

    if (nextSceneType == kNextSceneSlotMachine || nextSceneType == kNextSceneSmallGame)
        CGameData::saveGameData();
    // The screen reads more as it enters its scene, at the start of the next frame: its reels' cells, its guides.
    newScreenReading = std::make_unique<ScreenReading>(nextSceneType, smallGameType);
    Node* screen = createScreen(nextSceneType, smallGameType);
    scheduleOnce("enteredNewScreen", 0, [this] { newScreenReading.reset(); });
    CGameConfig::setGameInfoDelegate(dynamic_cast<CGameInfoDelegate*>(screen));

    Scene* scene = Scene::create(screen);
    scene->addChild(this);
    director().replaceScene(scene);

    stopAllActions();
    // Where there is a window, the curtain stays closed until the new screen's pictures are on the card, a few a
    // frame, so that no frame in play carries them all.
    if (!textures().isDecodingAhead())
        return startOpening();
    textures().setUploadsPaced(true);
    newSceneRuns = false;
    waitedForPictures = 0;
    schedule(&CLoadingLayer::waitForPictures);
}

void CLoadingLayer::waitForPictures(float seconds)
{
    // A picture whose decoding stalls must not keep the player out for good.
    constexpr float kLongestWait = 5;

    waitedForPictures += seconds;
    // Until the new scene runs, frames still draw the old one; what counts is a frame drawn after it has run.
    if (!newSceneRuns) {
        newSceneRuns = director().getRunningScene() == getParent();
        framesDrawnAtBuild = textures().getFramesDrawn();
    }
    const bool drawn = textures().getFramesDrawn() != framesDrawnAtBuild && textures().getWaitingUploads() == 0;
    if (!drawn && waitedForPictures < kLongestWait)
        return;
    unschedule(&CLoadingLayer::waitForPictures);
    textures().setUploadsPaced(false);
    startOpening();
}

void CLoadingLayer::startOpening()
{
    runAction(sequence(call([this] { loadingOpen(); }), after(getCurtainDuration(), [this] { finish(); })));
}

void CLoadingLayer::finish()
{
    constexpr std::array kScreenNames{"lobby", "slot machine", "bonus game", "farm", "town"};
    const auto named = static_cast<size_t>(nextSceneType);
    // Only now does the new screen hear touches; whoever watches the log may go on.
    log::info("The curtain is open on the {}", named < kScreenNames.size() ? kScreenNames[named] : "next screen");
    // What the new screen has not drawn by now would wait, decoded, for a popup that may never open.
    textures().dropDecodedAhead();
    removeFromParent();
}

void CLoadingLayer::releaseAllRes()
{
    if (Scene* scene = director().getRunningScene())
        scene->stopAllActions();
    // Animations first: what they let go of is then unused by frames and textures too.
    neanim::NEAnimManager::sharedManager()->removeUnusedData();
    neanim::NEAnimManager::sharedManager()->removeUnusedTextures();
    TileMap::dropReadAhead();
    spriteFrames().removeUnused();
    textures().removeUnused();
}

void CLoadingLayer::loadingOpen()
{
    loadingOpenStart();
    transitionAnim->playAnimation("Animation1");
}

void CLoadingLayer::loadingOpenStart()
{
    if (isSmallGameLoading())
        return;
    textSprite->runAction(moveTo(kSlideDuration, onScreen(kTextAfterExit)));
    artSprite->runAction(moveTo(kSlideDuration, onScreen(kArtAbove)));
}
