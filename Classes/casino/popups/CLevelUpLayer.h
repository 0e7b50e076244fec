#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/TouchBlockLayer.h"

/// A new level and what it brings: its chips and gems, and the one thing it unlocks. The tip variant shows the same
/// for the next level. The popup only shows the rewards: whoever opens it for a level-up pays them.
class CLevelUpLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    /// What a level unlocks, of which the popup shows exactly one.
    enum class Unlock { Machine, Room, Wharf, Airport, AutoSpin, MaxBet, Nothing };

    /// The last one opened, until any level-up popup is destroyed; else null.
    static CLevelUpLayer* getInstance() { return s_instance; }

    /// Opens on the running scene; `onContinue` runs when the player closes it.
    static CLevelUpLayer* showLayerWithLevel(int level, bool tip, const engine::Callback& onContinue);

    static CLevelUpLayer* createLayer(bool tip) { return engine::create<CLevelUpLayer>(tip); }
    static engine::Scene* createScene(bool tip);

    explicit CLevelUpLayer(bool tip);
    ~CLevelUpLayer() override;

    void showWithParent(engine::Node* parent, engine::Vec2 position, int level, bool tip,
                        const engine::Callback& onContinue);
    bool isTip() const { return m_tip; }
    Unlock getUnlock() const { return m_unlock; }

    void addUnlockProduct(int productFID);
    void show();
    void hide();

private:
    void bind(engine::SceneBindings& scene) override;
    void showUnlock(int level);
    void showMaxBet(int level);
    engine::Sprite* addNewBadge(engine::Node* icon);
    void addArrow();
    void hideOver() { removeFromParent(); }
    void onContinue();
    void onShare();
    void updateShareImage();

    static inline CLevelUpLayer* s_instance = nullptr;

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Label> m_labelBonus;
    engine::Ref<engine::Label> m_labelGems;
    engine::Ref<engine::Label> m_labelLevel;
    engine::Ref<engine::Label> m_labelMaxBet;
    engine::Ref<engine::MenuItem> m_btnContinue;
    engine::Ref<engine::MenuItem> m_btnShare;
    engine::Ref<engine::Sprite> m_txtUnlockFeatures;
    engine::Ref<engine::Sprite> m_spriteReachedLevel;
    engine::Ref<engine::Sprite> m_spriteRoom;
    engine::Ref<engine::Sprite> m_txtAutoSpin;
    engine::Ref<engine::Sprite> m_spriteAutospin;
    engine::Ref<engine::Sprite> m_spriteMaxBit;
    engine::Ref<engine::Sprite> m_spriteExpIcon;
    engine::NodeCallback m_onContinue{this};
    Unlock m_unlock = Unlock::Nothing;
    bool m_tip = false;
    bool m_closing = false;
};
