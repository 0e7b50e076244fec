#pragma once

#include "engine/actions/Action.h"

#include <string>

namespace neanim {

class NEAnimNode;

/// Plays an animation on the animation node that runs it, and lasts `duration`.
class NEAnimationPlaybackAction : public engine::Action {
public:
    static NEAnimationPlaybackAction* create(float duration, std::string name, bool paused, int startFrame,
                                             bool skipIfPlaying);

    NEAnimationPlaybackAction(float duration, std::string name, bool paused, int startFrame, bool skipIfPlaying);

    void update(float) override {}

private:
    void onStart() override;

    std::string m_name;
    bool m_paused;
    int m_startFrame;
    bool m_skipIfPlaying;
};

/// Plays an animation on a given node, stretched to end with the action unless it loops.
class NEAnimationDoneAction : public engine::Action {
public:
    static constexpr float kOwnDuration = -1;

    /// Null unless the node's file has that animation.
    static NEAnimationDoneAction* create(NEAnimNode* node, std::string name, float duration = kOwnDuration);

    NEAnimationDoneAction(NEAnimNode* node, std::string name, float duration);

    void update(float progress) override;

private:
    void onStart() override { m_hasPlayed = false; }

    engine::Weak<NEAnimNode> m_node;
    std::string m_name;
    bool m_hasPlayed = false;
};

} // namespace neanim
