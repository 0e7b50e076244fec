/*
 * Declares a slot screen whose after-spin work is split into small private steps that hand over to
 * one another. checkSpinOver2 enters the chain at checkBigWin, and onBigWinLayerCB carries it on
 * to checkSpecialWin. The heart display is refreshed from two sides, when the bet type changes and
 * when free spins end, so both paths share refreshHearts. Order updates arrive through the
 * delegate base and end in updateOrderButtonState.
 */
#pragma once

#include "casino/slots/CAutoSpinNode.h"
#include "casino/slots/CBetDesc.h"
#include "casino/slots/CSlotScreen.h"
#include "casino/slots/CSlotsFreeNode.h"
#include "engine/scene/Scene.h"
#include "farm/orders/COrderDelegates.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "ui/OpenInstance.h"
#include "ui/guide/CGameGuideSystem.h"

/// The slot machine of ordinary and cascading machines: five reels of three rows, hearts that lead to free spins,
/// bonus tools for the warehouse, the bonus game, and farm products on the reels.
class CWarehouseNode;

// OpenInstance takes the class itself as its template argument, so this base is an instantiation
// of its own and is not shared with other screens.
class CGameLayer : public CSlotScreen,
                   public GuidedSlotScreen,
                   public COrderLayerDelegate,
                   public OpenInstance<CGameLayer> {
public:
    static CGameLayer* createLayer() { return engine::create<CGameLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CGameLayer();
    // Keep this out of line: destroying the object releases m_warehouseNode, and this header
    // itself only forward-declares CWarehouseNode.
    ~CGameLayer() override;

    int getPendingSpecial() const { return m_special; }
    int getWonToolFID() const { return m_toolFID; }

    // SpinTableDelegate
    SpinTableCell* getCell(SpinTable* table, int row, int column) override;
    void cellWillSpinInTableAndShowResult(SpinTable* table, SpinTableCell* cell, int index, int column) override;
    void columnSpinOver(SpinTable* table, int column) override;
    void spinOverShowResult(SpinTable* table) override;

    void onSelectAutoSpinWithNum(int count) override { CSlotScreen::onSelectAutoSpinWithNum(count); }

    // GuidedSlotScreen
    bool isCanRunForcibleGameGuide() const override;
    // The qualified name matters: a plain stopAutoSpin() here would call this override again and
    // recurse without end.
    void stopAutoSpin() override { CSlotScreen::stopAutoSpin(); }

    void updateOrderButtonState();
    void enableOrderButton();
    void checkForGameGuideClickWarehouse();
    void onOrderUpdate() override { updateOrderButtonState(); }

    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    SpinTable* createTable(engine::Size frame) override;
    CLineLayer* createLineLayer(engine::Size frame) override;
    void enableButtonState(bool enable) override;
    void onBetTypeChanged() override { refreshHearts(); }
    bool checkChips(int64_t totalBet) override;
    void onSpinStarted() override;
    void flySpinExp() override;
    void onFreeSpinsOver() override { refreshHearts(); }
    void onFlyOver(int type, int amount) override;

    void initParticleDecoration();
    void refreshHearts();

    // Buttons
    void onOrder();
    void showBetDescLayer(bool up) override;
    // Converting m_betDesc to the base CBetDescTip needs the full definition of CBetDesc, so its
    // include cannot become a forward declaration.
    CBetDescTip* getBetDescTip() const override { return m_betDesc; }
    void onBetRaised() override;
    void onAutoSpinShown() override;

    // After the result
    void flyProductWithStarPos(engine::Vec2 from, SpinTableCell* cell);
    void flyProductCallback();
    void onNewCell(SpinTableCell* cell) override;
    void checkDropTable();
    void onLevelUpShown() override;
    void upLevelCB() override;
    void checkSpinOver2() override { checkBigWin(); }
    bool checkBigWin();
    // Here the special win follows the big win; CGameLayer2 runs the two the other way round.
    void onBigWinLayerCB() { checkSpecialWin(); }
    void checkBonus();
    void checkSpecialWin();
    void flyFreeHeartStart();
    void flyFreeHeartOver();
    void flyBonusToolStart();
    void flyBonusToolOver();
    void flyToNode(engine::Node* flier, engine::Node* target, const engine::Callback& arrived);
    void showSmallGame();
    void finishSpin();

    engine::Ref<engine::Node> m_nodeFreeInfo;
    engine::Ref<engine::Node> m_nodeWarehouse;
    engine::Ref<engine::MenuItem> m_btnOrder;
    engine::Ref<CSlotsFreeNode> m_freeNode;
    engine::Ref<CWarehouseNode> m_warehouseNode;
    engine::Ref<CBetDesc> m_betDesc;

    int m_anticipation = 0;
    int m_special = 0;
    int m_toolFID = 0;
    bool m_guideAllowed = true;
};
