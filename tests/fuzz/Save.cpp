// A save text as the host delivers it, at the start or from another device, to the game on its first screen.

#include "core/bridge/Natives.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    desktop::Session& game = fuzzGame(true);
    natives::setGameData(std::string(textOf(data, size)));
    game.step();
    game.step();
    natives::getGameData();
    return 0;
}
