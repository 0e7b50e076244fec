#pragma once

#include "engine/base/Callback.h"
#include "farm/objects/CFarmObject.h"
#include "ui/neanim/NEAnimCallback.h"

#include <string_view>

/// The vehicle of a cargo event on the home farm. It comes along a straight course that rises to the right through its
/// berth, from just above the map's top edge, and leaves along the same course beyond the left edge. It follows its
/// event only through the event's notifications and the saved arrival.
class CFarmCargoVehicle : public CFarmObject, public neanim::NEAnimCallback {
public:
    static constexpr double kCourseSlope = 0.48773257960299377;

    /// Not moving along the course: at the berth or waiting off the map.
    virtual bool getIsStop() const { return m_stopped; }

    engine::Vec2 getStartPoint() const { return m_start; }
    engine::Vec2 getExitPoint() const { return m_exit; }
    engine::Vec2 getDockPoint() const { return m_dock; }

    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

protected:
    /// Design units a second.
    explicit CFarmCargoVehicle(float speed);

    /// Takes the berth from the position the map gave, and the course's ends from the map and the look.
    void computeCourse();

    /// Whether the vehicle stands at `point`, to the whole unit in x.
    bool isAtX(engine::Vec2 point) const;

    /// Moves to `to` in the time that the course from `from` to `to` takes, then calls `done`.
    void travel(engine::Vec2 from, engine::Vec2 to, const engine::Callback& done);

    void play(std::string_view animation);

    bool m_stopped = true;
    engine::Vec2 m_start;
    engine::Vec2 m_exit;
    engine::Vec2 m_dock;
    float m_speed;
};
