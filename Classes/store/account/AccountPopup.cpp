/*
 * Loads a dialog's scene with the dialog as owner, then hands the bound background nodes to the
 * base class.
 */
#include "store/account/AccountPopup.h"

#include "core/CGameConfig.h"

using namespace engine;

void AccountPopup::load(std::string_view file)
{
    addChild(CGameConfig::createNode(file, this));
    setBGNode(_layerBg, _spriteBg);
}

void AccountPopup::bindPanel(SceneBindings& scene)
{
    scene.member("_layerBg", _layerBg);
    scene.member("_spriteBg", _spriteBg);
}
