/*
 * Runs a playhead, measured in frames, over the loaded animation and hands keys to
 * `setNodeProperty`. `loadAnimation` fetches sheets and nested files; `jumpTo` shows the first
 * keys and lists a cursor for each driven track with more to come. An unpaused `update` moves the
 * playhead and has `advanceCursors` sample those tracks. Keys can call back into the node, so both
 * passes compare `m_restarts` and stop once their list has been replaced.
 */
#include "ui/neanim/NEAnimFileData.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace neanim {

bool NEAnimNode::playAnimation(std::string_view name, int startFrame, bool startPaused, bool skipIfPlaying)
{
    if (skipIfPlaying && isPlayingAnimation(name))
        return true;
    if (!fileData || !fileData->hasAnimationNamed(name))
        return false;
    loadAnimation(name);
    paused = startPaused;
    elapsed = 0;
    currentAnimationLoop = currentAnimation->loop;
    // Comes last because it applies keys at once: a nested animation reads `paused`, and a
    // callback key may start another animation, whose settings must not be overwritten here.
    setCurrentFrameIndex(startFrame);
    return true;
}

void NEAnimNode::stopAnimation()
{
    // With 30 frames the playhead lands on 30, past the last frame 29, so an update after a resume
    // goes straight to `reachEnd`.
    if (currentAnimation)
        setCurrentFrameIndex(currentAnimation->frameCount);
    paused = true;
}

float NEAnimNode::getPlayingTime() const
{
    return currentAnimation && playbackRate > 0 ? static_cast<float>(currentAnimation->frameCount) / playbackRate : 0;
}

float NEAnimNode::getPlayingTime(std::string_view name) const
{
    const NEAnimData* animation = fileData ? fileData->getAnimData(name) : nullptr;
    return animation ? static_cast<float>(animation->frameCount) / static_cast<float>(animation->fps) : 0;
}

void NEAnimNode::setPlayingTime(float seconds)
{
    // 60 frames in 2 seconds give a rate of 30.
    if (seconds > 0 && currentAnimation)
        playbackRate = static_cast<float>(currentAnimation->frameCount) / seconds;
}

void NEAnimNode::loadAnimation(std::string_view name)
{
    NEAnimData* animation = fileData ? fileData->getAnimData(name) : nullptr;
    // Replaying the loaded animation stops here, so a rate set by `setPlayingTime` survives.
    if (!animation || animation == currentAnimation)
        return;
    // The new sheets first, so that one which both animations use is not dropped and read again.
    for (const std::string& file : animation->textureFiles)
        NEAnimManager::sharedManager()->useSpriteframesFromFile(file);
    unloadCurrentAnimation();
    currentAnimation = animation;
    playbackRate = static_cast<float>(animation->fps);
    loadNestedFiles();
}

void NEAnimNode::unloadCurrentAnimation()
{
    if (!currentAnimation)
        return;
    for (const std::string& file : currentAnimation->textureFiles)
        NEAnimManager::sharedManager()->unusedSpriteframesFromFile(file);
    currentAnimation = nullptr;
    updateList.clear();
    ++m_restarts;
}

void NEAnimNode::jumpTo(int frame, bool applySkinKeys)
{
    // With both equal, a trigger key on the start frame does not fire again in the next update.
    position = lastPosition = static_cast<float>(frame);
    updateList.clear();
    const unsigned restarts = ++m_restarts;
    if (!currentAnimation)
        return;

    for (const int id : fileData->getNodeOrder()) {
        const auto found = nodesById.find(id);
        if (found == nodesById.end())
            continue;
        const Part& part = found->second;
        for (const NEAnimData::Track& track : currentAnimation->getTracks(id)) {
            if (!part.isDriven(track.code))
                continue;
            if (track.code != kSkin || applySkinKeys)
                setNodeProperty(NEAnimData::getRefFrame(track.keys.front(), *this), track.code, part.node);
            if (m_restarts != restarts)
                return;
            if (track.keys.size() > 1)
                updateList.push_back({&part, &track});
        }
    }
}

void NEAnimNode::update(float seconds)
{
    paused |= !currentAnimation;
    if (paused)
        return;

    // At a rate of 10, ticks of 0.04 s wait at 0.04 and 0.08, and the third, at 0.12, moves one
    // frame.
    elapsed += seconds;
    if (!smoothPlaying && elapsed <= 1 / playbackRate)
        return;
    elapsed = 0;
    position += smoothPlaying ? seconds * playbackRate : 1;

    if (const auto lastFrame = static_cast<float>(currentAnimation->frameCount - 1); position >= lastFrame) {
        position = lastFrame;
        reachEnd();
    }
    advanceCursors();
    lastPosition = position;
}

void NEAnimNode::reachEnd()
{
    if (currentAnimationLoop) {
        setCurrentFrameIndex(0);
        return;
    }
    // Set before the listener is told, so that an animation it starts from there is not paused
    // again.
    paused = true;
    if (listener)
        listener->animationEnded(this, currentAnimation->name);
    // Also one that the call above has just set.
    listener = nullptr;
}

void NEAnimNode::advanceCursors()
{
    const unsigned restarts = m_restarts;
    bool anyFinished = false;
    for (Cursor& cursor : updateList) {
        const auto& [code, keys] = *cursor.track;
        for (bool more = true; more && cursor.part->isDriven(code);) {
            const NEAnimData::Sample sample = NEAnimData::getFrameData(keys, cursor.key, position, *this);
            const auto frame = static_cast<float>(sample.frame.index);
            // Other keys are applied at every update, a trigger only when passed: going from 4.8
            // to 5.2 fires the one at 5.
            if (sample.frame.changeType != kTrigger || (lastPosition < frame && frame <= position))
                setNodeProperty(sample.frame, code, cursor.part->node);
            // `cursor` refers into the list that was just cleared, so it must not be touched any
            // more.
            if (m_restarts != restarts)
                return;
            cursor.key += sample.moved ? 1 : 0;
            more = sample.more;
            anyFinished |= sample.finished;
        }
    }
    // Erasing waits until the loop is over, as it would invalidate the loop's iterators.
    if (anyFinished)
        std::erase_if(updateList, [](const Cursor& cursor) { return cursor.key + 1 == cursor.track->keys.size(); });
}

} // namespace neanim
