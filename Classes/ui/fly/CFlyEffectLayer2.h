#pragma once

#include "ui/fly/FlyLayer.h"
#include "ui/fly/PopAndWait.h"
#include "ui/fly/PopFlyTwoPos.h"

#include <list>
#include <optional>

/// Bursts of chips, gems or stars that spring from the bottom of the screen and fly to a counter. It only shows them:
/// the caller credits the reward.
class CFlyEffectLayer2 : public FlyLayer {
public:
    static CFlyEffectLayer2* createLayer() { return engine::create<CFlyEffectLayer2>(); }

    /// `type` is a `FlyType`. The icons start in the next frame; until then another call for that type replaces them.
    void flyAnimate(int type, int count, engine::Vec2 target);

    static std::string_view getFlyImageName(int type);
    static engine::Vec2 getFlyStartPos();

    /// Where the icons of later bursts rise from, in place of the usual point low in the middle of the screen.
    void setFlyStartPos(engine::Vec2 start) { m_start = start; }
    engine::Vec2 getFlyEndPos(int type) const { return m_bursts[indexOf(type)].end; }

    void update(float) override { updateFlyAnimate(); }

private:
    struct Burst {
        int pending = 0;
        engine::Vec2 end;
    };

    /// Any type but gems and experience counts as chips.
    static size_t indexOf(int type) { return type == kFlyGems ? 1 : type == kFlyExp ? 2 : 0; }

    void updateFlyAnimate();

    std::array<Burst, 3> m_bursts;
    std::optional<engine::Vec2> m_start;
    std::list<PopAndWait> m_poppers;
    std::list<PopFlyTwoPos> m_flyers;
};
