/*
 * Shows one of three story cases in a popup and acts on the button the player answers with.
 * popLayer() gives the popup on screen, or builds one whose constructor loads the scene, lets
 * showCase() pick text and buttons from the activity system, and starts the appearing effect. The
 * case is chosen once, so a popup that stays open keeps its text, and the handlers ask the system
 * again before they change anything. Accepting leads on to the tasks screen.
 */
#include "events/tasks/CTasksActivityDescLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"
#include "events/tasks/CTasksActivityLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
// A plain pointer that keeps nothing alive: the constructor sets it and the destructor clears it.
CTasksActivityDescLayer* s_popup = nullptr;

CTasksActivitySystem& tasks() { return *CTasksActivitySystem::config(); }
} // namespace

CTasksActivityDescLayer* CTasksActivityDescLayer::getInstance() { return s_popup; }

CTasksActivityDescLayer* CTasksActivityDescLayer::popLayer()
{
    // One that is closing goes its way; the new one tells the state as it is now.
    if (!s_popup || s_popup->isDisappearing())
        engine::create<CTasksActivityDescLayer>();
    // A popup just created has no parent yet, while one that was already open is in a scene and
    // must not be added twice.
    if (!s_popup->getParent())
        director().getRunningScene()->addChild(s_popup);
    return s_popup;
}

CTasksActivityDescLayer::CTasksActivityDescLayer()
{
    s_popup = this;
    // Passing this as owner has bind() fill the members, so nothing may touch a button, node or
    // label before this line.
    addChild(CGameConfig::createNode("ccb/ui_tasksactivity_desc.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnClose, m_btnAccept, m_btnOK})
        GameUtils::setButtonSelectImage(button);
    m_nodeAccept->setVisible(false);
    m_nodeAlert->setVisible(false);
    showCase();
    appear();
}

CTasksActivityDescLayer::~CTasksActivityDescLayer()
{
    // A newer popup may have taken the pointer while this one was closing, and clearing it then
    // would lose the open one.
    if (s_popup == this)
        s_popup = nullptr;
}

void CTasksActivityDescLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_nodeAccept", m_nodeAccept);
    scene.member("m_btnAccept", m_btnAccept);
    scene.member("m_nodeAlert", m_nodeAlert);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_btnOK", m_btnOK);
    scene.onTap("onClose", this, &CTasksActivityDescLayer::onClose);
    scene.onTap("onAccept", this, &CTasksActivityDescLayer::onAccept);
    scene.onTap("onOK", this, &CTasksActivityDescLayer::onOK);
}

// The first case that holds wins. The offer and the end hide the close button, so they are
// answered with their own button; the praise keeps it beside OK. If no case holds, the text is
// empty and only the close button is left.
void CTasksActivityDescLayer::showCase()
{
    const auto localized = CGameConfig::getLocalizedString;
    std::string text;
    if (tasks().activityIsCanOpen()) {
        m_nodeAccept->setVisible(true);
        m_btnClose->setVisible(false);
        text = localized("Our neighbor Peter’s trailer is broken and he needs help to fix it. He’s given us 30 days, "
                         "and if we can fix it early then he says we can use the trailer ourselves for the remaining "
                         "days! If we can’t fix it then it’s ok, he’ll find someone else.");
    } else if (tasks().isCompleteActivity()) {
        m_nodeAlert->setVisible(true);
        m_spriteIcon->setPicture("tasksactivity_common_car.png");
        text = localized("This trailer is great; we can use it to carry even more items. Go finish more orders and "
                         "double your jackpot!");
    } else if (tasks().IsCanAlertActivityEnd()) {
        m_nodeAlert->setVisible(true);
        m_btnClose->setVisible(false);
        const int step = tasks().getStep();
        m_spriteIcon->setPicture(fmt::format("tasksactivity_common_carhopper_{}.png", step));
        text = step == CTasksActivitySystem::kLastStep
                   ? localized("The trailer has been returned to Peter and he gives us his thanks. The next time a "
                               "neighbor needs our help we’ll be ready to go once again!")
                   : localized("The trailer has been returned to Peter, although unfortunately we weren’t able to "
                               "repair it. We’ll definitely do better the next time our help is needed!");
    }
    m_labelDesc->setText(text);
}

void CTasksActivityDescLayer::onClose() { disappear(); }

void CTasksActivityDescLayer::onAccept()
{
    if (isDisappearing())
        return;
    disappear();
    // The offer may have lapsed while the popup was open, so the tap closes it but starts nothing.
    if (!tasks().activityIsCanOpen())
        return;
    tasks().openActivity();
    // The first tasks and the 30 days are the player's from now on, whatever happens before the next save point.
    CGameData::saveGameData();
    CTasksActivityLayer::popLayer();
}

void CTasksActivityDescLayer::onOK()
{
    if (isDisappearing())
        return;
    disappear();
    // OK serves both the praise and the end. With days still remaining it only closes the popup;
    // at zero it also records that the end has been told, and saves that at once.
    if (tasks().getActivityEndRemainTime() == 0) {
        tasks().setValueWithPropertyName(1, "isAlertEnd");
        CGameData::saveGameData();
    }
}
