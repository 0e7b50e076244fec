/*
 * Builds a particle effect from a property list, or gives nothing if the file cannot be read or
 * parsed or fails the checks. read() takes the keys from a cache, adds the sprite sheets and then
 * parses the emitters, in that order, because emitters look up their pictures by name. Numbers are
 * limited as they are read; isSound() judges the finished emitters, and a single bad one rejects
 * the whole effect.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/base/Array.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/Files.h"
#include "engine/resources/PropertyList.h"

namespace engine {

namespace {

constexpr float kMostParticles = 4000;
constexpr double kLargestNumber = 1e5;

float numberOf(const Value& value)
{
    const double number = value.asDouble();
    // Not-a-number is caught first because clamp would let it through. Infinity becomes 100000.
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargestNumber, kLargestNumber));
}

ParticleEmitter::Range rangeOf(const Value& value, float fallback = 0)
{
    // [2, 5] gives low 2 and high 5. A lone number is not an array, so it gives the fallback at
    // both ends.
    const Array* ends = value.asArray();
    if (!ends)
        return {fallback, fallback};
    return {numberOf(ends->get(0)), numberOf(ends->get(1))};
}

Color colorOf(const Value& value) { return Color::hex(static_cast<uint32_t>(value.asInt())); }

// The span points into the array, which must outlive it; here the dictionary being read keeps it
// alive. Anything but an array gives no items.
std::span<const Value> itemsOf(const Value& value)
{
    const Array* array = value.asArray();
    return array ? std::span<const Value>(array->begin(), array->end()) : std::span<const Value>();
}

ParticleEmitter parseEmitter(const Dictionary& keys)
{
    // Missing keys read as 0 or false, except life, growth and opacity, which become 1 at both
    // ends. Gravity is negated: a gravity of 300 with a wind of 20 gives {20, -300}.
    ParticleEmitter emitter{.additive = keys.get("additive").asBool(),
                            .burst = keys.get("burst").asInt(),
                            .rate = numberOf(keys.get("rate")),
                            .life = rangeOf(keys.get("life"), 1),
                            .x = rangeOf(keys.get("x")),
                            .y = rangeOf(keys.get("y")),
                            .angle = rangeOf(keys.get("angle")),
                            .radius = rangeOf(keys.get("radius")),
                            .speed = rangeOf(keys.get("speed")),
                            .drag = numberOf(keys.get("drag")),
                            .gravity = {numberOf(keys.get("wind")), -numberOf(keys.get("gravity"))},
                            .sway = rangeOf(keys.get("sway")),
                            .size = rangeOf(keys.get("size")),
                            .growth = rangeOf(keys.get("growth"), 1),
                            .rotation = rangeOf(keys.get("rotation")),
                            .spin = rangeOf(keys.get("spin")),
                            .tumble = rangeOf(keys.get("tumble")),
                            .aligned = keys.get("aligned").asBool(),
                            .opacity = rangeOf(keys.get("opacity"), 1),
                            .fadeIn = numberOf(keys.get("fade-in")),
                            .fadeOut = numberOf(keys.get("fade-out"))};
    // A null picture still takes its place in the list, which makes isSound() refuse the emitter.
    for (const Value& name : itemsOf(keys.get("pictures")))
        emitter.pictures.emplace_back(spriteFrames().getPicture(name.asString()));
    for (const Value& color : itemsOf(keys.get("colours")))
        emitter.colors.push_back(colorOf(color));
    // Leaves every parsed emitter with at least one colour.
    if (emitter.colors.empty())
        emitter.colors.push_back(kWhite);
    // Asks for the key itself, as the value alone could not tell a missing colour from one that is
    // 0.
    if (keys.has("end-colour"))
        emitter.endColor = colorOf(keys.get("end-colour"));
    return emitter;
}

bool isSound(const ParticleEmitter& emitter)
{
    const auto isDrawable = [](const SpriteFrame* frame) { return frame && !Rect{{}, frame->getSize()}.isEmpty(); };
    // The test for emptiness is needed because all_of is true of an empty list. The last condition
    // bounds the particles alive at once: a burst of 100 and a rate of 50 with lives up to 4 make
    // 300, which passes; a burst of 1 and a rate of 1000 make 4001, which does not.
    return !emitter.pictures.empty() && std::ranges::all_of(emitter.pictures, isDrawable) && emitter.life.low > 0 &&
           emitter.life.high >= emitter.life.low && emitter.burst >= 0 && emitter.rate >= 0 && emitter.drag >= 0 &&
           static_cast<float>(emitter.burst) + emitter.rate * emitter.life.high <= kMostParticles;
}

/// An effect file's keys, with the text they were read from.
struct ParsedFile {
    std::string text;
    Ref<Dictionary> keys;
};

/// Effects are thrown again and again, a spin's sparks on every spin: a file whose text is as before is not parsed
/// again.
Ref<Dictionary> keysOf(std::string_view file)
{
    auto& parsed = immortal<TextMap<ParsedFile>>();

    // Read on every call, so that a changed file is noticed; only the parsing is saved.
    std::optional<std::string> text = files().read(file);
    if (!text)
        return nullptr;
    if (const auto known = parsed.find(file); known != parsed.end() && known->second.text == *text)
        return known->second.keys;
    Ref<Dictionary> keys = parsePropertyList(*text, file);
    // A failed parse is not remembered and is tried again next time. Later calls share this same
    // dictionary, so callers must only read it.
    if (keys)
        parsed.insert_or_assign(std::string(file), ParsedFile{std::move(*text), keys});
    return keys;
}

} // namespace

std::optional<ParticleEffect> ParticleEffect::read(std::string_view file)
{
    const Ref<Dictionary> root = keysOf(file);
    if (!root)
        return std::nullopt;
    for (const Value& sheet : itemsOf(root->get("sheets")))
        spriteFrames().addSheet(sheet.asString());

    ParticleEffect effect{.duration = numberOf(root->get("duration"))};
    // An item that is no dictionary becomes a default emitter instead of being skipped, so
    // isSound() judges it too.
    for (const Value& keys : itemsOf(root->get("emitters")))
        effect.emitters.push_back(keys.asDictionary() ? parseEmitter(*keys.asDictionary()) : ParticleEmitter{});
    if (effect.emitters.empty() || !std::ranges::all_of(effect.emitters, isSound)) {
        diagnostics::reportBadResource(file, "it is no sound particle effect");
        return std::nullopt;
    }
    return effect;
}

} // namespace engine
