#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The wharf (42), the airport (74) and the train station (64): locked below a level, bought with farm coins, and
/// from then on the door to the ship orders, the plane orders or the town.
class CFarmBuildingFunc : public CFarmObject, public neanim::NEAnimCallback {
public:
    static constexpr int kWharf = 42;
    static constexpr int kTrainStation = 64;
    static constexpr int kAirport = 74;

    /// What unlocking each one takes.
    struct Unlock {
        const char* name;
        int level;
        int price;
        const char* gemReason;
    };
    static const Unlock* unlockOf(int type);

    static CFarmBuildingFunc* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    void executeFunc(engine::Vec2 point) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    /// Whether the feature behind the building is open.
    bool isFeatureOpen() const;
    bool isReady() const { return m_ready; }

    void refreshBuilding();
    void onOpen();
    void onOpenUseGems();
    void runChangeStatusTransition();
    void onChangeStatusTransition(float seconds = 0);
    void onChangeStatusTransitionComplete();

protected:
    void onEnter() override;

private:
    void recordUnlock();
    void openFeature();

    engine::Ref<engine::Sprite> m_closedSign;
    engine::Ref<neanim::NEAnimNode> m_transitionNode;
    bool m_ready = true;
};
