/*
 * Offers six buttons, each of which opens one of the host's offers according to its tag. Choosing
 * an offer leaves the dialog open; the close button removes it at once, while `hideLayer` fades it
 * out first.
 */
#include "ui/dialogs/CDialogFreeLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
/// By the button's tag, from 1.
constexpr int kOfferTypes[] = {1, 2, 3, 4, 5, 1};
constexpr float kFadeSeconds = 0.5f;
} // namespace

CDialogFreeLayer::CDialogFreeLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_free_coins.ccbi", this));
    // Lets the fade in `hideLayer` take the background's children along; otherwise they would stay
    // opaque until the removal.
    m_spriteBg->setCascadeOpacity(true);
    GameUtils::setButtonSelectImage(m_btnClose);
    for (MenuItem* button : m_btnSelect)
        GameUtils::setButtonSelectImage(button);
}

void CDialogFreeLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.members("m_btnSelect{}", m_btnSelect);
    scene.member("m_btnClose", m_btnClose);
    scene.onTap("onSelect", this, &CDialogFreeLayer::onSelect);
    scene.onTap("onClose", this, &CDialogFreeLayer::removeMe);
}

void CDialogFreeLayer::showWithParent(Node* parent, Vec2 position)
{
    parent->addChild(this);
    setPosition(position);
}

void CDialogFreeLayer::hideLayer()
{
    // The removal waits in the sequence, so the dialog stays in its parent until the fade has
    // ended.
    m_spriteBg->runAction(sequence(fadeOut(kFadeSeconds), call([this] { removeMe(); })));
}

void CDialogFreeLayer::onSelect(Node* sender)
{
    // Tag 6 reads entry 5 and opens type 1, as tag 1 does; tags 0 and 7 are outside the table and
    // do nothing.
    if (const int tag = sender->getTag(); tag >= 1 && tag <= std::ssize(kOfferTypes))
        CGameConfig::showFreeGemsOfferOfType(kOfferTypes[tag - 1]);
}
