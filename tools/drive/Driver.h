#pragma once

#include "desktop/Session.h"
#include "engine/base/Random.h"

#include <iosfwd>
#include <span>

namespace drive {

/// What went wrong; nothing when all is well.
using Problem = std::optional<std::string>;

/// Plays the game from a script, with real touches and in virtual time. The commands are in docs/driver.md.
class Driver {
public:
    /// `seed` is the monkey's.
    Driver(desktop::Session& session, std::ostream& out, int64_t seed = 0);

    /// Stops at the first command that fails, and answers its line with what was found.
    Problem run(std::istream& script);
    Problem run(std::string_view script);

    /// Delivers the game's own save with these changes, each "PATH=VALUE".
    void changeSave(std::span<const std::string> changes);

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);

    /// Whether a resource has been missing or a binding has failed.
    static Problem checkContent();

private:
    using Words = std::span<const std::string>;

    Problem execute(Words words);

    Problem wait(Words arguments);
    Problem skip(Words arguments);
    Problem tapTarget(Words arguments);
    Problem dragTarget(Words arguments);
    Problem answer(Words arguments);
    Problem native(Words arguments);
    Problem expect(Words arguments);
    Problem await(Words arguments);
    Problem print(Words arguments);
    Problem shot(Words arguments);
    Problem monkey(Words arguments);
    Problem player(Words arguments);

    Problem expectSave(Words arguments) const;
    void printStats() const;
    void actAtRandom();

    desktop::Session& m_session;
    std::ostream& m_out;
    engine::Random m_chance;
};

} // namespace drive
