#pragma once

#include "core/bridge/HostValue.h"

#include <array>
#include <span>
#include <vector>

/// Class paths, as JNI looks them up.
namespace hostClass {
constexpr const char* kGameHelper = "com/Lumbrix/apphelper/SNSGameHelper";
constexpr const char* kGameHelperBase = "com/Lumbrix/apphelperbase/SNSGameHelperBase";
constexpr const char* kServerProxyHelper = "com/Lumbrix/apphelperbase/network/ServerProxyHelper";
constexpr const char* kJniHelper = "com/Lumbrix/snsutils/SNSJNIHelper";
} // namespace hostClass

/// The types of a Java method.
struct HostSignature {
    template <class Result, class... Args>
    static HostSignature of()
    {
        return {hostTypeOf<Result>(), {hostTypeOf<Args>()...}};
    }

    /// As JNI writes it: "(Ljava/lang/String;I)V".
    std::string text() const;

    HostType result;
    std::vector<HostType> parameters;
};

/// One method of the host contract. An instance method is called on the object that its class's "getHelper" answers.
class [[gnu::visibility("default")]] HostMethod
{
public:
    enum class Kind { Instance, Static };

    /// The whole contract.
    static const std::vector<const HostMethod*>& all();

    HostMethod(const HostMethod&) = delete;

    /// Null when there is no host.
    HostValue call(std::span<const HostValue> arguments) const;

    const char* const name;
    const char* const className;
    const Kind kind;
    const HostSignature signature;

protected:
    HostMethod(const char* methodName, const char* classPath, Kind methodKind, HostSignature types);
};

template <class Type>
class HostFunction;

/// A host method that is called like a function of that type, from which its JNI signature is derived.
template <class Result, class... Args>
class HostFunction<Result(Args...)> : public HostMethod {
public:
    explicit HostFunction(const char* methodName, const char* classPath = hostClass::kGameHelper,
                          Kind methodKind = Kind::Instance)
        : HostMethod(methodName, classPath, methodKind, HostSignature::of<Result, Args...>())
    {
    }

    Result operator()(Args... arguments) const
    {
        return fromHostValue<Result>(call(std::array<HostValue, sizeof...(Args)>{toHostValue(arguments)...}));
    }
};

/// The game's one road to its host. It has two ends: the JVM, and the desktop host in the same process.
class HostLink {
public:
    /// Every call goes to `link` from now on; null leaves the game without a host.
    static void connect(HostLink* link);

    virtual ~HostLink() = default;

    /// A host that lacks the method, or fails in it, answers null.
    virtual HostValue call(const HostMethod& method, std::span<const HostValue> arguments) = 0;
};

/// Calls a function of that type with arguments that came over the link.
template <class Result, class... Args, class Function>
HostValue applyHostValues(Function& function, std::span<const HostValue> arguments)
{
    return [&]<size_t... Index>(std::index_sequence<Index...>)->HostValue
    {
        if constexpr (std::is_void_v<Result>) {
            function(fromHostValue<Args>(arguments[Index])...);
            return {};
        } else {
            return toHostValue(function(fromHostValue<Args>(arguments[Index])...));
        }
    }
    (std::index_sequence_for<Args...>{});
}
