#pragma once

#include "engine/scene/Node.h"

/// A gained resource, with its count, that flies along a curve to its counter or to the warehouse and refreshes the
/// counter there. It grants nothing.
class CFarmGetResEffect : public engine::Node {
public:
    /// Starts at once, as a child of `parent`. With `toWarehouse`, a product flies to the warehouse's badge instead of
    /// `to`; credit it after this call, as the badge counts it on arrival.
    static CFarmGetResEffect* create(int type, int64_t amount, engine::Vec2 from, engine::Vec2 to, engine::Node* parent,
                                     const engine::Callback& done = {}, bool useProductIcon = false,
                                     bool toWarehouse = false);

    static std::string getResImgNameWithType(int type, bool useProductIcon);

    CFarmGetResEffect(int type, int64_t amount, bool useProductIcon);

private:
    void moveComplete();

    int m_type;
};
