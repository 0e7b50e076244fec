#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pack {

/// A place in a source file. What a template made also remembers where the template was used.
struct Location {
    std::string file;
    int line = 0;
    std::shared_ptr<const Location> usedFrom;

    /// "file:line"
    std::string text() const;
};

/// A fault in the content. It fails the job that met it and is printed as "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, std::string_view message);
};

template <typename... Args>
[[noreturn]] void fail(const Location& where, fmt::format_string<Args...> message, Args&&... args)
{
    throw SourceError(where, fmt::format(message, std::forward<Args>(args)...));
}

} // namespace pack
