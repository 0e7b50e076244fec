#pragma once

/// Whether this build checks every memory access. Such a build runs the game some twenty times slower, so long runs
/// that prove balances rather than memory safety play a shorter stretch in it; the release build plays them in full.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif
