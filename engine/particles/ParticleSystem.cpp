#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr ParticleEmitter::Range kSwaysPerSecond{0.25f, 0.5f};
constexpr float kThinnestTumble = 0.12f;

/// One particle's luck: the same seed gives the same draws in every frame. The generator is SplitMix64.
class Luck {
public:
    explicit Luck(uint64_t seed) : m_state(scramble(seed)) {}

    /// From 0 up to, but not including, 1.
    float share() { return static_cast<float>(scramble(m_state += 0x9e3779b97f4a7c15) >> 40) * 0x1p-24f; }
    float in(ParticleEmitter::Range range) { return range.at(share()); }

    template <class T>
    const T& among(const std::vector<T>& choices)
    {
        return choices[static_cast<size_t>(static_cast<double>(share()) * static_cast<double>(choices.size()))];
    }

private:
    static uint64_t scramble(uint64_t bits)
    {
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    uint64_t m_state;
};

Vec2 directionOf(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

Color mix(Color from, Color to, float share)
{
    const auto channel = [share](float a, float b) { return static_cast<uint8_t>(a + (b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Vec2 positionAt(const ParticleEmitter& emitter, Luck& luck, float angle, float age)
{
    const float flightTime = emitter.drag > 0 ? -std::expm1(-emitter.drag * age) / emitter.drag : age;
    const float headStart = luck.in(emitter.radius);
    const float flown = headStart + luck.in(emitter.speed) * flightTime;
    const Vec2 birthplace{luck.in(emitter.x), luck.in(emitter.y)};
    Vec2 position = birthplace + directionOf(angle) * flown + emitter.gravity * (age * age / 2);
    if (const float sway = luck.in(emitter.sway); sway != 0) {
        const float phase = luck.share();
        position.x += sway * std::sin(kFullTurn * (phase + luck.in(kSwaysPerSecond)*age));
    }
    return position;
}

/// From the space of the particle's picture to that of the system.
Transform placementAt(const ParticleEmitter& emitter, Luck& luck, Size picture, float age, float progress)
{
    const float angle = luck.in(emitter.angle);
    const Vec2 position = positionAt(emitter, luck, angle, age);

    const float size = luck.in(emitter.size);
    const float scale = size * (1 + (luck.in(emitter.growth) - 1) * progress) / std::max(picture.width, picture.height);
    const float rotation = luck.in(emitter.rotation) - (emitter.aligned ? angle : 0);
    const Vec2 across = directionOf(-rotation - luck.in(emitter.spin) * age) * scale;
    float width = 1;
    if (const float tumble = luck.in(emitter.tumble); tumble != 0)
        width = std::max(std::abs(std::cos(kFullTurn * (luck.share() + tumble * age))), kThinnestTumble);

    Transform placement{across * width, {-across.y, across.x}};
    placement.origin = position - placement.apply(picture.center());
    return placement;
}

float fadeAt(const ParticleEmitter& emitter, float progress)
{
    const float rising = progress < emitter.fadeIn ? progress / emitter.fadeIn : 1;
    const float falling = 1 - progress < emitter.fadeOut ? (1 - progress) / emitter.fadeOut : 1;
    return std::min(rising, falling);
}

void drawParticle(DrawList& list, const DrawState& state, const ParticleEmitter& emitter, Luck luck, float age)
{
    const float progress = age / luck.in(emitter.life);
    if (progress >= 1)
        return;
    const SpriteFrame& picture = *luck.among(emitter.pictures);
    const Color color = luck.among(emitter.colors);
    const Paint paint{.texture = picture.getTexture(),
                      .color = modulate(mix(color, emitter.endColor.value_or(color), progress), state.color),
                      .opacity =
                          saturate<uint8_t>(state.opacity * luck.in(emitter.opacity) * fadeAt(emitter, progress)),
                      .blend = emitter.additive ? kAdditive : Blend{}};
    const Transform toWorld = state.toWorld * placementAt(emitter, luck, picture.getSize(), age, progress);
    const Rect& rect = picture.getTrimmedRect();
    list.addQuad(paint, cornersOf(rect, toWorld), cornersOf(rect, picture.getTransformToTexture()));
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    std::optional<ParticleEffect> effect = ParticleEffect::read(file);
    return effect ? engine::create<ParticleSystem>(std::move(*effect)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleEffect effect) : m_effect(std::move(effect))
{
    restart();
    scheduleUpdate();
}

void ParticleSystem::stop()
{
    if (isEmitting())
        m_stoppedAt = m_elapsed;
}

void ParticleSystem::restart()
{
    m_elapsed = 0;
    m_stoppedAt.reset();
    m_seed = static_cast<uint64_t>(Random::effects().next());
}

bool ParticleSystem::isFinished() const
{
    return m_stoppedAt && std::ranges::all_of(m_effect.emitters, [this](const ParticleEmitter& emitter) {
               return m_elapsed >= (emitter.rate > 0 ? *m_stoppedAt : 0) + emitter.life.high;
           });
}

void ParticleSystem::update(float seconds)
{
    const double before = std::exchange(m_elapsed, m_elapsed + seconds);
    if (isEmitting() && m_effect.duration >= 0 && m_elapsed >= m_effect.duration)
        m_stoppedAt = std::max<double>(before, m_effect.duration);
    if (m_autoRemove && isFinished())
        removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const DrawState& state)
{
    uint64_t seed = m_seed;
    for (const ParticleEmitter& emitter : m_effect.emitters) {
        seed = seed * 0x2545f4914f6cdd1d + 1;
        // The burst counts down from the seed and the stream up, so no two particles share their luck.
        for (int number = 1; number <= emitter.burst && m_elapsed < emitter.life.high; ++number)
            drawParticle(list, state, emitter, Luck(seed - number), static_cast<float>(m_elapsed));

        const auto bornBefore = [&](double time) { return saturate<uint64_t>(std::ceil(time * emitter.rate)); };
        const uint64_t end = bornBefore(m_stoppedAt.value_or(m_elapsed));
        for (uint64_t number = bornBefore(m_elapsed - emitter.life.high); number < end; ++number) {
            const double age = std::max(m_elapsed - static_cast<double>(number) / emitter.rate, 0.0);
            drawParticle(list, state, emitter, Luck(seed + number), static_cast<float>(age));
        }
    }
}

} // namespace engine
