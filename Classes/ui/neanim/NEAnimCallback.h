#pragma once

#include <string_view>

namespace neanim {

class NEAnimNode;

/// The listener of an animation node.
class NEAnimCallback {
public:
    /// An animation that does not loop has reached its last frame. The node forgets its listener after this call.
    virtual void animationEnded(NEAnimNode* node, std::string_view animationName) = 0;

    /// The playhead has passed a callback key.
    virtual void animationCallback(NEAnimNode* /*node*/, std::string_view /*animationName*/,
                                   std::string_view /*callbackName*/)
    {
    }

protected:
    ~NEAnimCallback() = default;
};

} // namespace neanim
