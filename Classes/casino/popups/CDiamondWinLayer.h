#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/TouchBlockLayer.h"

#include <cstdint>

/// The diamonds' celebration on the four-row machine: a plate with the spin's diamond points, the chips they won
/// counting up, and sparkles. It takes every touch without closing and goes after six seconds, telling the screen once.
class CDiamondWinLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    static constexpr float kSeconds = 6;

    /// Opens on the running scene; `onClosed` runs just before the popup goes away.
    static CDiamondWinLayer* showDiamondWinLayerWithType(int count, int64_t reward, const engine::Callback& onClosed);

    static CDiamondWinLayer* createLayer() { return engine::create<CDiamondWinLayer>(); }
    static engine::Scene* createScene();

    CDiamondWinLayer();
    ~CDiamondWinLayer() override;

    void showWithParent(engine::Node* parent, engine::Vec2 position, int count, int64_t reward,
                        const engine::Callback& onClosed);
    void setCount(int count, int64_t reward);
    int getCount() const { return m_count; }

    void hideLayer();
    engine::Rect getRect() const { return {}; }

    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void nextAction();
    void showMoreCoins();
    void updateParticle();
    void removeMe();
    void removeMe2() { removeFromParent(); }

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelBonusNum;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Node> m_area;
    engine::Ref<engine::Sprite> m_plate;
    engine::Ref<engine::Sprite> m_countSprite;
    engine::NodeCallback m_onClosed{this};
    int m_count = 0;
    int m_tick = 0;
    bool m_coinBurstDue = false;
    bool m_coinBurstDone = false;
};
