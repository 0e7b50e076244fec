#pragma once

#include "core/Record.h"
#include "engine/scene/Sprite.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "ui/guide/CGameGuideSystem.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
class TileMap;
} // namespace engine
namespace neanim {
class NEAnimNode;
}

/// How an object looks under the finger.
enum _FarmObjectStatus : int { kFarmObjectNormal = 0, kFarmObjectPressed = 1 };

/// The category of a farm object that is only decoration; the map draws those in one batch.
constexpr int kFarmCategoryDecoration = -1;

/// What the map's touch code asks of every object.
class CFarmObjectDelegate {
public:
    /// `point` is in the space of the map's container.
    virtual bool checkForCollision(engine::Vec2 point) = 0;
    /// `point` is the window point of the tap.
    virtual void executeFunc(engine::Vec2 point) = 0;
    virtual void onClickOut() = 0;

protected:
    ~CFarmObjectDelegate() = default;
};

/// An object on a farm map, made from its map record (the properties of its tile-map object) and its row of the
/// farm-object table. Plain objects and decorations are this class; buildings, machines and the event stands derive
/// from it.
class CFarmObject : public engine::Node, public CFarmObjectDelegate, public GuidedFarmObject {
public:
    static CFarmObject* create(const Record& mapInfo);

    /// The first row of the farm-object table with that "Type"; empty when none.
    static Record getObjectDataInfo(int type);

    /// Reads the collision rectangles of every type, once per process.
    static void initObjectCollisionRects(const engine::TileMap* map);
    /// Forgets them, so that the next map reads the file again.
    static void resetObjectCollisionRects();
    /// Null when the type has none.
    static const std::vector<engine::Rect>* getObjectCollisionRects(int type);

    CFarmObject();
    ~CFarmObject() override;

    /// Builds the object; a subclass calls this first. False when the type has no row.
    virtual bool initWithMapInfo(const Record& mapInfo);

    bool checkForCollision(engine::Vec2 point) override;
    void executeFunc(engine::Vec2 point) override;
    void onClickOut() override {}

    /// The tutorial's overlay passes on a tap on the object it shows, as the map would.
    void tapFromGuide(engine::Vec2 location) override;

    const Record& getObjectMapInfo() const { return m_mapInfo; }
    void setObjectMapInfo(const Record& info) { m_mapInfo = info; }
    const Record& getObjectDataInfo() const { return m_row; }

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getCategory() const { return m_category; }
    void setCategory(int category) { m_category = category; }
    int getSubType() const { return m_subType; }
    void setSubType(int subType) { m_subType = subType; }
    _tFarmBuildingStatus getBuildingStatus() const { return m_buildingStatus; }
    void setBuildingStatus(_tFarmBuildingStatus status) { m_buildingStatus = status; }
    _FarmObjectStatus getStatus() const { return m_status; }
    void setStatus(_FarmObjectStatus status) { m_status = status; }
    engine::Sprite* getSprite() const { return m_sprite; }
    neanim::NEAnimNode* getAniNode() const { return m_aniNode; }
    engine::MenuItem* getMenuItem() const { return nullptr; }
    const std::string& getRemoteFileNameSuffix() const { return m_nameSuffix; }
    void setRemoteFileNameSuffix(std::string_view suffix) { m_nameSuffix = suffix; }
    bool isActivityNPC() const;

    /// The size of the look.
    engine::Size getContentSize() const override;

    /// 0 restores the colour of creation, 1 tints the look yellow.
    void changeStatus(_FarmObjectStatus status);

    int getStarLevel() const;
    void createAniNode();
    void removeAniNode();
    void refreshAniNode();
    std::string getObjectAnimFileName() const;
    virtual std::string getAnimActionName(std::string_view name) const { return std::string(name); }

    /// The slot machine of the building that the row's "RelatedFID" names; -1 when none.
    int getRelatedSlotsMachineFID() const;

    void showPlayerShopStatus();
    void hidePlayerShopStatus();

    /// The status bubbles, every second.
    void updateStatus(float seconds = 0);

protected:
    void onEnter() override;

    /// The bottom-left corner of the look, in the parent's space.
    engine::Vec2 lookOrigin() const;
    /// Whether one of the type's rectangles, placed at `origin`, holds the point.
    static bool rectsContain(const std::vector<engine::Rect>* rects, engine::Vec2 origin, engine::Vec2 point);

    /// A machine names its own animations.
    virtual void refreshAniNames() {}

    bool m_animated = false;
    engine::Vec2 m_anchor;

private:
    void updateWarehouseStatus();
    void updateOrderTip();

    Record m_mapInfo;
    Record m_row;
    int m_type = -1;
    int m_category = -1;
    int m_subType = -1;
    _tFarmBuildingStatus m_buildingStatus = kBuildingStatusNone;
    _FarmObjectStatus m_status = kFarmObjectNormal;
    engine::Ref<engine::Sprite> m_sprite;
    engine::Ref<neanim::NEAnimNode> m_aniNode;
    std::string m_nameSuffix;
    const std::vector<engine::Rect>* m_collisionRects = nullptr;
    engine::Color m_createColor;
    engine::Ref<engine::Sprite> m_shopLight;
    engine::Ref<engine::Sprite> m_shopBag;
};
