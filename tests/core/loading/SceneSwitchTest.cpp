/*
 * Plays the switch between scenes on a clock that the tests advance themselves, and looks at what
 * is alive, shown, cached and saved at chosen moments. Each test requests a switch through a
 * static call of CLoadingLayer, then finds the layer among the children of the running scene. The
 * first two tests follow the curtain, with and without paced texture uploads, the next two cover
 * saving and the picture shown, and the last two the notes of files read for a scene. Elapsed time
 * adds up over the waits of a test, so changing one wait shifts the later checks.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/GameTest.h"
#include "ui/neanim/NEAnimManager.h"

using namespace engine;

namespace {

constexpr int kNoSuchScene = 9;

class SceneSwitch : public GameTest {
protected:
    // Looks only at the direct children of the running scene. The result is empty when no switch
    // is under way, so callers that take the first element need a request before them.
    static std::vector<CLoadingLayer*> switchers()
    {
        std::vector<CLoadingLayer*> found;
        for (Node* child : director().getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<CLoadingLayer*>(child))
                found.push_back(layer);
        }
        return found;
    }

    // Compares textures and not names: the picture is looked up by name, and any sprite directly
    // under the layer that draws from the same texture counts. Without a switch under way, at(0)
    // throws.
    static bool shows(std::string_view picture)
    {
        const Texture* texture = spriteFrames().getPicture(picture)->getTexture();
        return std::ranges::any_of(switchers().at(0)->getChildren(), [texture](Node* child) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            return sprite && sprite->getFrame() && sprite->getFrame()->getTexture() == texture;
        });
    }

    /// Drops the switch before it builds a screen.
    void abandonSwitch()
    {
        // The empty scene takes the place of the one that holds the layer, and the step lets that
        // happen before the next request. The calls are forgotten last, so that the next case
        // counts its saves from zero.
        runEmptyScene();
        step();
        forgetCalls();
    }
};

TEST_F(SceneSwitch, TheOldScreenGoesBehindTheClosedCurtainAndTheCurtainLast)
{
    startRules();
    // A weak reference turns false once its node is destroyed, so the checks below see the end of
    // the screen and not merely its hiding.
    const Weak<Node> oldScreen = addToScene();
    CLoadingLayer::showWithNexSceneType(kNoSuchScene);
    // This request would set the world type to the town's, as the cases of a later test show. The
    // home world at the end proves that it left no trace.
    CLoadingLayer::showWithNexSceneType(kNextSceneTown);
    ASSERT_EQ(switchers().size(), 1u) << "a second request is ignored";
    const Weak<Node> switcher = switchers().front();

    // Counted from the request, the old screen lives at 1.6 s and is gone at 1.9 s, while the
    // layer still shows at 3.8 s and is gone at 4.2 s.
    wait(1.6);
    EXPECT_TRUE(oldScreen);
    wait(0.3);
    EXPECT_FALSE(oldScreen);
    wait(1.9);
    ASSERT_TRUE(switcher);
    EXPECT_TRUE(switcher->isShown());
    wait(0.4);
    EXPECT_FALSE(switcher);
    EXPECT_EQ(CGameConfig::getWorldType(), kWorldHome);
}

TEST_F(SceneSwitch, WithAWindowTheCurtainStaysClosedUntilTheNewPicturesAreOnTheCard)
{
    startRules();
    textures().setDecodingAhead(true);
    CLoadingLayer::showWithNexSceneType(kNextSceneTown);
    const Weak<Node> switcher = switchers().front();
    wait(2.8);
    ASSERT_TRUE(textures().areUploadsPaced()) << "the new screen is built";

    // Sixty frames of 0.05 s make 3 s, which brings the switch to 5.8 s, well past the 4.2 s at
    // which it is over without decoding ahead. Only the 3 reported for each frame holds the
    // curtain.
    for (int frame = 0; frame < 60; ++frame) {
        textures().noteFrameDrawn(3);
        wait(0.05);
    }
    EXPECT_TRUE(switcher);
    EXPECT_TRUE(textures().areUploadsPaced());

    textures().noteFrameDrawn(0);
    wait(1.3);
    EXPECT_FALSE(switcher) << "the curtain opened as usual";
    EXPECT_FALSE(textures().areUploadsPaced());

    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    wait(3);
    // The figure is reported once and never comes down to 0, so only the passing of time can end
    // this switch. It must be over 11 s after the request.
    textures().noteFrameDrawn(3);
    wait(8);
    EXPECT_TRUE(switchers().empty()) << "a stalled picture keeps no one out for good";
    EXPECT_FALSE(textures().areUploadsPaced());
    textures().setDecodingAhead(false);
}

TEST_F(SceneSwitch, SavesForTheLobbyAndBetweenFarmsAndBeforeABonusGame)
{
    startRules();
    // Each case gives the target, the scene being left, the saves expected and the world expected.
    // Going from the farm to the lobby, for example, saves once and sets the town's world, while
    // going from the lobby to the town saves nothing.
    const std::tuple<tNextSceneType, tSceneType, int, tWorldType> cases[] = {
        {kNextSceneTown, kSceneLobby, 0, kWorldTown},
        {kNextSceneLobby, kSceneFarm, 1, kWorldTown},
        {kNextSceneFarm, kSceneFarm, 1, kWorldHome}};
    for (auto [target, mark, saves, world] : cases) {
        CGameData::data()->farmSceneMark = mark;
        CLoadingLayer::showWithNexSceneType(target);
        // No time passes between the request and this check, so the save and the change of world
        // have to happen inside the call itself.
        EXPECT_EQ(saveCount(), saves) << target;
        EXPECT_EQ(CGameConfig::getWorldType(), world) << target;
        EXPECT_TRUE(shows("game_logo.png"));
        abandonSwitch();
    }

    CLoadingLayer::showWithSmallGameType(kNoSuchScene);
    EXPECT_FALSE(shows("loading_txt.png"));
    // Here the save is not made by the request but comes between 3.4 s and 3.7 s after it.
    wait(3.4);
    EXPECT_EQ(saveCount(), 0);
    wait(0.3);
    EXPECT_EQ(saveCount(), 1);
    EXPECT_EQ(diagnostics::badResourceCount(), 0);
}

TEST_F(SceneSwitch, EveryMachineHasItsSign)
{
    startRules();
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    EXPECT_TRUE(shows("room_loading_1.png")) << "before any machine is chosen";
    for (int fid = 1; fid <= 17; ++fid) {
        abandonSwitch();
        CGameData::data()->setSlotMachineWithFID(fid);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        // Only machine 7 may show this picture. The other sixteen are held to not showing it, and
        // to the count of bad resources at the end.
        EXPECT_EQ(shows("room_loading_7_new.png"), fid == 7);
    }
    EXPECT_EQ(diagnostics::badResourceCount(), 0);
}

} // namespace

TEST_F(SceneSwitch, ASecondVisitFindsItsFilesReadAndWhatItNoLongerReadsGoes)
{
    constexpr std::string_view kNoLongerShown = "room_loading_7_new.png";
    neanim::NEAnimManager* animations = neanim::NEAnimManager::sharedManager();
    // Animations are kept by their own manager and all other files by the texture cache, so the
    // ending of the name decides where to ask.
    const auto isCached = [animations](std::string_view file) {
        return file.ends_with(".ani") ? animations->hasDataForFile(file) : textures().contains(file);
    };
    const auto visit = [this](int sceneType) {
        CLoadingLayer::showWithNexSceneType(sceneType);
        wait(5);
    };
    startRules();
    visit(kNextSceneLobby);
    FileNotes& lobbyNotes = CLoadingLayer::getReadingNotes(kNextSceneLobby);
    {
        // As if the lobby had shown it the last time.
        const FileNotes::Noting noting(lobbyNotes);
        textures().load(kNoLongerShown);
    }
    visit(kNextSceneTown);
    // A copy, because the next visit to the lobby renews the notes, and the list is still needed
    // then.
    std::vector<std::string> lobbyOnly = lobbyNotes.getFiles();
    // What the town still holds proves nothing about reading ahead, so only the files that have
    // left the caches stay in the list.
    std::erase_if(lobbyOnly, isCached);
    ASSERT_GT(lobbyOnly.size(), 5u) << "the town holds few of the lobby's files";
    ASSERT_TRUE(std::ranges::count(lobbyOnly, kNoLongerShown));

    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    // At 2.5 s the layer is the only child of its scene. Files found in the caches now were read
    // from the notes and not by the new lobby.
    wait(2.5);
    ASSERT_EQ(switchers().at(0)->getParent()->getChildren().size(), 1u) << "the lobby is not built yet";
    for (const std::string& file : lobbyOnly)
        EXPECT_TRUE(isCached(file)) << file;
    wait(2.5);
    // Reading a file ahead does not note it again: the notes now hold what this visit's screen
    // read, and the extra picture has dropped out.
    EXPECT_FALSE(CLoadingLayer::getReadingNotes(kNextSceneLobby).contains(kNoLongerShown));

    visit(kNextSceneTown);
    EXPECT_FALSE(textures().contains(kNoLongerShown)) << "gone at the purge, as any texture that nothing shows";
    EXPECT_EQ(diagnostics::badResourceCount(), 0);
}

TEST_F(SceneSwitch, WhatAScreenReadsAsItEntersItsSceneIsNotedWithItsBuild)
{
    startRules();
    CGameData::data()->setSlotMachineWithFID(1);
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    // Long enough for the whole switch, so the new screen has entered its scene and not only been
    // built.
    wait(5);
    const FileNotes& notes = CLoadingLayer::getReadingNotes(kNextSceneSlotMachine);
    EXPECT_TRUE(notes.contains("room_1_item_1.ani")) << "the reels make their cells as they enter";
}
