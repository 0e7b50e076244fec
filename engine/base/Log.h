#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log, on standard error. Any thread may write to it.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);

/// Lines below this level are not printed. It starts at `Info`.
void setLevel(Level lowest);

/// Also hands every line, whatever its level, to `listener`; null ends that.
void setListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
