#include "desktop/Host.h"

#include "engine/base/Scheduler.h"

#include <random>

namespace desktop {

namespace {
int64_t unpredictableSeed()
{
    std::random_device device;
    return std::uniform_int_distribution<int64_t>()(device);
}
} // namespace

Host::Host(Options runOptions)
    : options(std::move(runOptions)),
      folders(options.home, options.resources),
      random(options.seed ? *options.seed : unpredictableSeed())
{
}

void Host::later(std::function<void()> work) { engine::scheduler().post(std::move(work)); }

std::string Host::createUuid()
{
    // Where no seed asks for a repeatable run, the id must be unique among all players.
    std::random_device device;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[options.seed ? random.between(0, 15) : device() % 16];
    }
    return uuid;
}

} // namespace desktop
