#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// A collection event's stand on the farm: a keeper with a bubble that shows the event's icon. A tap on either opens
/// the event's collection screen.
class CFarmBuildingActivityNPC : public CFarmObject, public neanim::NEAnimCallback {
public:
    static CFarmBuildingActivityNPC* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override;

    /// The farmer's stand waves and bobs by turns; each ends once, and the other follows.
    void playAnimation();
    void setAnimationDelegate();

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;
    void animationCallback(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/,
                           std::string_view /*callbackName*/) override
    {
    }

    engine::Sprite* getBubble() const { return m_bubble; }
    engine::Sprite* getIcon() const { return m_icon; }

private:
    void updateEvent(float seconds);
    void playOnce(std::string_view animation);

    engine::Ref<engine::Sprite> m_bubble;
    engine::Ref<engine::Sprite> m_icon;
};
