#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays a particle file around its position, from the moment it is in the running scene. Particles move, turn and
/// scale with the node.
///
/// It stores no particles: where each one is follows from its number and the time. So an update costs next to
/// nothing, and only a system that is drawn does any work.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null, and a report, for a file that is absent or unsound.
    static ParticleSystem* create(std::string_view file);

    explicit ParticleSystem(ParticleEffect effect);

    /// How long it emits, counted from its start: a time that has passed stops it at the next update.
    void setDuration(float seconds) { m_effect.duration = seconds; }
    float getDuration() const { return m_effect.duration; }

    /// Whether it leaves its parent once it is finished. It does not unless told to.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    /// Emits no more; the particles that are out live on.
    void stop();

    /// Drops all particles and emits as from the start.
    void restart();

    bool isEmitting() const { return !m_stoppedAt; }

    /// It has stopped, and its last particle is gone.
    bool isFinished() const;

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    ParticleEffect m_effect;
    double m_elapsed = 0;
    std::optional<double> m_stoppedAt;
    uint64_t m_seed = 0;
    bool m_autoRemove = false;
};

} // namespace engine
