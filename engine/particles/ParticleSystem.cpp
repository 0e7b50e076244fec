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
    float share() { return static_cast<float>(scramble(m_state += kStep) >> 40) * 0x1p-24f; }

    // A range of one value, or a single choice, needs no draw but takes its turn, so the draws after it stay.
    float in(ParticleEmitter::Range range)
    {
        if (range.low == range.high) {
            m_state += kStep;
            return range.low + 0.0f; // As `at` gives it, with no negative zero.
        }
        return range.at(share());
    }

    template <class T>
    const T& among(const std::vector<T>& choices)
    {
        if (choices.size() == 1) {
            m_state += kStep;
            return choices.front();
        }
        return choices[static_cast<size_t>(static_cast<double>(share()) * static_cast<double>(choices.size()))];
    }

private:
    static constexpr uint64_t kStep = 0x9e3779b97f4a7c15;

    static uint64_t scramble(uint64_t bits)
    {
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    uint64_t m_state;
};

Vec2 directionOf(float degrees)
{
    // Most particles never turn; the sine of a zero keeps its sign.
    if (degrees == 0)
        return {1, degrees};
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Color mix(Color from, Color to, float share)
{
    const auto channel = [share](float a, float b) { return static_cast<uint8_t>(a + (b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

/// How far a throw of speed one has carried it by `age`.
float flightTimeAt(const ParticleEmitter& emitter, float age)
{
    return emitter.drag > 0 ? -std::expm1(-emitter.drag * age) / emitter.drag : age;
}

Vec2 positionAt(const ParticleEmitter& emitter, Luck& luck, float angle, float age, float flightTime)
{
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

/// What all particles of a system share in one frame.
struct Stage {
    DrawList& list;
    const DrawState& state;
    Rect sight;      ///< The visible box, a little widened so that rounding never hides a particle that shows.
    Vec2 stretch;    ///< How far along x and along y a step of one in the system's space may reach in the window.
    bool shapesMask; ///< Then even a clear particle counts.

    Stage(DrawList& list, const DrawState& state)
        : list(list),
          state(state),
          sight(widened(list.getVisibleBox())),
          stretch{std::hypot(state.toWorld.xAxis.x, state.toWorld.yAxis.x),
                  std::hypot(state.toWorld.xAxis.y, state.toWorld.yAxis.y)},
          shapesMask(list.isShapingMask())
    {
    }

    /// Whether a particle of this reach about this point of the system may touch the visible box.
    bool mayShow(Vec2 centre, float reach) const
    {
        const Vec2 at = state.toWorld.apply(centre);
        const float across = reach * stretch.x;
        const float up = reach * stretch.y;
        return at.x + across > sight.left() && at.x - across < sight.right() && at.y + up > sight.bottom() &&
               at.y - up < sight.top();
    }

private:
    static Rect widened(const Rect& box)
    {
        constexpr float kRoundingMargin = 1;
        return {box.origin - Vec2{kRoundingMargin, kRoundingMargin},
                {box.size.width + 2 * kRoundingMargin, box.size.height + 2 * kRoundingMargin}};
    }
};

/// How far the picture's drawn part reaches from its centre, at a scale of one.
float reachOf(const SpriteFrame& picture)
{
    const Rect& drawn = picture.getTrimmedRect();
    const Vec2 centre = picture.getSize().center();
    const float across = std::max(std::abs(drawn.left() - centre.x), std::abs(drawn.right() - centre.x));
    const float up = std::max(std::abs(drawn.bottom() - centre.y), std::abs(drawn.top() - centre.y));
    return std::sqrt(across * across + up * up);
}

/// From the space of the particle's picture to that of the system; nothing when it lies out of sight. A particle
/// turns and tumbles within its reach, so that much is known before any of it is worked out.
std::optional<Transform> placementAt(const Stage& stage, const ParticleEmitter& emitter, Luck& luck,
                                     const SpriteFrame& picture, float age, float flightTime, float progress)
{
    const float angle = luck.in(emitter.angle);
    const Vec2 position = positionAt(emitter, luck, angle, age, flightTime);

    const Size size = picture.getSize();
    const float birthSize = luck.in(emitter.size);
    const float scale = birthSize * (1 + (luck.in(emitter.growth) - 1) * progress) / std::max(size.width, size.height);
    if (!stage.mayShow(position, std::abs(scale) * reachOf(picture)))
        return std::nullopt;

    const float rotation = luck.in(emitter.rotation) - (emitter.aligned ? angle : 0);
    const Vec2 across = directionOf(-rotation - luck.in(emitter.spin) * age) * scale;
    float width = 1;
    if (const float tumble = luck.in(emitter.tumble); tumble != 0)
        width = std::max(std::abs(std::cos(kFullTurn * (luck.share() + tumble * age))), kThinnestTumble);

    Transform placement{across * width, {-across.y, across.x}};
    placement.origin = position - placement.apply(size.center());
    return placement;
}

float fadeAt(const ParticleEmitter& emitter, float progress)
{
    const float rising = progress < emitter.fadeIn ? progress / emitter.fadeIn : 1;
    const float falling = 1 - progress < emitter.fadeOut ? (1 - progress) / emitter.fadeOut : 1;
    return std::min(rising, falling);
}

void drawParticle(const Stage& stage, const ParticleEmitter& emitter, Luck luck, float age, float flightTime)
{
    const float progress = age / luck.in(emitter.life);
    if (progress >= 1)
        return;
    const SpriteFrame& picture = *luck.among(emitter.pictures);
    const Color color = luck.among(emitter.colors);
    const uint8_t opacity =
        saturate<uint8_t>(stage.state.opacity * luck.in(emitter.opacity) * fadeAt(emitter, progress));
    // The list would drop a clear one, but only after all the work of placing it.
    if (opacity == 0 && !stage.shapesMask)
        return;
    const std::optional<Transform> placement = placementAt(stage, emitter, luck, picture, age, flightTime, progress);
    if (!placement)
        return;

    const Paint paint{
        .texture = picture.getTexture(),
        .color = modulate(emitter.endColor ? mix(color, *emitter.endColor, progress) : color, stage.state.color),
        .opacity = opacity,
        .blend = emitter.additive ? kAdditive : Blend{}};
    const Rect& rect = picture.getTrimmedRect();
    stage.list.addQuad(paint, cornersOf(rect, stage.state.toWorld * *placement),
                       cornersOf(rect, picture.getTransformToTexture()));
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
    const Stage stage(list, state);
    uint64_t seed = m_seed;
    for (const ParticleEmitter& emitter : m_effect.emitters) {
        seed = seed * 0x2545f4914f6cdd1d + 1;
        // The burst counts down from the seed and the stream up, so no two particles share their luck.
        // The burst flies as one, so its flight is worked out once.
        const auto burstAge = static_cast<float>(m_elapsed);
        const float burstFlight =
            emitter.burst > 0 && m_elapsed < emitter.life.high ? flightTimeAt(emitter, burstAge) : 0;
        for (int number = 1; number <= emitter.burst && m_elapsed < emitter.life.high; ++number)
            drawParticle(stage, emitter, Luck(seed - number), burstAge, burstFlight);

        const auto bornBefore = [&](double time) { return saturate<uint64_t>(std::ceil(time * emitter.rate)); };
        const uint64_t end = bornBefore(m_stoppedAt.value_or(m_elapsed));
        for (uint64_t number = bornBefore(m_elapsed - emitter.life.high); number < end; ++number) {
            const double age = std::max(m_elapsed - static_cast<double>(number) / emitter.rate, 0.0);
            const auto particleAge = static_cast<float>(age);
            drawParticle(stage, emitter, Luck(seed + number), particleAge, flightTimeAt(emitter, particleAge));
        }
    }
}

} // namespace engine
