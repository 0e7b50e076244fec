#pragma once

#include "core/GameTypes.h"
#include "ui/popups/TouchBlockLayer.h"

#include <memory>

namespace engine {
class FileNotes;
}

namespace neanim {
class NEAnimNode;
}

/// The one way to change scene. A curtain closes, the old screen and its resources go, the new screen is built behind
/// it, and it opens again. The layer moves itself from scene to scene on the way, and takes every touch.
class CLoadingLayer : public TouchBlockLayer {
public:
    /// Takes a `tNextSceneType` and, for a bonus game, its `tSmallGameType`. Ignored while another switch is closing.
    static void showWithNexSceneType(int sceneType, int smallGame = kSmallGameNone);
    static void showWithSmallGameType(int smallGame) { showWithNexSceneType(kNextSceneSmallGame, smallGame); }

    static CLoadingLayer* createLayer() { return engine::create<CLoadingLayer>(); }

    /// The main screen of that type (see `createScreen`), built while the caches note the files it asks for, so
    /// that the next switch to it reads them ahead behind the closed curtain. A switch notes its first frame as well.
    static engine::Node* buildScreen(int sceneType, int smallGame = kSmallGameNone);

    /// The files that the screen of that type read the last time it was built. A slot machine's are those of the
    /// machine chosen now.
    static engine::FileNotes& getReadingNotes(int sceneType, int smallGame = kSmallGameNone);

    CLoadingLayer();
    ~CLoadingLayer() override;

    void setNextSceneType(int type) { nextSceneType = type; }
    bool isSmallGameLoading() const { return smallGameType != kSmallGameNone; }

    /// Nothing to do: each screen loads what it needs, and the curtain goes with this layer.
    void initAllRes() {}
    void releaseLoadingRes() {}

private:
    void initLoadingRes();
    void toNextSceneWitnType(int type);

    // The steps, in their order
    void loadingClose();
    void loadingCloseOver();
    void toNextScene();
    void readAhead(float seconds);
    void toNextScene2();
    void waitForPictures(float seconds);
    void startOpening();
    void loadingOpen();
    void loadingOpenStart();
    void finish();

    static void releaseAllRes();
    float getCurtainDuration() const;
    bool leadsToFarm() const { return nextSceneType == kNextSceneFarm || nextSceneType == kNextSceneTown; }

    engine::Ref<engine::Node> layoutRoot;
    int smallGameType = kSmallGameNone;
    int nextSceneType = kNextSceneLobby;
    engine::Ref<neanim::NEAnimNode> transitionAnim;
    engine::Ref<engine::Node> artSprite;
    engine::Ref<engine::Node> textSprite;
    class ScreenReading;
    /// From the build of the new screen to the end of its first frame, in which it enters.
    std::unique_ptr<ScreenReading> newScreenReading;
    uint64_t tornDownAtFrame = 0;
    bool oldResReleased = false;
    bool newSceneRuns = false;
    unsigned framesDrawnAtBuild = 0;
    float waitedForPictures = 0;
};
