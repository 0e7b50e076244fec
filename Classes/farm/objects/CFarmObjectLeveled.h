#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// A building that earns mastery stars: when its star level rises, it plays a transition and the star show.
class CFarmObjectLeveled : public CFarmObject, public neanim::NEAnimCallback {
public:
    static CFarmObjectLeveled* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;

    /// The map's 1 s tick: celebrates a star that has not been shown yet.
    void checkForLevelup();
    virtual void runChangeStatusTransition();
    /// Builds the look again, with the art of the shown star level.
    virtual void refreshForStatus();

    int getShownStarLevel() const { return m_shownStarLevel; }

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

protected:
    void runStarShow();
    void replaceTransitionNode(engine::Vec2 position);

    int m_shownStarLevel = 0;
    engine::Ref<neanim::NEAnimNode> m_transitionNode;
    bool m_transitionDone = true;
};
