/*
 * Declares the rank-increase popup and its rows. The layer schedules the swap when it is
 * constructed, so setRankInfoList should follow create at once. Each row stores the record it was
 * given and shows the old rank first, then the new one with an arrow when the layer's animation
 * calls back.
 */
#pragma once

#include "core/Record.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// A row of the rank-increase screen.
class CFBRankUpNode : public engine::Node, public engine::SceneOwner {
public:
    static CFBRankUpNode* create() { return engine::create<CFBRankUpNode>(); }

    CFBRankUpNode();

    /// "id", "name", "score", "currank" and "changedrank".
    void setRankInfo(const Record& record);
    // Called at the end of the player's movement: reveals the up arrow and replaces the old rank
    // with the changed one.
    void showUpRank();
    void showDownRank();

    engine::Label* getRankLabel() const { return m_labelSortNum; }
    engine::Sprite* getUpArrow() const { return m_spr_rankup; }
    engine::Sprite* getDownArrow() const { return m_spr_rankdown; }

private:
    void bind(engine::SceneBindings& scene) override;
    // Needs setRankInfo to have run, since it reads "changedrank" from the stored record.
    void showChangedRank();

    engine::Ref<engine::Sprite> m_spriteBG;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelDes;
    engine::Ref<engine::Label> m_labelSortNum;
    engine::Ref<engine::Sprite> m_spr_rankup;
    engine::Ref<engine::Sprite> m_spr_rankdown;
    Record m_record;
};

/// Celebrates passing a friend on a leaderboard: the player's row and the friend's swap places.
class CFacebookRankIncreaseLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    // Seconds between construction and the swap.
    static constexpr float kChangeDelay = 1;

    static CFacebookRankIncreaseLayer* create() { return engine::create<CFacebookRankIncreaseLayer>(); }

    CFacebookRankIncreaseLayer();

    /// The friend above (when there is one), the friend overtaken and the player.
    void setRankInfoList(const std::vector<Record>& list);

    const std::vector<engine::Ref<CFBRankUpNode>>& getRows() const { return m_rows; }

    void onClose();
    void onShare();

private:
    void bind(engine::SceneBindings& scene) override;
    void runChangeRankAni();
    void showShareImage();

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_woman;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnShare;
    // In display order from top to bottom; the last two are the ones that swap.
    std::vector<engine::Ref<CFBRankUpNode>> m_rows;
};
