#pragma once

#include "engine/scene/Sprite.h"

/// A spent resource, with its count, that sinks and fades away.
class CFarmConsumeResEffect : public engine::Sprite {
public:
    /// Starts after `wait` seconds, as a child of `parent`.
    static CFarmConsumeResEffect* create(int type, int amount, engine::Vec2 from, engine::Node* parent, float wait = 0);

    /// One after another, from two lists of the same length.
    static void create(std::span<const int> types, std::span<const int> amounts, engine::Vec2 from,
                       engine::Node* parent);

    static std::string getResImgNameWithType(int type);

    CFarmConsumeResEffect(int type, int amount);

private:
    void moveComplete() { removeFromParent(); }
};
