#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"

/// A slot screen that answers the debug menu's buttons.
class CSpinDebugDelegate {
public:
    virtual ~CSpinDebugDelegate() = default;
    virtual void onSpinDebugWithType(int type) = 0;
};

/// Told when the cell editor starts its spin, before the typed cells are stored.
class CSpinDebugEditBoxDelegate {
public:
    virtual ~CSpinDebugEditBoxDelegate() = default;
    virtual void onSpinDebugEditBoxStart() = 0;
};

/// Developers' menu on the slot screens: each button's tag asks the screen for a test action. Any touch beside the
/// buttons closes it.
class CSpinDebugLayer : public engine::Layer, public engine::SceneOwner {
public:
    static constexpr int kFirstStayingTag = 13;
    static constexpr int kLastStayingTag = 15;

    static CSpinDebugLayer* showSpinDebugLayerWithDelegate(CSpinDebugDelegate* delegate);
    static CSpinDebugLayer* createLayer() { return engine::create<CSpinDebugLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CSpinDebugLayer();

    void setDelegate(CSpinDebugDelegate* delegate) { m_delegate = delegate; }
    bool onTouchBegan(const engine::Touch& touch) override;

    void onDebugSpin(engine::Node* sender);

private:
    void bind(engine::SceneBindings& scene) override;

    CSpinDebugDelegate* m_delegate = nullptr;
    engine::Ref<engine::Sprite> m_spriteBg;
};

/// Five lines of forced cells, one a row, typed as "column:type" pairs apart by ";".
class CSpinDebugEditBox : public engine::Layer, public engine::SceneOwner {
public:
    static constexpr int kLines = 5;

    static CSpinDebugEditBox* showSpinDebugEditBoxWithDelegate(CSpinDebugEditBoxDelegate* delegate);
    static CSpinDebugEditBox* createLayer() { return engine::create<CSpinDebugEditBox>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CSpinDebugEditBox();

    void setDelegate(CSpinDebugEditBoxDelegate* delegate) { m_delegate = delegate; }
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    engine::EditBox* getEditBox(int line) const { return m_editBoxes.at(line); }
    void onStartSpin();

    /// Stores one line's pairs for that row, skipping any pair without both fields or with a column off the grid.
    static void caculateLableInfo(int row, std::string_view text);

private:
    void bind(engine::SceneBindings& scene) override;
    void createAllEditBox();

    CSpinDebugEditBoxDelegate* m_delegate = nullptr;
    engine::Ref<engine::Sprite> m_spriteBg;
    std::array<engine::Ref<engine::Label>, kLines> m_labels;
    std::array<engine::Ref<engine::EditBox>, kLines> m_editBoxes;
};
