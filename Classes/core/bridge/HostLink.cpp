/*
 * Keeps the list of declared host methods and sends each call to the connected link. A
 * `HostMethod` enters the list as it is constructed, and nothing takes it out again, so it must
 * outlive every use of `all()`.
 */
#include "core/bridge/HostLink.h"

#include "engine/base/Immortal.h"

namespace {

HostLink* connectedLink = nullptr;

std::vector<const HostMethod*>& declaredMethods() { return engine::immortal<std::vector<const HostMethod*>>(); }

std::string_view codeOf(HostType type)
{
    // Indexed by `HostType`, so the order must match that enum.
    constexpr std::string_view kCodes[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B"};
    return kCodes[static_cast<int>(type)];
}

} // namespace

std::string HostSignature::text() const
{
    std::string codes;
    for (const HostType parameter : parameters)
        codes += codeOf(parameter);
    // A function of type `bool(NullableText)` gives "(Ljava/lang/String;)Z".
    return fmt::format("({}){}", codes, codeOf(result));
}

const std::vector<const HostMethod*>& HostMethod::all() { return declaredMethods(); }

HostMethod::HostMethod(const char* methodName, const char* classPath, Kind methodKind, HostSignature types)
    : name(methodName), className(classPath), kind(methodKind), signature(std::move(types))
{
    declaredMethods().push_back(this);
}

HostValue HostMethod::call(std::span<const HostValue> arguments) const
{
    // Without a host, a `HostFunction` turns this null into its result type's empty value, such as
    // 0 or false.
    return connectedLink ? connectedLink->call(*this, arguments) : HostValue();
}

void HostLink::connect(HostLink* link) { connectedLink = link; }
