#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Pictures that a sprite shows one after another: `sprite->runAction(action::animate(animation))`.
class FrameAnimation : public Object {
public:
    static FrameAnimation* create(float delayPerFrame) { return engine::create<FrameAnimation>(delayPerFrame); }

    explicit FrameAnimation(float delayPerFrame) : m_delayPerFrame(delayPerFrame) {}

    /// A null frame is left out.
    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return m_frames; }

    float getDuration() const { return m_delayPerFrame * static_cast<float>(m_frames.size()); }

    /// Whether the sprite goes back to the frame it had before, when the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool restoresOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delayPerFrame;
    bool m_restoreOriginalFrame = false;
};

namespace action {

/// For a sprite; on any other node it only takes its time.
Action* animate(FrameAnimation* animation);

} // namespace action

} // namespace engine
