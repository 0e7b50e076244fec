#pragma once

#include "core/GameTypes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/TouchBlockLayer.h"

/// Shows what the player lacks and the gems that would make up for it; without a price it is a notice with an OK
/// button. It charges nothing: the confirmation does.
class CResDialogLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    /// So much of a `tGameResType` or a product. The default is nothing: no price, or no further resource.
    struct Amount {
        int type = kResTypeNone;
        int64_t count = 0;
    };

    /// Up to four resources, under the usual line or under `text`.
    static CResDialogLayer* showDialog(const std::vector<Amount>& missing, Amount cost,
                                       const engine::Callback& onConfirm);
    static CResDialogLayer* showDialog(std::string_view text, const std::vector<Amount>& missing, Amount cost,
                                       const engine::Callback& onConfirm);

    /// One resource. A notice speaks of unlocking `unlockName`; with `checkGuide` the tutorial may point at its button.
    static CResDialogLayer* showDialog(Amount missing, Amount cost, const engine::Callback& onConfirm, bool checkGuide,
                                       std::string_view unlockName);

    static CResDialogLayer* createLayer() { return engine::create<CResDialogLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CResDialogLayer();

    void setCostType(Amount cost, const engine::Callback& onConfirm, std::string_view unlockName);
    void setGameRes(const std::vector<Amount>& missing);
    void setDialogTipTxt(std::string_view text) { m_labelDes->setText(text); }
    void setIsCheckGameGuide(bool check) { m_checkGuide = check; }
    bool getIsCheckGameGuide() const { return m_checkGuide; }

    void showWithParent(engine::Node* parent, engine::Vec2 position);
    void hideLayer() { removeFromParent(); }

private:
    void bind(engine::SceneBindings& scene) override;
    static void setIconScale(engine::Node& sprite, engine::Size size, float maxScale);
    engine::Label* addCountLabel();
    void showComplete();
    void onUseGems();
    void onOk();

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnOk;
    engine::Ref<engine::MenuItem> m_btnUseGems;
    engine::Ref<engine::Sprite> m_tipBtnOk;
    engine::Ref<engine::Sprite> m_tipBtnUseGmes;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteResIcon;
    engine::Ref<engine::Sprite> m_spriteFrame;
    engine::Ref<engine::Label> m_labelResNum;
    engine::Ref<engine::Label> m_labelCostNum;
    engine::Ref<engine::Label> m_labelDes;
    engine::NodeCallback m_onConfirm{this};
    bool m_checkGuide = false;
};
