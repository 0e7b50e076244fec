/*
 * Builds an error's whole text when it is constructed: the place and message, then one line for
 * each `usedFrom` link until a null one.
 */
#include "tools/pack/base/SourceError.h"

namespace pack {
namespace {
std::string describe(const Location& where, std::string_view message)
{
    std::string text = fmt::format("{}: {}", where.text(), message);
    for (const Location* use = where.usedFrom.get(); use; use = use->usedFrom.get())
        text += fmt::format("\n    used from {}", use->text());
    return text;
}
} // namespace

// Without a positive line the name stands alone, as when a job's name serves as the place.
std::string Location::text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

SourceError::SourceError(const Location& where, std::string_view message) : runtime_error(describe(where, message)) {}

} // namespace pack
