#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string_view>

/// A short message that rises from a point of the map and fades, following that point while the map moves.
class CFarmAlertInfo : public engine::Node {
public:
    /// `point` is in the space of `anchor`, which must outlive the message.
    static CFarmAlertInfo* create(engine::Node* anchor, engine::Vec2 point, std::string_view text);

    /// The same on top of the farm scene, or the running scene when no farm is shown.
    static CFarmAlertInfo* show(engine::Node* anchor, engine::Vec2 point, std::string_view text);

    CFarmAlertInfo(engine::Node* anchor, engine::Vec2 point, std::string_view text);

    void update(float seconds) override;

private:
    void follow();

    engine::Weak<engine::Node> m_anchor;
    engine::Vec2 m_point;
};
