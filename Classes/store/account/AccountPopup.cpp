#include "store/account/AccountPopup.h"

#include "core/CGameConfig.h"
#include "engine/scene/Director.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

void AccountPopup::show(Node* parent)
{
    parent = parentOrRunningScene(parent);
    if (!parent)
        return;
    appear();
    parent->addChild(this);
}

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
