#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The prize lottery's stand on the farm: its bubble shows the product that the lottery asks for, and a tap on it or on
/// the bubble opens the ticket screen.
class CFarmObjectLotteryNPC : public CFarmObject, public neanim::NEAnimCallback {
public:
    static CFarmObjectLotteryNPC* create(const Record& mapInfo);

    ~CFarmObjectLotteryNPC() override;

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override;
    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

    engine::Sprite* getBubble() const { return m_bubble; }
    engine::Sprite* getIcon() const { return m_icon; }

private:
    void showProduct(int fid);

    engine::Ref<engine::Sprite> m_bubble;
    engine::Ref<engine::Sprite> m_icon;
};
