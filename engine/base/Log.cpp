#include "engine/base/Log.h"

#include "engine/base/Immortal.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine::log {

namespace {
struct Output {
    Output() { logger.set_pattern("%^%l%$: %v"); }

    std::mutex mutex;
    spdlog::logger logger{"plowreel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

spdlog::level::level_enum toSpdlog(Level level)
{
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<size_t>(level)];
}
} // namespace

void write(Level level, std::string_view message)
{
    Output& output = immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(toSpdlog(level), message);
    if (output.listener)
        output.listener(level, message);
}

void setLevel(Level lowest) { immortal<Output>().logger.set_level(toSpdlog(lowest)); }

void setListener(std::function<void(Level, std::string_view)> listener)
{
    Output& output = immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    output.listener = std::move(listener);
}

} // namespace engine::log
