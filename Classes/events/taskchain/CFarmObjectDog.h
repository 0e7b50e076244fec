#pragma once

#include "engine/actions/Action.h"
#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The pet dog of the seven-day tasks. While the chain runs it is the farm's way into the task popup; once won, it
/// wags on the farm, can be petted, and hands out a few of one product every six hours.
class CFarmObjectDog : public CFarmObject, public neanim::NEAnimCallback {
public:
    static CFarmObjectDog* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override;
    void executeFunc(engine::Vec2 point) override;

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    void addTips();
    void removeTips();
    /// The product bubble, or null.
    engine::Sprite* getTips() const;

    /// Grants one to five of a product that the player's level has unlocked, and restarts the wait.
    void getRandProduct();
    engine::Action* createJellyAction() const;

    bool isReadyToPet() const { return m_readyToPet; }

private:
    void playIdle();

    bool m_readyToPet = true;
};
