/*
 * Two timed actions that start animations on a NEAnimNode. The playback action starts one on its
 * own target in onStart(); the done action starts one on a node it refers to weakly, at its first
 * update(), and fits the playing time to its duration.
 */
#include "ui/neanim/NEAnimActions.h"

#include "ui/neanim/NEAnimFileData.h"
#include "ui/neanim/NEAnimNode.h"

namespace neanim {

NEAnimationPlaybackAction* NEAnimationPlaybackAction::create(float duration, std::string name, bool paused,
                                                             int startFrame, bool skipIfPlaying)
{
    return engine::create<NEAnimationPlaybackAction>(duration, std::move(name), paused, startFrame, skipIfPlaying);
}

NEAnimationPlaybackAction::NEAnimationPlaybackAction(float duration, std::string name, bool paused, int startFrame,
                                                     bool skipIfPlaying)
    : Action(duration),
      m_name(std::move(name)),
      m_paused(paused),
      m_startFrame(startFrame),
      m_skipIfPlaying(skipIfPlaying)
{
}

void NEAnimationPlaybackAction::onStart()
{
    // On a target of another type nothing plays, but the action still lasts its duration.
    if (auto* node = dynamic_cast<NEAnimNode*>(getTarget()))
        node->playAnimation(m_name, m_startFrame, m_paused, m_skipIfPlaying);
}

NEAnimationDoneAction* NEAnimationDoneAction::create(NEAnimNode* node, std::string name, float duration)
{
    if (!node || !node->getFileData() || !node->getFileData()->hasAnimationNamed(name))
        return nullptr;
    // The name was checked above, so the node is asked only for the time of an animation it has.
    if (duration == kOwnDuration)
        duration = node->getPlayingTime(name);
    return engine::create<NEAnimationDoneAction>(node, std::move(name), duration);
}

NEAnimationDoneAction::NEAnimationDoneAction(NEAnimNode* node, std::string name, float duration)
    : Action(duration), m_node(node), m_name(std::move(name))
{
}

void NEAnimationDoneAction::update(float)
{
    // Updates repeat while the action runs, but only the first one plays; onStart() resets the
    // flag for another run.
    if (std::exchange(m_hasPlayed, true) || !m_node)
        return;
    m_node->playAnimation(m_name);
    // Both calls concern the current animation, so they must follow playAnimation().
    if (!m_node->isCurrentAnimationLoop())
        m_node->setPlayingTime(getDuration());
}

} // namespace neanim
