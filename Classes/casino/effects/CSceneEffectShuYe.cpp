/*
 * Runs one falling theme at a time with one or two particle emitters. Choosing a theme drops the
 * old emitters and clock, starts the new ones and, for a cycling theme, schedules a one-second
 * tick that switches between flow and rest. The tick count and both emitter references belong to
 * the current theme and are reset together.
 */
#include "casino/effects/CSceneEffectShuYe.h"

#include "core/CGameConfig.h"
#include "ui/GameUtilsUi.h"

#include <utility>

using namespace engine;

namespace {
constexpr float kTickSeconds = 1;
constexpr float kLastFlowSecond = 1;

// An empty second name means that the theme has one emitter. Unlisted numbers fall back to the
// leaves.
std::pair<std::string_view, std::string_view> emittersOf(int type)
{
    switch (type) {
    case kThemePetals: return {"part_huaban1.plist", "part_huaban2.plist"};
    case kThemeSnow: return {"part_xuehua.plist", "part_xuehua2.plist"};
    case kThemeHearts: return {"part_heart.plist", "part_heart2.plist"};
    case kThemeCandyCanes: return {"part_guaigun.plist", {}};
    case kThemeStars: return {"part_xingxing.plist", {}};
    case kThemeFire: return {"part_fire_xl.plist", {}};
    case kThemeIce: return {"part_ice_xl.plist", {}};
    default: return {"part_shuye1.plist", "part_shuye3.plist"};
    }
}
} // namespace

// The scene loads before the emitter fields are initialised, which works because bind touches none
// of them.
CSceneEffectShuYe::CSceneEffectShuYe() : m_root(CGameConfig::createNode("ccb/fly_effect.ccbi", this))
{
    if (m_root)
        addChild(m_root);
}

ParticleSystem* CSceneEffectShuYe::startEmitter(std::string_view file)
{
    if (file.empty())
        return nullptr;
    ParticleSystem* emitter = GameUtils::createParticleWithFile(file);
    if (!emitter)
        return nullptr;
    const Size screen = CGameConfig::gameScreenSize();
    emitter->setPosition(screen.width * 0.5f, screen.height);
    addChild(emitter, 0);
    return emitter;
}

void CSceneEffectShuYe::setParticleImageType(int type)
{
    // A theme that does not cycle must not be stopped and restarted by the clock of the one before it.
    unschedule(&CSceneEffectShuYe::updateTime);
    m_tick = 0;
    // Pointers to the references, so that the loop can empty the fields themselves.
    for (Ref<ParticleSystem>* emitter : {&m_first, &m_second}) {
        if (*emitter) {
            (*emitter)->stop();
            (*emitter)->removeFromParent();
        }
        *emitter = nullptr;
    }
    const auto [first, second] = emittersOf(type);
    m_first = startEmitter(first);
    m_second = startEmitter(second);
    if (!isCycling(type))
        return;
    for (ParticleSystem* emitter : {m_first.get(), m_second.get()})
        if (emitter) {
            // An emitter that removed itself during the rest would be off the layer when tick 14
            // restarts it.
            emitter->setAutoRemoveOnFinish(false);
            emitter->setDuration(ParticleSystem::kEndless);
        }
    schedule(&CSceneEffectShuYe::updateTime, Timing(kTickSeconds));
}

void CSceneEffectShuYe::setParticleImageTypeRandom()
{
    setParticleImageType(CSceneEffectSystem::getInstance()->drawWinterTheme());
}

void CSceneEffectShuYe::updateTime(float /*seconds*/)
{
    ++m_tick;
    // Counted from the start, the flow is cut at second 6 and restarted at 14, then cut again at
    // 20 and restarted at 28.
    if (m_tick == kFlowTicks) {
        for (ParticleSystem* emitter : {m_first.get(), m_second.get()})
            if (emitter)
                emitter->setDuration(kLastFlowSecond);
    } else if (m_tick == kCycleTicks) {
        for (ParticleSystem* emitter : {m_first.get(), m_second.get()})
            if (emitter) {
                emitter->restart();
                // Undoes the one-second limit set at tick 6.
                emitter->setDuration(ParticleSystem::kEndless);
            }
        m_tick = 0;
    }
}
