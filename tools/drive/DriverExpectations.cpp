/*
 * Checks what a script expects of the screen or the save. expect() looks at the state once and
 * answers what it found instead if the expectation does not hold; await() repeats it while time
 * passes in the session. Save values are compared by holds(), as numbers where both sides look
 * like numbers and as plain text otherwise.
 */
#include "engine/base/Text.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SavePath.h"
#include "tools/drive/Targets.h"

using namespace engine;

namespace drive {

namespace {
constexpr double kLongestAwait = 60;
constexpr double kAwaitStep = 0.1;

// Only the characters are looked at, so "-3.5" is a number while "1e5" and "+4" are compared as
// text.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string_view::npos;
}

/// Numbers compare as numbers. Other values are only ever equal or not.
std::optional<bool> holds(std::string_view found, std::string_view comparison, std::string_view wanted)
{
    // Text that differs is unordered, which makes "!=" true and the other five comparisons false.
    // When both are numbers this first result is replaced, so "5" equals "5.0" and "10" is greater
    // than "9".
    std::partial_ordering order =
        found == wanted ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    if (isNumber(found) && isNumber(wanted))
        order = parseDouble(found) <=> parseDouble(wanted);
    // The comparisons with 0 read the ordering, which takes no pointer.
    // NOLINTBEGIN(modernize-use-nullptr)
    const std::map<std::string_view, bool> outcomes = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                       {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    // NOLINTEND(modernize-use-nullptr)
    const auto outcome = outcomes.find(comparison);
    // An unknown comparison gives no value at all, which expectSave() must keep apart from false.
    return outcome == outcomes.end() ? std::nullopt : std::optional(outcome->second);
}

std::string joined(std::span<const std::string> words) { return fmt::format("{}", fmt::join(words, " ")); }
} // namespace

Problem Driver::expect(Words arguments)
{
    const std::string& kind = arguments[0];
    if (kind == "save")
        return expectSave(arguments.subspan(1));

    Node* node = findShown(arguments[1]);
    if (kind == "gone")
        return node ? Problem("it is on the screen") : std::nullopt;
    if (kind != "shown" && kind != "text")
        return "there is no such expectation";
    if (!node)
        return "it is not on the screen";
    if (kind == "shown")
        return std::nullopt;

    const std::vector<std::string> texts = textsOf(*node);
    // One of the texts must equal the joined words as a whole; a part of a text is not enough.
    if (std::ranges::count(texts, joined(arguments.subspan(2))) > 0)
        return std::nullopt;
    return fmt::format("found \"{}\"", fmt::join(texts, "\", \""));
}

Problem Driver::expectSave(Words arguments) const
{
    // The command table asks for two words, and the first is "save" itself, so the three needed
    // here have to be counted again.
    if (arguments.size() < 3)
        return "a path, a comparison and a value are needed";
    const std::string found = describe(valueAt(json::parse(m_session.liveSave()), arguments[0]));
    const std::optional<bool> outcome = holds(found, arguments[1], joined(arguments.subspan(2)));
    if (!outcome)
        return "there is no such comparison";
    return *outcome ? Problem() : "found " + found;
}

Problem Driver::await(Words arguments)
{
    Problem problem = expect(arguments);
    // The first look has been taken without waiting, so an expectation that already holds costs no
    // time. After that there is a look every tenth of a second, about 600 in all, and the last
    // problem is the one reported.
    for (double waited = 0; problem && waited < kLongestAwait; waited += kAwaitStep) {
        m_session.wait(kAwaitStep);
        problem = expect(arguments);
    }
    return problem;
}

} // namespace drive
