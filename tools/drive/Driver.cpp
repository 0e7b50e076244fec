/*
 * Plays a script against a running game session, one line at a time. Each line is cut into words;
 * the first picks a handler from a table and the rest become its arguments. A handler answers an
 * empty Problem when all went well, and the first text that comes back ends the script, reported
 * with its line number. Touch commands look a target up on the screen first and then send touches
 * to the dispatcher, stepping the session in between so that the game sees frames pass. Commands
 * about the save read it from the session as JSON.
 */
#include "tools/drive/Driver.h"

#include "core/bridge/Natives.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Director.h"
#include "tools/drive/FreePlayer.h"
#include "tools/drive/SavePath.h"
#include "tools/drive/Targets.h"

#include <iomanip>
#include <sstream>

using namespace engine;

namespace drive {

namespace {
constexpr int kFinger = 0;
constexpr int kTapFrames = 2;
constexpr int kDragFrames = 20;
// As an upper limit this is the largest size there is, so the check in execute() never finds too
// many arguments.
constexpr size_t kAnyNumber = std::numeric_limits<size_t>::max();

/// Words are apart by blanks, or stand in double quotes. A word that starts with "#" starts a comment.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Blanks are skipped before the peek, so "#" ends the line only where a word would begin:
    // `wait 1 # pause` gives two words, while `tap a#b` keeps a#b whole. A word that must begin
    // with "#" can stand in quotes, because the peek then sees the quote.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

Problem notShown(std::string_view target) { return fmt::format("\"{}\" is not on the screen", target); }
} // namespace

Driver::Driver(desktop::Session& session, std::ostream& out, int64_t seed)
    : m_session(session), m_out(out), m_chance(seed)
{
}

Problem Driver::run(std::istream& script)
{
    std::string line;
    // Blank lines and comments are counted too, so the number in a report is the one an editor
    // shows.
    for (int number = 1; std::getline(script, line); ++number) {
        if (const Problem problem = execute(wordsOf(line)))
            return fmt::format("line {}: {}: {}", number, line, *problem);
    }
    return std::nullopt;
}

Problem Driver::run(std::string_view script)
{
    std::istringstream stream{std::string(script)};
    return run(stream);
}

Problem Driver::execute(Words words)
{
    // The limits count only what follows the command word: "drag" with 2 and 2 takes exactly a
    // start and an end.
    struct Command {
        Problem (Driver::*run)(Words);
        size_t fewestArguments;
        size_t mostArguments;
    };
    static const std::map<std::string, Command> kCommands = {
        {"wait", {&Driver::wait, 1, 1}},
        {"skip", {&Driver::skip, 1, 1}},
        {"tap", {&Driver::tapTarget, 1, 1}},
        {"drag", {&Driver::dragTarget, 2, 2}},
        {"answer", {&Driver::answer, 1, kAnyNumber}},
        {"native", {&Driver::native, 1, kAnyNumber}},
        {"expect", {&Driver::expect, 2, kAnyNumber}},
        {"await", {&Driver::await, 2, kAnyNumber}},
        {"print", {&Driver::print, 1, 2}},
        {"shot", {&Driver::shot, 1, 1}},
        {"monkey", {&Driver::monkey, 1, 1}},
        {"player", {&Driver::player, 1, 3}},
    };
    // Blank lines and lines that hold just a comment end up here and count as done.
    if (words.empty())
        return std::nullopt;
    const auto found = kCommands.find(words.front());
    if (found == kCommands.end())
        return "there is no such command";
    const Words arguments = words.subspan(1);
    // The handlers index their arguments without looking at the size, so they rely on this check.
    // A handler that reads one more argument needs its smallest number raised in the table, or a
    // test of its own as in print() and player().
    if (arguments.size() < found->second.fewestArguments || arguments.size() > found->second.mostArguments)
        return "the number of arguments is wrong";
    return (this->*found->second.run)(arguments);
}

void Driver::changeSave(std::span<const std::string> changes)
{
    const Ref<Dictionary> save = json::parse(m_session.liveSave());
    for (const std::string_view change : changes) {
        // The first "=" divides path from value, so "a.b=1=2" sets a.b to "1=2". Without any "="
        // the whole text is the path and the value is empty. The two minimums keep both positions
        // within the text, as substr throws for a start beyond the end.
        const size_t equals = std::min(change.find('='), change.size());
        setValueAt(*save, change.substr(0, equals), change.substr(std::min(equals + 1, change.size())));
    }
    // The changes are made one after another on a single parsed copy, and the session gets the
    // result once, after the last of them.
    m_session.replaceSave(json::print(save));
}

Problem Driver::checkContent()
{
    if (diagnostics::badResourceCount() == 0 && diagnostics::failedBindingCount() == 0)
        return std::nullopt;
    return fmt::format("{} missing resources and {} failed bindings; the log names them",
                       diagnostics::badResourceCount(), diagnostics::failedBindingCount());
}

// With equal ends drag() sends no moves, so the touch goes down, two frames pass, and it is lifted
// at the same point.
void Driver::tap(Vec2 point) { drag(point, point, kTapFrames); }

void Driver::drag(Vec2 from, Vec2 to, int frames)
{
    touchDispatcher().touchBegan(kFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        m_session.step();
        // Each move covers an equal share of the way, and the last one lands on the end itself:
        // from x 0 to 100 in 4 frames the finger is at 25, 50, 75 and 100. The division is done in
        // floats, since whole numbers would give 0 until the last frame.
        if (from != to)
            touchDispatcher().touchMoved(kFinger,
                                         from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touchDispatcher().touchEnded(kFinger, to);
    // One frame runs after the release, so that the next command finds the game after the touch
    // and not in the middle of it.
    m_session.step();
}

Problem Driver::wait(Words arguments)
{
    m_session.wait(parseDouble(arguments[0]));
    return std::nullopt;
}

Problem Driver::skip(Words arguments)
{
    m_session.skip(parseDouble(arguments[0]));
    return std::nullopt;
}

Problem Driver::tapTarget(Words arguments)
{
    const std::optional<Vec2> point = locate(arguments[0]);
    if (!point)
        return notShown(arguments[0]);
    tap(*point);
    return std::nullopt;
}

Problem Driver::dragTarget(Words arguments)
{
    // The end first: finding it may scroll the map, and the start with it.
    const std::optional<Vec2> to = locate(arguments[1]);
    const std::optional<Vec2> from = locate(arguments[0]);
    // Names the target that was missing: the end if the start was found, otherwise the start, also
    // when both are missing.
    if (!from || !to)
        return notShown(arguments[from ? 1 : 0]);
    drag(*from, *to, kDragFrames);
    return std::nullopt;
}

Problem Driver::answer(Words arguments)
{
    // The first argument is the number of the button and the others, joined by single blanks, are
    // the text for it: `answer 1 two words` hands over "two words". On a refusal the session is
    // asked whether an alert is open, to tell a wrong button from no alert.
    if (!m_session.answerAlert(parseInt(arguments[0]), fmt::format("{}", fmt::join(arguments.subspan(1), " "))))
        return m_session.alert() ? "the alert has no such button" : "no alert is open";
    m_session.step();
    return std::nullopt;
}

Problem Driver::native(Words arguments)
{
    const natives::Native* found = natives::find(arguments[0]);
    if (!found)
        return "there is no such native";
    if (!found->callWithTexts(arguments.subspan(1)))
        return "the arguments do not fit the native";
    m_session.step();
    return std::nullopt;
}

Problem Driver::print(Words arguments)
{
    const Scene* scene = director().getRunningScene();
    if (arguments[0] == "save")
        m_out << describe(valueAt(json::parse(m_session.liveSave()), arguments.size() > 1 ? arguments[1] : "")) << '\n';
    else if (arguments[0] == "tree" && scene)
        printTree(m_out, *scene);
    else if (arguments[0] == "stats")
        printStats();
    else
        return "there is no such thing to print";
    return std::nullopt;
}

void Driver::printStats() const
{
    // The scene is drawn into a list of its own, which serves only to count the draw calls of this
    // moment.
    DrawList list(director().getWindowSize());
    director().draw(list);
    const Scene* scene = director().getRunningScene();
    const auto stats = makeRef<Dictionary>();
    stats->set("frames", director().getFrameCount());
    stats->set("nodes", scene ? countNodes(*scene) : 0);
    stats->set("draw_calls", list.getDrawCallCount());
    stats->set("missing_resources", diagnostics::badResourceCount());
    stats->set("failed_bindings", diagnostics::failedBindingCount());
    m_out << json::print(stats) << '\n';
}

Problem Driver::player(Words arguments)
{
    // `player 3` alone plays three days of 30 minutes with the careful number of spins; the second
    // and third arguments replace these two defaults.
    constexpr double kMinutesADay = 30;
    const int days = parseInt(arguments[0]);
    const double minutes = arguments.size() > 1 ? parseDouble(arguments[1]) : kMinutesADay;
    const int spins = arguments.size() > 2 ? parseInt(arguments[2]) : FreePlayer::kCarefulSpins;
    if (days < 1 || minutes <= 0 || spins < 1)
        return "the days, the minutes and the spins must be more than none";
    return FreePlayer(*this, m_session, m_out, spins).play(days, minutes);
}

Problem Driver::shot(Words arguments)
{
    return saveScreenshot(arguments[0]) ? Problem() : "the picture could not be made";
}

} // namespace drive
