/*
 * Logs each content mistake as an error and adds it to one of two process-wide counters, one for
 * resources and one for bindings. The counts grow until resetCounts, and repeated reports of the
 * same name count again.
 */
#include "engine/base/Diagnostics.h"

#include "engine/base/Log.h"

namespace engine::diagnostics {

namespace {
int badResources = 0;
int failedBindings = 0;
} // namespace

void reportBadResource(std::string_view name, std::string_view reason)
{
    ++badResources;
    log::error("resource \"{}\": {}", name, reason);
}

void reportFailedBinding(std::string_view file, std::string_view name, std::string_view reason)
{
    ++failedBindings;
    log::error("binding \"{}\" of \"{}\": {}", name, file, reason);
}

int badResourceCount() { return badResources; }

int failedBindingCount() { return failedBindings; }

void resetCounts() { badResources = failedBindings = 0; }

} // namespace engine::diagnostics
