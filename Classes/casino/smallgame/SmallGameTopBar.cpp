/*
 * Builds the menu bar, adds it at the highest child order and registers it once its layout is set.
 */
#include "casino/smallgame/SmallGameTopBar.h"

#include "casino/lobby/CMainMenu.h"
#include "core/CGameConfig.h"

#include <limits>

void addSmallGameTopBar(engine::Node* screen)
{
    CMainMenu* bar = CMainMenu::createLayer();
    screen->addChild(bar, std::numeric_limits<int>::max());
    bar->setMentType_New(kSceneSmallGame);
    CGameConfig::setMainMenu(bar);
}
