#pragma once

#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

/// The train between the two worlds: once the town is open it arrives at its platform when a map opens, and a tap
/// sends it off along the rail to the other world.
class CFarmTrain : public CFarmObject, public neanim::NEAnimCallback {
public:
    /// The rail falls to the right at 25.9 degrees.
    static constexpr double kRailSlope = 0.4855738842161567;

    static CFarmTrain* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    void executeFunc(engine::Vec2 point) override;
    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

    bool getIsStop() const { return m_stopped; }
    engine::Vec2 getEntryPoint() const { return m_entry; }
    engine::Vec2 getExitPoint() const { return m_exit; }
    engine::Vec2 getStopPoint() const { return m_stop; }

    void runIn();
    void runOut();

protected:
    void onEnter() override;

private:
    void runBetween(engine::Vec2 from, engine::Vec2 to, bool soundAtStart);

    bool m_stopped = true;
    engine::Vec2 m_entry;
    engine::Vec2 m_exit;
    engine::Vec2 m_stop;
    float m_speed = 0;
};
