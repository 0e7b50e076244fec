#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// Pays, once the seven-day chain has ended, the gems and farm coins of the units that were finished but not
/// collected, and gives the dog when all seven were collected.
class CDialogTaskReward : public ScaleInLayer, public engine::SceneOwner {
public:
    static CDialogTaskReward* create(int gems, int farmCoins)
    {
        return engine::create<CDialogTaskReward>(gems, farmCoins);
    }
    static CDialogTaskReward* showDialogReward();

    CDialogTaskReward(int gems, int farmCoins);

    int getGems() const { return m_gems; }
    int getFarmCoins() const { return m_farmCoins; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onCollect();

    int m_gems = 0;
    int m_farmCoins = 0;
    bool m_collected = false;

    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::Label> labelBM_coinNum;
    engine::Ref<engine::Label> labelBM_gemNum;
    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteGem;
    engine::Ref<engine::Sprite> m_spriteCoin;
};
