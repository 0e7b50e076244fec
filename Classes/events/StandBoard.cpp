/*
 * Connects a stand's scene file to members and completes it with controls built in code. load
 * creates the scene, which fills the members through bind; layOutBox works on those members, so it
 * has to come after load.
 */
#include "events/StandBoard.h"

#include "core/CGameConfig.h"
#include "ui/GameUtilsUi.h"
#include "ui/controls/MyControlStepper.h"

using namespace engine;

void StandBoard::load(std::string_view sceneFile)
{
    // Binding goes through the virtual bind, so load must not run from a base class constructor,
    // where a derived override would not yet be called. The buttons below are set only by this
    // step.
    addChild(CGameConfig::createNode(sceneFile, this));
    for (MenuItem* button : {m_btnClose, m_btnContribute, m_btnBox})
        GameUtils::setButtonSelectImage(button);
}

void StandBoard::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnContribute", m_btnContribute);
    scene.member("m_btnBox", m_btnBox);
    scene.member("m_progressBG", m_progressBG);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_progressIconBG", m_progressIconBG);
    scene.member("m_spriteProgressIcon", m_spriteProgressIcon);
    scene.member("m_spritePlate", m_spritePlate);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_labelTitle", m_labelTitle);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_bmLabelDesc", m_bmLabelDesc);
    scene.member("m_spriteActivityIcon", m_spriteActivityIcon);
    scene.onTap("onClose", this, &StandBoard::onClose);
    scene.onTap("onContribute", this, &StandBoard::onContribute);
    scene.onTap("onClickBox", this, &StandBoard::onClickBox);
}

void StandBoard::layOutBox(Node* item)
{
    const Vec2 box = m_btnBox->getPosition();
    // The content size ignores the node's scale, so it is applied here. A button 200 high at scale
    // 0.5 counts as 100, which puts the cell 15 above its position.
    const Size boxSize = m_btnBox->getContentSize() * m_btnBox->getScale();
    item->setPosition(box + Vec2{0, 0.15f * boxSize.height});
    m_spriteContainer->addChild(item);

    m_stepper = MyControlStepper::create("ui_btn_minus.png", "ui_btn_plus.png", CGameConfig::autoLength(130));
    m_stepper->setPosition(box + Vec2{0.015f * boxSize.width, 0});
    m_stepper->addHandler(ControlEvent::ValueChanged, this, &StandBoard::changeResNum);
    m_spriteContainer->addChild(m_stepper);

    m_progress = ProgressTimer::replaceWithBar(m_progressFG);
    m_progress->setMidpoint({0, 0});
    // With the midpoint at the left and change only in x, the bar fills from left to right at full
    // height.
    m_progress->setBarChangeRate({1, 0});
}
