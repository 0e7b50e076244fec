/*
 * Maps a scene number to a newly created root node, with one small factory for each kind of
 * screen. The switch in createScreen picks the factory. The lobby and slot factories also read
 * global game state, so the world type and the current machine must be set before the call. A null
 * from a factory passes straight through, and the caller has to check for it.
 */
#include "core/loading/Screens.h"

#include "BeatMoleGame/CBeatMoleGameLayer.h"
#include "WateringGame/CWateringGameLayer.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/lobby/CLobbyLayer.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/slots/CGameLayer.h"
#include "casino/slots/CGameLayer2.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "events/wheel/CWheelGameLayer.h"
#include "farm/scene/CFarmLayer.h"

using namespace engine;

namespace {
Node* createLobby()
{
    CLobbyLayer* lobby = CLobbyLayer::createLayer();
    lobby->initWithLobbyType(CGameConfig::getWorldType() == kWorldTown ? kLobbyTown : kLobbyHomeFarm);
    return lobby;
}

Node* createSlotScreen()
{
    // The machine must already be selected in CGameData; without one the result is null even
    // though the scene number is known.
    const CSlotMachine* machine = CGameData::data()->getSlotMachine();
    if (machine && machine->getMachineType() == kMachineFireAndIce)
        return CGameLayer2::createLayer();
    if (machine)
        return CGameLayer::createLayer();
    return nullptr;
}

Node* createSmallGame(int type)
{
    switch (type) {
    case kSmallGameWheel: return CWheelGameLayer::createLayer();
    case kSmallGameWatering: return CWateringGameLayer::create();
    case kSmallGameGuessWhereIs: return CGuessWhereIs::create();
    case kSmallGameBeatMole: return CBeatMoleGameLayer::create();
    default: return nullptr;
    }
}

Node* createFarm(std::string_view mapType) { return CFarmLayer::create(mapType); }
} // namespace

Node* createScreen(int sceneType, int smallGameType)
{
    switch (sceneType) {
    case kNextSceneLobby: return createLobby();
    case kNextSceneSlotMachine: return createSlotScreen();
    case kNextSceneSmallGame: return createSmallGame(smallGameType);
    // Farm and town share one layer class and differ only in this map type.
    case kNextSceneFarm: return createFarm("normal");
    case kNextSceneTown: return createFarm("ville");
    default: return nullptr;
    }
}
