/*
 * Declares the gift inbox, its table cell and the row inside the cell. The layer is the source of
 * its own table: it counts, creates and fills the cells from the messages in CFBSystem and holds
 * no copy of them. Payment runs through `collect` in the layer, while the row merely reports the
 * tap.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

class CFlyEffectLayer2;

/// One message of the inbox, with its collect button while it is unread.
class CFBGiftInfoNode : public engine::Node, public engine::SceneOwner {
public:
    static CFBGiftInfoNode* create() { return engine::create<CFBGiftInfoNode>(); }

    CFBGiftInfoNode();

    /// `requestID` names the message that the collect button takes.
    void setGiftInfo(std::string_view name, std::string_view description, bool unread, std::string_view picturePath,
                     std::string_view requestID);

    void onCollect();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelDes;
    engine::Ref<engine::Label> m_labelCollected;
    engine::Ref<engine::ControlButton> m_btnCollect;
    // The only link from the row to its message. It is replaced on each fill, so a reused row
    // collects the message it shows.
    std::string m_requestID;
};

// What the table creates and reuses. It stays empty until its first fill, which makes the row
// inside it.
class CFBGiftInfoCell : public engine::Node {
public:
    void setGiftInfo(std::string_view name, std::string_view description, bool unread, std::string_view picturePath,
                     std::string_view requestID);

private:
    engine::Ref<CFBGiftInfoNode> m_node;
};

/// The gifts that friends sent, each worth chips once, and the page that sends gifts back.
class CFacebookGiftLayer : public TouchBlockLayer,
                           public engine::SceneOwner,
                           public engine::TableSource,
                           public OpenInstance<CFacebookGiftLayer> {
public:
    // The chips paid for one message. The row text names the amount separately in `fillCell`.
    static constexpr int64_t kGiftChips = 10000;
    // How many chips are drawn flying, which has no bearing on the amount paid.
    static constexpr int kFlyingChips = 10;

    static CFacebookGiftLayer* createLayer() { return engine::create<CFacebookGiftLayer>(); }
    // Creates the inbox, adds it to the running scene and starts its opening animation.
    // `createLayer` alone gives a hidden one.
    static CFacebookGiftLayer* showFacebookGiftLayer();

    CFacebookGiftLayer();
    ~CFacebookGiftLayer() override;

    int getCellCount() override;
    engine::Size getCellSize() override;
    // Must stay a `CFBGiftInfoCell`, as `fillCell` casts to that type without a check.
    engine::Node* createCell() override { return engine::create<CFBGiftInfoCell>(); }
    void fillCell(engine::Node* cell, int index) override;

    void show();
    // Closes with a fade and removes the layer when the fade is over. Further calls do nothing.
    void hide();

    /// Marks the message read and pays its chips, unless it was read already or is no longer in the list.
    bool collect(std::string_view requestID, engine::Vec2 from);

    void onClose() { hide(); }
    void onSendPanel();
    void onCollectPanel();
    void onToSendPanel();
    // Asks the host again without changing the page, unlike `onToSendPanel`.
    void onSendGiftToFriend();

    engine::TableView* getTable() const { return m_table; }

private:
    void bind(engine::SceneBindings& scene) override;
    void updateGiftNum();
    void onMessages();

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Layer> m_spriteCollectPanel;
    engine::Ref<engine::Sprite> m_spriteNumBg;
    engine::Ref<engine::Label> m_labelGiftNum;
    engine::Ref<engine::Layer> m_spriteSendPanel;
    engine::Ref<engine::ControlButton> m_btnCollectPanel;
    engine::Ref<engine::ControlButton> m_btnSendPanel;
    engine::Ref<engine::MenuItem> m_btnToSnedPanel;
    engine::Ref<engine::Layer> m_layerEffect;

    engine::Ref<engine::TableView> m_table;
    // Kept for the life of the inbox and started anew for each gift, from the position of its
    // button.
    engine::Ref<CFlyEffectLayer2> m_fly;
    // Set once by `hide` and not reset: a closing inbox cannot be reopened, a new one is created
    // instead.
    bool m_closing = false;
};
