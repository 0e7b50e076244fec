#pragma once

#include "casino/effects/CSceneEffectSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFile.h"

/// What falls over the reels of a slot screen: leaves, petals, snow, hearts, candy canes, stars, fire or ice. Most
/// themes flow for about six seconds and rest for about eight.
class CSceneEffectShuYe : public engine::Layer, public engine::SceneOwner {
public:
    static constexpr int kFlowTicks = 6;
    static constexpr int kCycleTicks = 14;

    static CSceneEffectShuYe* createLayer() { return engine::create<CSceneEffectShuYe>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CSceneEffectShuYe();

    /// Replaces the falling theme at once and starts its cycle from the beginning.
    void setParticleImageType(int type);

    /// A winter theme other than the last one drawn.
    void setParticleImageTypeRandom();

    void updateTime(float seconds);

    static bool isCycling(int type) { return type != kThemeSnow && type != kThemeHearts; }

    engine::ParticleSystem* getEmitter(int index) const { return index == 0 ? m_first : m_second; }
    int getTick() const { return m_tick; }

private:
    void bind(engine::SceneBindings& /*scene*/) override {}
    engine::ParticleSystem* startEmitter(std::string_view file);

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::ParticleSystem> m_first;
    engine::Ref<engine::ParticleSystem> m_second;
    int m_tick = 0;
};
