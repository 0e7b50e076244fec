/*
 * Builds three tutorial overlays and makes sure that no more than one of each is open. popLayer
 * returns the open overlay or adds a new one to the running scene. The constructors of the first
 * two load a scene file with the layer as its owner, and bind ties the names in that file to
 * members and tap handlers. Their handlers forget the instance and then let the layer disappear.
 * The machine how-to leaves loading and playback to StoryGuideLayer.
 */
#include "farm/guide/CFarmGuideLayers.h"

#include "core/CGameConfig.h"
#include "core/CLocalizedSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {
std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }
} // namespace

// The explanation

CFarmGuideAlertLayer* CFarmGuideAlertLayer::popLayer(int step, const Callback& onClose)
{
    // An overlay that is already open keeps its own step and callback; the arguments of this call
    // are then dropped.
    if (CFarmGuideAlertLayer* open = getInstance())
        return open;
    return addToRunningScene(create(step, onClose));
}

CFarmGuideAlertLayer::CFarmGuideAlertLayer(int step, const Callback& onClose) : m_step(step)
{
    m_onClose = onClose;
    setTouchEnabled(true);
    // The scene members are null until the file is loaded and bound, so this has to come before
    // the lines that use the buttons, labels and pictures.
    addChild(CGameConfig::createNode("ccb/ui_gameguide_alert.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    setBGNode(m_layerBG, m_spriteContainer);

    // A step other than 46 or 47 shows neither picture and leaves all three labels blank.
    m_nodeWheatLand->setVisible(step == kStepResources);
    m_nodeMill->setVisible(step == kStepMachines);
    m_labelDesc->setText("");
    m_labelDesc1->setText("");
    m_labelDesc2->setText("");
    if (step == kStepResources) {
        m_labelDesc1->setText(localized("You can collect the Wheat resource by playing the Wild Wheat slot."));
        m_labelDesc2->setText(
            localized("As you gain higher levels you\u2019ll be able to unlock more slot machines, and "
                      "collect even more resources."));
    } else if (step == kStepMachines) {
        m_labelDesc->setText(localized("The resources you collect from playing slots can be placed in various farm "
                                       "machinery to produce new items, which can then be used to fulfil orders. "
                                       "Expand your farm, one step at a time!"));
    }
    appear();
}

void CFarmGuideAlertLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_nodeWheatLand", m_nodeWheatLand);
    scene.member("m_nodeMill", m_nodeMill);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_labelDesc1", m_labelDesc1);
    scene.member("m_labelDesc2", m_labelDesc2);
    scene.member("m_spriteDesc", m_spriteDesc);
    scene.onTap("onClose", this, &CFarmGuideAlertLayer::onClose);
}

void CFarmGuideAlertLayer::onClose()
{
    // A second tap during the closing animation must not complete the step again.
    if (isDisappearing())
        return;
    CGameGuideSystem::config()->completeGameGuide(m_step);
    if (m_onClose) {
        // The callback is copied and the member cleared before the call, so a nested onClose finds
        // nothing to run and the callback fires once.
        const Callback onClose = m_onClose;
        m_onClose = Callback();
        onClose();
    }
    // Forgotten before the animation starts, so that popLayer can open a new overlay while this
    // one is still fading.
    forgetInstance();
    disappear();
}

// The award

CFarmGuideAwardLayer* CFarmGuideAwardLayer::popLayer()
{
    if (CFarmGuideAwardLayer* open = getInstance())
        return open;
    return addToRunningScene(create());
}

CFarmGuideAwardLayer::CFarmGuideAwardLayer()
{
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_gameguide_award.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnCollect);
    setBGNode(m_layerBG, m_spriteContainer);
    m_labelDesc->setText(localized("Free chips, to spin the reels with."));
    appear();
}

void CFarmGuideAwardLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_labelDesc", m_labelDesc);
    scene.onTap("onCollect", this, &CFarmGuideAwardLayer::onCollect);
}

void CFarmGuideAwardLayer::onCollect()
{
    if (isDisappearing())
        return;
    CGameConfig::playSoundWithName("Freecoins.mp3");
    forgetInstance();
    disappear();
}

// The machine how-to

CFarmMachineGuideLayer* CFarmMachineGuideLayer::popLayer()
{
    if (CFarmMachineGuideLayer* open = getInstance())
        return open;
    return addToRunningScene(create());
}

CFarmMachineGuideLayer::CFarmMachineGuideLayer() : StoryGuideLayer(kStep)
{
    // The base class got step 43 above; here it gets the scene and its animation.
    load("ccb/ui_farm_machineguide.ccbi", "farm_processmachine_guide.ani");
}
