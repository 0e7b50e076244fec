#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

#include <cstdint>

namespace neanim {
class NEAnimNode;
}

/// The celebration over the whole screen after a spin that won much more than its bet, or completed a line across all
/// five columns. It counts the win up, closes after a few seconds or on a tap once its second animation runs, and then
/// tells the slot screen, exactly once.
class CWinLayer : public engine::Layer, public engine::SceneOwner {
public:
    /// The classes of win; the first three are those of `getBigWinType`.
    enum : int { kTypeBig = 1, kTypeMega = 2, kTypeHuge = 3, kTypeBonus = 4, kTypeFiveOfAKind = 5 };

    /// Opens on the running scene; `onClosed` runs just before the popup goes away.
    static CWinLayer* showWinLayerWithType(int type, int64_t amount, const engine::Callback& onClosed);

    static CWinLayer* createLayer() { return engine::create<CWinLayer>(); }
    static engine::Scene* createScene();

    CWinLayer();

    void showWithParent(engine::Node* parent, engine::Vec2 position, int type, int64_t amount,
                        const engine::Callback& onClosed);
    void setType(int type, int64_t amount);
    int getType() const { return m_type; }
    bool isClosable() const { return m_closable; }

    void hideLayer();
    engine::Rect getRect() const { return {}; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::SceneBindings& scene) override;
    void nextAction();
    void showMoreCoins();
    void updateParticle();
    void removeMe();
    void removeMe2() { removeFromParent(); }
    void onClose();

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelBonusNum;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Node> m_area;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::NodeCallback m_onClosed{this};
    int m_type = 0;
    int m_tick = 0;
    bool m_coinBurstDue = false;
    bool m_coinBurstDone = false;
    bool m_closable = false;
};
