#pragma once

#include "core/Delegates.h"
#include "core/Record.h"
#include "engine/scene/Layer.h"
#include "farm/map/CFarmScrollMap.h"
#include "farm/map/CFarmUtils.h"
#include "ui/OpenInstance.h"
#include "ui/neanim/NEAnimCallback.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteBatch;
class TileMap;
} // namespace engine

class CFarmObject;

/// A water tile of the map, where taps ripple and fish jump.
class CFarmMapCell : public engine::Node {
public:
    static CFarmMapCell* create(FarmTile position) { return engine::create<CFarmMapCell>(position); }
    explicit CFarmMapCell(FarmTile position) : m_position(position) {}

    FarmTile getInMapPos() const { return m_position; }
    void setInMapPos(FarmTile position) { m_position = position; }

private:
    FarmTile m_position;
};

/// The playfield of a farm scene: the tile map of the home farm ("normal") or of the town ("ville"), every object on
/// it, the routing of taps, the water and its fish, the machines' second tick, and what follows the opening.
class CFarmMap : public engine::Layer,
                 public CGameInfoDelegate,
                 public CFarmScrollMapDelegate,
                 public neanim::NEAnimCallback,
                 public OpenInstance<CFarmMap> {
public:
    static constexpr int kTileMapTag = 11111;
    static constexpr int kDecorationCapacity = 29;

    static CFarmMap* create(std::string_view mapType);
    /// The map of the farm scene shown, or null.

    explicit CFarmMap(std::string_view mapType);
    ~CFarmMap() override;

    void OnGameInfoUpdate() override {}
    void scrollViewDidScroll(CFarmScrollMap* /*view*/) override {}
    void scrollViewDidZoom(CFarmScrollMap* /*view*/) override {}
    void onClick(engine::Vec2 location) override;
    void onDoubleClick(engine::Vec2 location) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    const std::string& getMapType() const { return m_mapType; }
    bool isHomeFarm() const { return m_mapType == "normal"; }
    CFarmScrollMap* getScrollMap() const { return m_scrollMap; }
    int getMapWidth() const { return m_mapWidth; }
    int getMapHeight() const { return m_mapHeight; }
    int getMapCellWidth() const { return m_cellWidth; }
    int getMapCellHeight() const { return m_cellHeight; }
    const std::map<std::string, engine::Ref<CFarmMapCell>>& getFarmMapCells() const { return m_cells; }
    bool isWaterCell(FarmTile tile) const;
    bool getIsCanMove() const { return m_canMove; }
    void setIsCanMove(bool canMove) { m_canMove = canMove; }
    bool getIsInitComplete() const { return m_initComplete; }
    void setIsInitComplete(bool complete) { m_initComplete = complete; }
    engine::SpriteBatch* getMapBatchNode() const { return m_batch; }

    /// The first object of that type in creation order, or null.
    CFarmObject* getFarmObject(int type) const;
    const std::vector<engine::Ref<CFarmObject>>& getAllObjects() const { return m_allObjects; }
    /// Front-most first, the order in which taps are tested.
    const std::vector<engine::Ref<engine::Node>>& getSortedObjects() const { return m_sortedObjects; }

    /// Brings the first object of the type to the middle of the window, 40 % up. With `done`, map touches stay off
    /// until it switches them on again. False when the map has no such object.
    bool moveToTargetObject(int type, float duration, const engine::Callback& done = nullptr);
    void removeFarmObject(int type);
    void setMapTouchEnabled(bool enabled);
    void openMapTouch() { setMapTouchEnabled(true); }
    void popMachineGuideLayer();
    void checkGameGuidePresentedGems();
    void onClickPresentedGems();
    void updateMachines(float seconds = 0);
    void updateMachines2() { updateMachines(0); }

    /// The object at a window point, front-most first, or null.
    CFarmObject* objectAt(engine::Vec2 windowPoint) const;

    void clickWater(engine::Vec2 windowPoint);
    /// A ripple (0) or a fish (1) where the point shows water; null elsewhere.
    neanim::NEAnimNode* createWaterEffect(int kind, engine::Vec2 windowPoint);
    void randomCreateFishs(float seconds = 0);

    /// Where the objects of the map draw and take taps; also used by the tutorial overlay.
    engine::Node* getContainer() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    /// Puts the objects in depth order: lower ones in front; the list ends front-most first.
    static void sortObjectsDisplay(std::vector<engine::Ref<engine::Node>>& objects, int baseZOrder);

private:
    void initLayer();
    void initObjects();
    void addWaterCells(const engine::TileMap* map, std::string_view layerName, int rowShift);
    void addFarmObjectGroup(const engine::TileMap* map, std::string_view groupName, bool depthSorted);
    void addFarmObject(const Record& record, bool depthSorted);
    bool mayCreate(int type, const Record& record) const;
    CFarmObject* makeObject(int type, const Record& record, const Record& row) const;
    void onInitLayerComplete(float seconds = 0);
    bool runPostLoadBranches();
    void runStarLevelup(float seconds = 0);
    void onMapMoveComplete();
    void completeFarmVilleGameGuide(int step);
    void showShipReminders();
    void releasePressed();

    std::string m_mapType = "normal";
    engine::Ref<CFarmScrollMap> m_scrollMap;
    int m_mapWidth = 0;
    int m_mapHeight = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::map<std::string, engine::Ref<CFarmMapCell>> m_cells;
    bool m_canMove = true;
    bool m_initComplete = false;
    engine::Ref<engine::SpriteBatch> m_batch;
    std::vector<engine::Ref<CFarmObject>> m_allObjects;
    std::vector<engine::Ref<engine::Node>> m_sortedObjects;
    std::vector<int> m_activeTouches;
    engine::Weak<CFarmObject> m_pressed;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_lastTouch;
    int m_touchState = 0;
    std::vector<int> m_starLevelupQueue;
    engine::Ref<engine::Node> m_presentedGems;
};
