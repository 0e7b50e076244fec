#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"

#include <vector>

/// The short tip over a slot screen after a bet change: what the new bet brings, and whether it went up or down. It
/// fades away by itself; a further change brings it back at full strength. Touches pass through it.
class CBetDescTip : public engine::Layer, public engine::SceneOwner {
public:
    /// Seconds the tip stays before it fades.
    static constexpr float kShowSeconds = 2;

    /// The screen calls this right after adding the tip, which it does whenever the tip has no parent.
    void initShow();
    void setUpdateTime(float seconds) { m_timer = seconds; }
    bool isFading() const { return m_fading; }

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    CBetDescTip();

    /// Each kind reads its own file, once it can bind its members.
    void readScene(std::string_view file);

    /// Restarts the tip for a new bet.
    void restart(bool up);

    /// The nodes that fade, the shade first.
    virtual std::vector<engine::Node*> fadedNodes() const = 0;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteSpin;
    engine::Ref<engine::Sprite> m_spriteBouns;

private:
    void betDescSchedUpdate(float seconds);
    void runFadeOutAction();
    void callback_FadeOutAction();
    void stopAndRun();
    void stopAllNodesAction();
    void showFaded();

    float m_timer = 0;
    bool m_fading = false;
};

/// The range of farm products that one spin can bring on this machine.
class CBetDesc : public CBetDescTip {
public:
    static CBetDesc* create() { return engine::create<CBetDesc>(); }
    static CBetDesc* createBetDescLayer() { return create(); }

    CBetDesc();
    ~CBetDesc() override;

    void setLabelShowNum(int /*unused*/, bool up);

private:
    void bind(engine::SceneBindings& scene) override;
    std::vector<engine::Node*> fadedNodes() const override;

    int m_machineFID = 0;
    engine::Ref<engine::Sprite> m_productSprite;
    engine::Ref<engine::Label> m_labelBetType;
};

/// A picture that the screen chooses, under a title.
class CBetDesc2 : public CBetDescTip {
public:
    static CBetDesc2* create() { return engine::create<CBetDesc2>(); }
    static CBetDesc2* createBetDescLayer() { return create(); }

    CBetDesc2();

    void setContentAndTitle(std::string_view content, std::string_view title, bool up, float scale);

private:
    void bind(engine::SceneBindings& scene) override;
    std::vector<engine::Node*> fadedNodes() const override;

    engine::Ref<engine::Sprite> m_spriteContent;
    engine::Ref<engine::Sprite> m_spriteTitle;
};
