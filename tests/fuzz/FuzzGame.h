#pragma once

#include "desktop/Session.h"

#include <cstdint>
#include <string_view>

/// The game on the desktop host, without a window and in virtual time, launched once for the fuzzer's process.
/// `onFirstScreen` runs it up to the lobby; otherwise it stays on an empty scene.
desktop::Session& fuzzGame(bool onFirstScreen, const std::function<void(desktop::Session&)>& prepare = {});

inline std::string_view textOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
