/*
 * Plays a list of sprite frames as an action whose progress, from 0 to 1, picks the frame to show.
 * The sprite is held weakly, so the action does nothing once it is gone.
 */
#include "engine/scene/FrameAnimation.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

class Animate final : public Action {
public:
    // The duration is fixed here; frames added later share that time instead of lengthening it.
    explicit Animate(FrameAnimation* animation) : Action(animation->getDuration()), m_animation(animation) {}

    void update(float progress) override
    {
        const auto& frames = m_animation->getFrames();
        if (!m_sprite || frames.empty())
            return;
        const auto count = static_cast<float>(frames.size());
        // With four frames, progress 0.5 picks index 2; progress 1 would give 4 and is clamped to
        // 3.
        SpriteFrame* frame = frames[static_cast<size_t>(std::clamp(progress * count, 0.0f, count - 1))];
        if (frame != m_sprite->getFrame())
            m_sprite->setFrame(frame);
    }

private:
    void onStart() override
    {
        m_sprite = dynamic_cast<Sprite*>(getTarget());
        m_originalFrame = m_sprite ? m_sprite->getFrame() : nullptr;
    }

    void onStop() override
    {
        if (m_sprite && m_animation->restoresOriginalFrame())
            m_sprite->setFrame(m_originalFrame);
    }

    Ref<FrameAnimation> m_animation;
    Weak<Sprite> m_sprite;
    Ref<SpriteFrame> m_originalFrame;
};

} // namespace

void FrameAnimation::addFrame(SpriteFrame* frame)
{
    if (frame)
        m_frames.emplace_back(frame);
}

Action* action::animate(FrameAnimation* animation) { return animation ? create<Animate>(animation) : nullptr; }

} // namespace engine
