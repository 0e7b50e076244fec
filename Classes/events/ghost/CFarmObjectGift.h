#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The treasure chest on the farm map. It shows while the ghost activity has placed a chest in the world of its map,
/// and a tap offers to open it.
class CFarmObjectGift : public CFarmObject, public neanim::NEAnimCallback {
public:
    /// `mapType` is the map's: "normal" for the home farm, "ville" for the town.
    static CFarmObjectGift* create(const Record& mapInfo, std::string_view mapType);

    bool initWithMapInfo(const Record& mapInfo, std::string_view mapType);

    bool checkForCollision(engine::Vec2 point) override;
    void executeFunc(engine::Vec2 point) override;

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;
    void animationCallback(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/,
                           std::string_view /*callbackName*/) override
    {
    }

    /// Shows or hides the chest by the activity's state, and clears a chest whose time is up.
    void updateGift();

protected:
    void onEnter() override;
    void onExit() override;

private:
    using CFarmObject::initWithMapInfo;

    /// Whether the activity's chest lies in this map's world.
    bool isInThisWorld(int position) const;

    std::string m_mapType;
};
