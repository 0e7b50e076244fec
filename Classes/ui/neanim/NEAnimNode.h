#pragma once

#include "engine/scene/Sprite.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/neanim/NEAnimData.h"

#include <bitset>

namespace neanim {

class NEAnimFileData;

/// Shows one ".ani" file and plays its animations. The node itself is empty and has no size: what is seen is the tree
/// of children that it builds from the file, and that shows nothing until an animation is played.
class NEAnimNode : public engine::Sprite {
public:
    static NEAnimNode* create() { return engine::create<NEAnimNode>(); }
    static NEAnimNode* createNodeFromFile(std::string_view file);

    NEAnimNode();
    ~NEAnimNode() override;

    // The file

    void useAnimFile(std::string_view file);
    void changeFile(std::string_view file) { useAnimFile(file); }
    void replaceWithAnimData(NEAnimFileData* data);
    NEAnimFileData* getFileData() const { return fileData; }

    // Playing

    /// False when the file has no such animation.
    bool playAnimation(std::string_view name, int startFrame = 0, bool startPaused = false, bool skipIfPlaying = false);
    void playAnimationCallback(std::string_view name) { playAnimation(name); }

    /// Shows the first keyframes again, without telling the listener of an end.
    void stopAnimation();
    void pauseAnimation(bool pause) { paused = pause; }
    void resumeAnimation() { paused = false; }
    bool isPaused() const { return paused; }

    /// Whether any animation is moving.
    bool isPlayingAnimation() const { return currentAnimation && !paused; }
    /// Whether that animation is the loaded one, moving or not.
    bool isPlayingAnimation(std::string_view name) const { return currentAnimation && currentAnimation->name == name; }

    /// Shows every property at its first key; the next update carries them on to `frame`.
    void setCurrentFrameIndex(int frame) { jumpTo(frame, true); }

    /// When off, the playhead moves in whole frames.
    void setSmoothPlaying(bool smooth) { smoothPlaying = smooth; }
    bool isSmoothPlaying() const { return smoothPlaying; }

    /// `playAnimation` takes this from the file, so set it afterwards.
    void setCurrentAnimationLoop(bool loop) { currentAnimationLoop = loop; }
    bool isCurrentAnimationLoop() const { return currentAnimationLoop; }

    /// In seconds: of the loaded animation at its present rate, or of the named one; 0 when there is none.
    float getPlayingTime() const;
    float getPlayingTime(std::string_view name) const;
    void setPlayingTime(float seconds);

    void loadAnimation(std::string_view name);
    void unloadCurrentAnimation();
    void update(float seconds) override;

    // Listening

    /// The listener is forgotten when an animation ends and when the node leaves the scene.
    void setDelegate(NEAnimCallback* delegate) { listener = delegate; }

    /// Run at callback keys of that name, while there is a listener.
    void setCallback(std::string_view name, const engine::Callback& callback);

    // The children

    engine::Node* getNodeByNodeID(int id) const;
    engine::Node* getNodeByName(std::string_view name) const;
    int getNodeIDByNode(const engine::Node* node) const;

    /// The animation drives `replacement` from now on.
    void replaceNode(std::string_view name, engine::Node* replacement);

    /// Leaves a property of the named node, or `kEveryProperty`, to the caller, and takes it back.
    void releaseControl(std::string_view name, NEPropertyType code) { setReleased(name, code, true); }
    void ownControl(std::string_view name, NEPropertyType code) { setReleased(name, code, false); }
    bool isPropertyInControl(int id, NEPropertyType code) const;

    /// Keys that name image `from` show image `to` on this node.
    void xidChange(int from, int to) { imageRemap[from] = to; }
    int getXidLink(int imageId) const;

    void setNodeProperty(const NEFrame& keyframe, NEPropertyType code, engine::Node* node);

    // Skins

    void useSkin(std::string_view name);
    const std::string& getCurrentSkinName() const { return currentSkinName; }

    /// This node's own copy of a skin's variable, for the caller to change; null when the file lacks either.
    NEFrame* getVariableKeyframe(std::string_view skin, std::string_view variableName);
    void removeVariableKeyframe(std::string_view skin, std::string_view variableName);
    const NEFrame* getVariableKeyframe(int variableId) const;

    /// The variable in the current skin: this node's copy, else the file's, else null.
    const NEFrame* findSkinFrame(int variableId) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// One node of the file's tree.
    struct Part {
        engine::Node* node = nullptr;
        engine::Ref<engine::Node> held; ///< The same, except for the root.
        std::bitset<kPropertyCount> released;
        bool allReleased = false;

        bool isDriven(NEPropertyType code) const { return node && !allReleased && !released[code]; }
    };

    /// A track that still has keys ahead of the playhead.
    struct Cursor {
        const Part* part;
        const NEAnimData::Track* track;
        size_t key = 0;
    };

    void showFile(NEAnimFileData* data);
    void loadFileData();
    void createNodeStructure();
    void destroyNodeStructure();
    void removeNodeRecursively(const engine::Node* node);
    void setReleased(std::string_view name, NEPropertyType code, bool released);
    void loadNestedFiles();

    void jumpTo(int frame, bool applySkinKeys);
    void reachEnd();
    void advanceCursors();

    const std::string* stringOf(const NEFrame& keyframe, size_t which = 0) const;
    void applyImage(const NEFrame& keyframe, engine::Node& node) const;
    void applySound(const NEFrame& keyframe) const;
    void applyCallback(const NEFrame& keyframe);
    void applyToLabel(const NEFrame& keyframe, NEPropertyType code, engine::Node& node) const;
    void applyToNested(const NEFrame& keyframe, NEPropertyType code, engine::Node& node) const;

    bool currentAnimationLoop = false;
    bool paused = true;
    bool smoothPlaying = true;
    float elapsed = 0;
    float lastPosition = 0;
    float position = 0;
    float playbackRate = 0;
    engine::Ref<NEAnimData> currentAnimation;
    std::vector<Cursor> updateList;
    engine::Ref<NEAnimFileData> fileData;
    std::map<int, Part> nodesById;
    std::map<std::string, int, std::less<>> idsByName;
    std::map<int, int> imageRemap;
    engine::Weak<NEAnimCallback> listener;
    std::map<std::string, engine::NodeCallback, std::less<>> callbacks;
    std::map<std::string, std::map<int, NEFrame>, std::less<>> variableOverrides;
    std::string currentSkinName;

    /// Counts the times the update list was thrown away. A key may call out, and a pass that finds this changed stops.
    unsigned m_restarts = 0;
};

} // namespace neanim
