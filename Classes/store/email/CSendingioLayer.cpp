#include "store/email/CSendingioLayer.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "store/email/CSendingioSystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
/// Where the message alone stands, as a share of the frame's height.
constexpr float kMessageHeight = 0.45f;
} // namespace

CSendingioLayer::CSendingioLayer()
{
    load("ccb/ui_sendingio.ccbi");
    GameUtils::setButtonSelectImage(_btnClose);
    GameUtils::setButtonSelectImage(_btnOpen);
}

void CSendingioLayer::bind(SceneBindings& scene)
{
    bindPanel(scene);
    scene.member("_btnClose", _btnClose);
    scene.member("_contentNode", _contentNode);
    scene.member("_labelDesc", _labelDesc);
    scene.member("_btnOpen", _btnOpen);
    scene.onTap("onClose", [this] { disappear(); });
    scene.onTap("onOpen", this, &CSendingioLayer::openPage);
}

void CSendingioLayer::show(Node* parent)
{
    m_address = CSendingioSystem::getSignUpURL();
    if (m_address.empty()) {
        _labelDesc->setText(
            CGameConfig::getLocalizedString("Signing up is not possible right now. Please try again later."));
        _btnOpen->setVisible(false);
        // Without the button the message stands in the middle of the paper, below the ribbon.
        _contentNode->setPositionY(_contentNode->getParent()->getContentSize().height * kMessageHeight);
    } else {
        openPage();
    }
    AccountPopup::show(parent);
}

void CSendingioLayer::openPage()
{
    if (!m_address.empty())
        SNSFunction_openURL(m_address);
}
