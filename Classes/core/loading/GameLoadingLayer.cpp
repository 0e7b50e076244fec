/*
 * Shows a backdrop with the loading text and, on entering the scene, begins the save sync and then
 * starts the game. The sync's result is only logged here and does not decide whether the game
 * starts.
 */
#include "core/loading/GameLoadingLayer.h"

#include "core/AppDelegate.h"
#include "core/CGameConfig.h"
#include "core/cloud/UserDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr std::string_view kBackdrop = "loading.jpg";
constexpr float kTextMargin = 20;

void logSyncResult(int error, const Record& answer)
{
    // An answer without "ret" does not count as refused; then `error` alone decides.
    const bool refused = answer.has("ret") && UserDocumentManager::codeOf(answer) != kSaveServerOk;
    log::info("sync game data {} ...", error != 0 || refused ? "failed" : "success");
}
} // namespace

GameLoadingLayer::GameLoadingLayer()
{
    const Size size = getContentSize();

    Sprite* backdrop = Sprite::create(kBackdrop);
    backdrop->setAnchorPoint({0, 0});
    // Each axis stretches on its own: a 1000×500 picture on a 2000×1500 layer is scaled by 2 and
    // 3. Without a frame there is no picture size to divide by.
    if (const Size picture = backdrop->getContentSize(); backdrop->getFrame())
        backdrop->setScale(size.width / picture.width, size.height / picture.height);
    addChild(backdrop);

    Sprite* text = Sprite::create("loading_txt.png");
    text->setAnchorPoint({0.5f, 0});
    text->setPosition(size.width / 2, CGameConfig::autoLength(kTextMargin));
    addChild(text);
}

// Only the backdrop is let go; `CLoadingLayer` shows the text picture again.
GameLoadingLayer::~GameLoadingLayer() { textures().remove(kBackdrop); }

void GameLoadingLayer::onEnter()
{
    UserDocumentManager::getInstance()->beginSyncWithServer(logSyncResult, {}, /*showDialogs*/ true,
                                                            /*enableSync*/ true, /*checker*/ false);
    if (auto* application = dynamic_cast<AppDelegate*>(director().getApplication()))
        application->startGame();
}
