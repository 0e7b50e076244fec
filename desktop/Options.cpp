/*
 * Turns the command line into Options and finds the default folders for the profile and the
 * resources. A size or time is checked while the command line is parsed, and a bad one throws
 * CLI::ValidationError with the flag and the accepted form. Both folder searches give an empty
 * path when they find nothing, so a caller must test for that.
 */
#include "desktop/Options.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace desktop {

namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

engine::Size parseSize(const std::string& text)
{
    // Without an 'x', find gives npos, and npos + 1 wraps to 0. "640" is then read as both sides,
    // and the comparison with "640x640" refuses it.
    const size_t cross = text.find('x');
    const int width = engine::parseInt(text);
    const int height = engine::parseInt(text.substr(cross + 1));
    // Writing the numbers back refuses texts that merely begin like a size, such as "800x640px" or
    // "0800x640".
    if (text != fmt::format("{}x{}", width, height) || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide)
        throw CLI::ValidationError(
            "--size", fmt::format("write it as 1136x640, with sides from {} to {}", kSmallestSide, kLargestSide));
    return {static_cast<float>(width), static_cast<float>(height)};
}

int64_t parseTime(const std::string& text)
{
    const std::optional<int64_t> seconds = engine::clock::parseLocalTime(text);
    // The host contract carries the time in 32 bits.
    if (!seconds || *seconds < 0 || *seconds > std::numeric_limits<int32_t>::max())
        throw CLI::ValidationError("--now", "write it as \"2027-03-10 12:00:00\", between 1970 and 2037");
    return *seconds;
}

fs::path folderFromEnvironment(const char* variable)
{
    // A relative path counts as unset, just like a missing variable.
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

} // namespace

void Options::addTo(CLI::App& commandLine)
{
    // The callbacks capture `this` and run during parsing, so these Options must stay in place
    // until then.
    const auto add = [&](const char* name, const char* form, const char* help, auto take) {
        return commandLine.add_option_function<std::string>(name, take, help)->type_name(form);
    };
    commandLine.set_help_flag("-h,--help", "Print this help and exit");
    add("--home", "DIR", "The folder of the player's profile", [this](auto& text) { home = text; });
    add("--size", "WxH", "The size of the frame in pixels", [this](auto& text) {
        size = parseSize(text);
    })->default_str(fmt::format("{}x{}", size.width, size.height));
    commandLine.add_option("--seed", seed, "Fix every random draw")->type_name("N");
    add("--now", "TIME", "Start the clock at this local time: \"YYYY-MM-DD hh:mm:ss\"",
        [this](auto& text) { now = parseTime(text); });
    add("--resources", "DIR", "The folder of the packed resources, if not the program's own",
        [this](auto& text) { resources = text; });
    commandLine.set_version_flag("--version", "Plowreel " PLOWREEL_VERSION, "Print the version and exit");
}

fs::path defaultHome()
{
    if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / "plowreel";
    fs::path user = folderFromEnvironment("HOME");
    // Without HOME the path would lead into whatever folder the game was started from.
    if (const passwd* account = user.empty() ? getpwuid(getuid()) : nullptr; account && account->pw_dir)
        user = account->pw_dir;
    return user.empty() ? fs::path() : user / ".local/share/plowreel";
}

fs::path findResources()
{
    std::error_code error;
    const fs::path programs = fs::canonical("/proc/self/exe", error).parent_path();
    // If the installed path is absolute, the / operator drops `programs` and uses that path alone.
    for (const char* place : {"resources", "../resources", PLOWREEL_INSTALLED_RESOURCES}) {
        // The "data" folder decides. From /opt/bin, the second place comes back as /opt/resources.
        if (fs::is_directory(programs / place / "data", error))
            return (programs / place).lexically_normal();
    }
    return {};
}

} // namespace desktop
