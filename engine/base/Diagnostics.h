#pragma once

#include <string_view>

/// Mistakes in the content. None of them stops the game; each is logged and counted, and fails a scripted run.
namespace engine::diagnostics {

/// A file or frame that was asked for and is absent or unreadable.
void reportBadResource(std::string_view name, std::string_view reason);

/// A member or handler on which a scene file and its owner disagree.
void reportFailedBinding(std::string_view file, std::string_view name, std::string_view reason);

int badResourceCount();
int failedBindingCount();

/// Starts both counts again from 0, as a new run of the game would.
void resetCounts();

} // namespace engine::diagnostics
