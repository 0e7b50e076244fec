#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "ui/popups/TouchBlockLayer.h"

/// Pops a won item in, holds it for a second and hands control back: the bonus tool, the free heart. Touches below
/// are blocked meanwhile, and the popup cannot be closed early.
class CSpecialWinLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    /// How long the popup stays, from showing to the callback.
    static constexpr float kSeconds = 1.2f;

    static CSpecialWinLayer* createLayer() { return engine::create<CSpecialWinLayer>(); }

    /// Shows a product's icon at (0, 0) of the parent.
    static CSpecialWinLayer* showWithFID(engine::Node* parent, int productFID, const engine::Callback& done);

    CSpecialWinLayer();

    void showWithParent(engine::Node* parent, engine::Vec2 position, std::string_view frameName,
                        const engine::Callback& done);
    void showWithParentWithFID(engine::Node* parent, engine::Vec2 position, int productFID,
                               const engine::Callback& done);
    int getProductFID() const { return m_productFID; }

    void hideLayer();

    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void showLayer();
    void hideIcon();

    engine::Ref<engine::LayerColor> m_bgLayer;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::NodeCallback m_done{this};
    int m_productFID = 0;
};

/// The same pop with a number under the icon, built without a scene file: the gems of the fire reward.
class CSpecialWinLayer2 : public TouchBlockLayer {
public:
    static CSpecialWinLayer2* createLayer() { return engine::create<CSpecialWinLayer2>(); }
    static CSpecialWinLayer2* showWithImgName(engine::Node* parent, std::string_view frameName,
                                              const engine::Callback& done);

    CSpecialWinLayer2();

    void showWithParent(engine::Node* parent, engine::Vec2 position, std::string_view frameName,
                        const engine::Callback& done);
    void setCount(int count);
    const engine::Label* getCountLabel() const { return m_label; }

    void hideLayer();

private:
    void showLayer();
    void hideIcon();

    engine::Ref<engine::LayerColor> m_shade;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Label> m_label;
    engine::NodeCallback m_done{this};
};
