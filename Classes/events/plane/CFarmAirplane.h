#pragma once

#include "events/cargo/CFarmCargoVehicle.h"

/// The plane of the airport's orders: it flies in and lands while an order period runs, takes off and flies away when
/// the period ends, and opens the order board when tapped while it stands. It flies its course a little higher than
/// the ship would, and climbs and descends at the airport.
class CFarmAirplane : public CFarmCargoVehicle {
public:
    static CFarmAirplane* create(const Record& mapInfo);

    CFarmAirplane();
    ~CFarmAirplane() override;

    bool initWithMapInfo(const Record& mapInfo) override;
    void executeFunc(engine::Vec2 point) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    void runIn();
    void takeOff();
    void runOut();

protected:
    void onEnter() override;

private:
    engine::Vec2 aloft(engine::Vec2 point) const;
    void runInComplete();
    void landFallComplete();
    void takeOffComplete();
    void runOutComplete();
    /// Tells the plane to leave again when it arrives after its period.
    void leaveUnlessPeriodRuns();
};
