/*
 * Turns each effect into a property list with its duration, its emitters and the sheets its
 * pictures lie on. For each emitter, check first tests the rules that join several attributes;
 * describeValue then writes the attributes one at a time, in a form chosen by the name lists at
 * the top. Sheets gather in m_sheets as pictures are looked up, so one EffectWriter serves one
 * effect.
 */
#include "tools/pack/particles/ParticleCompiler.h"

#include "tools/pack/art/Pictures.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

#include <set>

namespace pack {
namespace {
constexpr double kMostParticles = 4000;
constexpr double kEndless = -1;

// A new attribute with one of these forms belongs in the matching list; describeValue fails on a
// name it does not know.
constexpr std::string_view kRanges[] = {"life", "x",      "y",        "angle", "radius", "speed",  "sway",
                                        "size", "growth", "rotation", "spin",  "tumble", "opacity"};
constexpr std::string_view kAmounts[] = {"burst", "rate", "drag", "fade-in", "fade-out"};
constexpr std::string_view kForces[] = {"gravity", "wind"};
constexpr std::string_view kFlags[] = {"additive", "aligned"};

bool isAmong(std::span<const std::string_view> names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

std::string real(double number) { return fmt::format("<real>{}</real>", formatNumber(number)); }
std::string text(std::string_view words) { return fmt::format("<string>{}</string>", escapeXml(words)); }
// The items are markup already and are not escaped here, unlike the words given to text.
std::string array(std::string_view items) { return fmt::format("<array>{}</array>", items); }

std::pair<double, double> rangeOf(const Element& emitter, std::string_view name)
{
    const std::vector<double> ends = emitter.numbers(name);
    if (ends.empty() || ends.size() > 2 || ends.front() > ends.back())
        fail(emitter.where, "{} takes a number, or the lowest and the highest", name);
    // A single 5 gives 5 and 5, so callers get two ends in either case.
    return {ends.front(), ends.back()};
}

std::string describeColour(const std::string& word, const Location& where)
{
    const auto colour = Colour::parse(word);
    if (!colour)
        fail(where, "\"{}\" is not a colour", word);
    // Packs the channels into one number: red 255, green 128 and blue 0 give 16711680 + 32768 =
    // 16744448.
    return fmt::format("<integer>{}</integer>", colour->red << 16 | colour->green << 8 | colour->blue);
}

class EffectWriter {
public:
    explicit EffectWriter(Job& job) : m_job(job) {}

    std::string describe(const Element& effect)
    {
        effect.allowOnly({"name", "duration"});
        // Without a duration it is 0, and check then counts the burst alone.
        const double duration = effect.get("duration", "") == "endless" ? kEndless : effect.number("duration", 0);
        if (effect.children.empty())
            fail(effect.where, "an effect needs an <emitter>");
        std::string emitters;
        for (const Element& emitter : effect.children) {
            check(emitter, duration);
            emitters += "<dict>\n";
            for (const auto& [name, value] : emitter.attributes)
                emitters += fmt::format("  <key>{}</key>{}\n", name, describeValue(emitter, name));
            emitters += "</dict>";
        }
        // Waits until all emitters are described, as that fills m_sheets. The set drops repeats
        // and sorts, so the order in which pictures are named does not show.
        std::string sheets;
        for (const std::string& sheet : m_sheets)
            sheets += text(sheet);
        return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                           "<key>duration</key>{}\n<key>sheets</key>{}\n<key>emitters</key>{}\n</dict>\n</plist>\n",
                           real(duration), array(sheets), array(emitters));
    }

private:
    static void check(const Element& emitter, double duration)
    {
        if (emitter.name != "emitter")
            fail(emitter.where, "<{}> is neither a template nor an <emitter>", emitter.name);
        const auto [shortestLife, longestLife] = rangeOf(emitter, "life");
        if (split(emitter.get("pictures")).empty() || shortestLife <= 0 || rangeOf(emitter, "size").first <= 0)
            fail(emitter.where, "particles need a picture, and a life and a size above 0");
        // The most that can live at once: the burst, and what the rate emits within the longest
        // life. A burst of 100 and a rate of 50 with lives of up to 4 make 300. An endless effect
        // has -1 here, not 0, so its rate counts too.
        const double most = emitter.integer("burst", 0) + (duration == 0 ? 0 : emitter.number("rate", 0) * longestLife);
        if (most == 0)
            fail(emitter.where, "nothing is emitted: give a burst, or a rate and the effect's duration");
        if (most > kMostParticles)
            fail(emitter.where, "{} particles at once are more than {}", formatNumber(most), kMostParticles);
    }

    std::string describeValue(const Element& emitter, const std::string& name)
    {
        if (isAmong(kRanges, name)) {
            const auto [low, high] = rangeOf(emitter, name);
            return array(real(low) + real(high));
        }
        // Tested ahead of the return that amounts and forces share, so gravity and wind may be
        // negative.
        if (isAmong(kAmounts, name) && emitter.number(name) < 0)
            fail(emitter.where, "{} cannot be below 0", name);
        if (isAmong(kAmounts, name) || isAmong(kForces, name))
            return real(emitter.number(name));
        if (isAmong(kFlags, name))
            return emitter.flag(name) ? "<true/>" : "<false/>";
        if (name == "end-colour")
            return describeColour(emitter.get(name), emitter.where);
        if (name != "colours" && name != "pictures")
            fail(emitter.where, "<emitter> has no attribute {}", name);

        std::string items;
        for (const std::string& word : split(emitter.get(name)))
            items += name == "colours" ? describeColour(word, emitter.where) : describePicture(word, emitter.where);
        return array(items);
    }

    std::string describePicture(const std::string& name, const Location& where)
    {
        // A picture without a sheet is still named in its emitter but adds nothing to the list of
        // sheets.
        if (const PictureInfo& picture = requirePicture(m_job, name, where); !picture.sheet.empty())
            m_sheets.insert(picture.sheet);
        return text(name);
    }

    Job& m_job;
    std::set<std::string> m_sheets;
};

void compileEffect(const Element& effect, Job& job)
{
    // The text is complete before job.write is called, so an effect that fails a check writes no
    // file.
    job.write("particle/" + effect.get("name"), EffectWriter(job).describe(effect));
}
} // namespace

void addParticleJobs(Packer& packer) { packer.addForEach("particles", "effect", compileEffect); }

} // namespace pack
