#pragma once

#include "engine/scene/Node.h"

#include <string_view>

/// A larger floating text in the bitmap font, which follows a point of the map as `CFarmAlertInfo` does: it rises for
/// 2 s and fades out in the second half.
class CFarmAddResLayer : public engine::Node {
public:
    static CFarmAddResLayer* create(engine::Node* anchor, engine::Vec2 point, std::string_view text);

    CFarmAddResLayer(engine::Node* anchor, engine::Vec2 point, std::string_view text);

    void update(float seconds) override;

private:
    engine::Weak<engine::Node> m_anchor;
    engine::Vec2 m_point;
};
