#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The player's shop on the farm map, with its boy who waves now and then.
class CFarmBuildingPlayerShop : public CFarmObject, public neanim::NEAnimCallback {
public:
    static CFarmBuildingPlayerShop* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    neanim::NEAnimNode* getBoy() const { return m_boy; }

private:
    engine::Ref<neanim::NEAnimNode> m_boy;
};
