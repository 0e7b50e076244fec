#pragma once

#include "casino/machine/CSlotGameConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"

#include <array>

/// Told the count of spins that the player chose.
class CAutoSpinNodeDelegate {
public:
    virtual void onSelectAutoSpinWithNum(int count) = 0;

protected:
    ~CAutoSpinNodeDelegate() = default;
};

/// The panel from which the player picks how many spins auto spin runs. It slides up above the screen's bottom
/// banner and back down; a locked choice shows a short tip instead.
class CAutoSpinNode : public engine::Node, public engine::SceneOwner {
public:
    /// The open lock tip, on the panel.
    static constexpr int kTipTag = 10;

    static CAutoSpinNode* createNode() { return engine::create<CAutoSpinNode>(); }

    CAutoSpinNode();

    void setDelegate(CAutoSpinNodeDelegate* delegate) { m_delegate = delegate; }
    void setBannerHeight(float height) { m_bannerHeight = height; }
    bool isEnable() const { return m_shown; }

    /// Toggles the panel.
    void show();
    void hide();
    void updateButtonState();

    /// As the buttons do: an index into `Unlock_Auto_Num`.
    void onAuto(int index);

private:
    void bind(engine::SceneBindings& scene) override;
    void showLockInfo(std::string_view text, const engine::Node* sender);
    engine::MenuItem* button(int index) const { return m_buttons[index]; }

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Sprite> m_spriteBg;
    std::array<engine::Ref<engine::MenuItem>, 5> m_buttons;
    CAutoSpinNodeDelegate* m_delegate = nullptr;
    float m_bannerHeight = 0;
    bool m_shown = false;
};
