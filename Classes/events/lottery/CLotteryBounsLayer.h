/*
 * Declares the won-prizes list, the row it shows for one prize, and the detail screen for a single
 * prize. The two screens listen to CLotteryRequests, which passes each server answer on to its
 * listeners, so the list and an open detail can both hear of the same removal. An award is held by
 * value in the row, in the list and in the detail, so a change to one copy does not reach the
 * others. The request object keeps plain listener pointers, so a screen has to leave its list
 * before it is destroyed.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "events/lottery/CLotteryRequests.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

/// One won prize in the list: its level and the day it was won, and a button to its detail.
class CLotteryBounsNode : public engine::Layer, public engine::SceneOwner {
public:
    static CLotteryBounsNode* create() { return engine::create<CLotteryBounsNode>(); }

    CLotteryBounsNode();

    void updateNode(const lottery_answers::Award& award, int index);
    const lottery_answers::Award& getInfoDict() const { return m_award; }
    // Replaces the stored award only; the labels keep the text they had.
    void setInfoDict(const lottery_answers::Award& award) { m_award = award; }

    void showDetail();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteBG;
    engine::Ref<engine::Label> m_labelInfo;
    engine::Ref<engine::MenuItem> m_btnShowDetail;
    lottery_answers::Award m_award;
};

/// The prizes that the lottery server keeps for the player, best first and newest first within a level. They are
/// fetched again at every opening. Closing it returns to the ticket screen.
class CLotteryBounsLayer : public TouchBlockLayer,
                           public engine::SceneOwner,
                           public engine::TableSource,
                           public CLotteryRequests::Listener,
                           public OpenInstance<CLotteryBounsLayer> {
public:
    static CLotteryBounsLayer* showLayer();
    static CLotteryBounsLayer* create() { return engine::create<CLotteryBounsLayer>(); }

    CLotteryBounsLayer();
    ~CLotteryBounsLayer() override;

    // Refers to the live list: a reference to one of its elements does not survive the next
    // setAwardInfos(), and a sort puts another award in its place.
    const std::vector<lottery_answers::Award>& getAwardInfos() const { return m_awards; }
    // Neither sorts the awards nor reloads the table. getCellCount() follows the new list at once,
    // so the table needs a reload before it asks for rows by old indexes.
    void setAwardInfos(std::vector<lottery_answers::Award> awards) { m_awards = std::move(awards); }

    /// Level ascending and, within a level, the later first.
    static void sortAwards(std::vector<lottery_answers::Award>& awards);

    void onClose();
    engine::TableView* getTableView() const { return m_tableView; }
    engine::Sprite* getNoAwardsSign() const { return m_spr_noBouns; }

    int getCellCount() override { return static_cast<int>(m_awards.size()); }
    engine::Size getCellSize() override;
    engine::Node* createCell() override;
    void fillCell(engine::Node* cell, int index) override;

private:
    void bind(engine::SceneBindings& scene) override;
    void show();
    void reloadTable();

    // Empty when the request failed or its answer could not be read, which differs from a list
    // with no awards in it. It can also arrive without this screen having asked, since
    // CLotteryRequests fetches the list by itself to settle pending exchanges.
    void onAwards(const std::optional<std::vector<lottery_answers::Award>>& awards) override;
    // The id is empty when the answer names no award. The type is Chips or Gems only if this
    // confirmation paid an exchange, and Unknown after a plain deletion or a failure.
    void onRemoved(std::optional<int64_t> awardId, lottery_answers::AwardType paid) override;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::Sprite> m_spr_noBouns;
    engine::Ref<engine::Node> m_selfNode;
    engine::Ref<engine::TableView> m_tableView;
    std::vector<lottery_answers::Award> m_awards;
    bool m_closing = false;
};

/// One won prize in full. Chips and gems are exchanged in the game; other prizes are claimed at their address. A prize
/// can also be deleted.
class CLotteyInfoLayer : public TouchBlockLayer, public engine::SceneOwner, public CLotteryRequests::Listener {
public:
    static CLotteyInfoLayer* showInfoLayer(const lottery_answers::Award& award);
    static CLotteyInfoLayer* create() { return engine::create<CLotteyInfoLayer>(); }

    CLotteyInfoLayer();
    ~CLotteyInfoLayer() override;

    void setInfo(const lottery_answers::Award& award);
    const lottery_answers::Award& getInfoDict() const { return m_award; }
    const std::string& getImageName() const { return m_imageName; }
    void setImageName(std::string name) { m_imageName = std::move(name); }

    void onClose();
    void onDelete();
    void onExtchange();

    engine::Node* getImage() const { return m_image; }

private:
    void bind(engine::SceneBindings& scene) override;
    void show();
    void setPanelTitle(engine::Node* panel);
    void startCheckImageDownload(const std::string& name);
    void showImage();
    void remove();

    // Deletion and exchange both go to the server as a removal, so both are answered here. The
    // call may concern another award than the one on display, hence the id.
    void onRemoved(std::optional<int64_t> awardId, lottery_answers::AwardType paid) override;
    // Told to every listener for whichever file has arrived, so the name has to be compared before
    // the picture is used.
    void onPictureStored(const std::string& fileName) override;
    // Carries no file name, so a failure cannot be matched to a particular picture.
    void onPictureFailed() override;

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnDelete;
    engine::Ref<engine::MenuItem> m_btnExtchange;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Node> m_imgNode;
    engine::Ref<engine::Node> m_infoNode;
    engine::Ref<engine::Node> m_nodeResAward;
    engine::Ref<engine::Label> m_labelTitle1;
    engine::Ref<engine::Label> m_labelTitle2;
    engine::Ref<engine::Label> m_labelTitle3;
    engine::Ref<engine::Label> m_labelName1;
    engine::Ref<engine::Label> m_labelName2;
    engine::Ref<engine::Label> m_labelName3;
    engine::Ref<engine::Label> m_labelResNum;
    engine::Ref<engine::Sprite> m_spriteRes;
    engine::Ref<engine::Label> m_labelImgInfo;
    engine::Ref<engine::Node> m_image;

    lottery_answers::Award m_award;
    bool m_hasAward = false;
    std::string m_imageName;
    std::string m_awaitedFile;
    bool m_exchange = false;
    bool m_closing = false;
};
