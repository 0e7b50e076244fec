#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

class CTaskUnit;

/// The seven-day task popup: a strip of the dog card and one card a day. Cards save what they pay or charge; closing
/// saves once more.
class CTaskDailyLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CTaskDailyLayer> {
public:
    /// Starts the chain on its first opening.
    static CTaskDailyLayer* showTaskDailyLayer();

    static CTaskDailyLayer* create() { return engine::create<CTaskDailyLayer>(); }

    CTaskDailyLayer();
    ~CTaskDailyLayer() override;

    /// The card of a unit, "8" being the dog's; null when there is none.
    CTaskUnit* getUnitCard(int unit) const;

    void onCloseCall();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void addTaskUnit();
    /// Brings into view the card to collect, or else today's.
    void scrollToCurrentCard();
    void checkChain();

    engine::Ref<engine::MenuItem> btn_close;
    engine::Ref<engine::Sprite> sprite_bg;
    engine::Ref<engine::Node> scrollNode;
    engine::Ref<engine::LayerColor> m_layerColor;
    engine::Ref<engine::ScrollView> m_scrollView;
    std::vector<engine::Ref<CTaskUnit>> m_cards;
};
