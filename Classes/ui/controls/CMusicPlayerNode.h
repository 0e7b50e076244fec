#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

/// One entry of a playlist: the music file and the name shown for it.
struct CMusicInfo {
    std::string file;
    std::string name;
};

/// A small playlist over the game's music player: previous and next, the current track's name and a sound wave that
/// moves while it plays.
class CMusicPlayerNode : public engine::Node, public engine::SceneOwner {
public:
    enum State { kIdle = 0, kPlaying = 1, kPaused = 2 };

    static constexpr int kPlayDelayUpdates = 180;

    static CMusicPlayerNode* createLayer() { return engine::create<CMusicPlayerNode>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CMusicPlayerNode();

    void addMusicFile(std::string_view file, std::string_view name);
    void readyPlay();
    void playMmsicWithIndex(int index);

    /// From a button (`sender` set) they answer only while the widget controls the player. Nothing without music or
    /// without entries.
    void onMusicPre(engine::Node* sender);
    void onMusicNext(engine::Node* sender);

    void play();
    void pause();
    void stop();

    /// A playing widget pauses so many updates later.
    void resetPlayDelayTime() { m_delay = kPlayDelayUpdates; }
    void cancelPlayDelayTime() { m_delay = 0; }
    void setControlMusicPlayer(bool control) { m_controlMusicPlayer = control; }

    int getCurrentIndex() const { return m_index; }
    int getState() const { return m_state; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    void bind(engine::SceneBindings& scene) override;
    bool canStep(const engine::Node* sender) const;

    std::vector<CMusicInfo> m_playlist;
    engine::Ref<engine::ScrollView> m_nameScrollView;
    engine::Ref<engine::Label> m_labelMusicName;
    engine::Ref<engine::Sprite> m_spriteWave;
    engine::Ref<engine::MenuItem> m_btnMusicPre;
    engine::Ref<engine::MenuItem> m_btnMusicNext;
    int m_index = -1;
    int m_count = 0;
    bool m_controlMusicPlayer = true;
    engine::Ref<engine::Action> m_waveAction;
    int m_delay = 0;
    int m_state = kIdle;
};
