#pragma once

#include "core/Record.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "store/facebook/FriendScoreRecord.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/neanim/NEAnimNode.h"

/// A row of an order leaderboard: place, picture, name and score.
class CFBLBNode : public engine::Node, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    static CFBLBNode* create() { return engine::create<CFBLBNode>(); }

    CFBLBNode();

    void setRankInfo(std::string_view name, int score, int rank, bool own, std::string_view picturePath);

    /// Counts up to the new score under a running light.
    void runRankScoreAni(int score, int rank);

    void animationEnded(neanim::NEAnimNode*, std::string_view) override {}

    engine::Label* getScoreLabel() const { return m_labelDes; }
    engine::Label* getRankLabel() const { return m_labelSortNum; }
    neanim::NEAnimNode* getHighlight() const { return m_highlight; }

private:
    void bind(engine::SceneBindings& scene) override;
    void stopHighlight();

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Sprite> m_spriteBG;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelDes;
    engine::Ref<engine::Label> m_labelSortNum;
    engine::Ref<neanim::NEAnimNode> m_highlight;
};

class CFBLBInfoCell : public engine::Node {
public:
    void setRankInfo(std::string_view name, int score, int rank, bool own, std::string_view picturePath);

private:
    engine::Ref<CFBLBNode> m_node;
};

/// The friends ranked by one order score, beside the board that earns it, with the player's own row below.
class CFacebookLeaderBoardLayer : public engine::Layer, public engine::SceneOwner, public engine::TableSource {
public:
    static constexpr float kRankIncreaseDelay = 1.2f;

    static CFacebookLeaderBoardLayer* create() { return engine::create<CFacebookLeaderBoardLayer>(); }

    /// The kind of every leaderboard that is alive becomes `type`.
    static CFacebookLeaderBoardLayer* createLeaderBoard(engine::Node* parent, engine::Vec2 position, ESortedType type);

    CFacebookLeaderBoardLayer();
    ~CFacebookLeaderBoardLayer() override;

    int getCellCount() override;
    engine::Size getCellSize() override;
    engine::Node* createCell() override { return engine::create<CFBLBInfoCell>(); }
    void fillCell(engine::Node* cell, int index) override;

    void onInvite();

    CFBLBNode* getSelfNode() const { return m_self; }
    engine::TableView* getTable() const { return m_table; }

    /// "id", "name", "score", "currank" and "changedrank" of each row that the rank-increase screen will move.
    static std::vector<Record> buildRankChange(ESortedType type, int rankBefore, int rankAfter);

private:
    void bind(engine::SceneBindings& scene) override;
    void setSelfRankInfo();
    int getOwnScore() const;
    void onFriendList();
    void onOrderCompleted(const engine::Value& points);
    void showRankIncrease();
    void placeInvite(bool hasRecords, float heightWithRecords);

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_Title;
    engine::Ref<engine::MenuItem> m_btn_Invite;
    engine::Ref<engine::Node> m_selfNode;
    engine::Ref<engine::Sprite> m_spr_woman;

    engine::Ref<engine::TableView> m_table;
    engine::Ref<CFBLBNode> m_self;
    std::vector<Record> m_rankChange;
};
