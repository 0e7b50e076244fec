#pragma once

#include "store/account/AccountPopup.h"

/// The e-mail reward network's sign-up. The page opens in the player's browser, and the popup says so; the rewards are
/// counted when the game next becomes active.
class CSendingioLayer : public AccountPopup {
public:
    static CSendingioLayer* create() { return engine::create<CSendingioLayer>(); }

    CSendingioLayer();

    /// Opens the page as the popup appears.
    void show(engine::Node* parent);

private:
    void bind(engine::SceneBindings& scene) override;
    void openPage();

    engine::Ref<engine::MenuItem> _btnClose;
    engine::Ref<engine::Node> _contentNode;
    engine::Ref<engine::Label> _labelDesc;
    engine::Ref<engine::MenuItem> _btnOpen;
    std::string m_address;
};
