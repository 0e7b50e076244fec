#pragma once

#include "core/bridge/HostLink.h"

#include <functional>
#include <unordered_map>

namespace desktop {

/// The desktop's end of the host link: what answers each method of the contract. One that nothing answers gives null.
class HostMethods : public HostLink {
public:
    /// From now on `function` answers `method`. It takes the method's arguments, texts as `std::string_view`, or none.
    template <class Result, class... Args, class Function>
    void on(const HostFunction<Result(Args...)>& method, Function function)
    {
        m_answers[&method] = [function](std::span<const HostValue> arguments) mutable {
            if constexpr (std::is_invocable_v<Function, Plain<Args>...>)
                return applyHostValues<Answer<Result, Function, Plain<Args>...>, Plain<Args>...>(function, arguments);
            else
                return applyHostValues<Answer<Result, Function>>(function, {});
        };
    }

    template <class Type, class Service, class Method>
    void on(const HostFunction<Type>& method, Service* service, Method member)
    {
        on(method, std::bind_front(member, service));
    }

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override;

    /// Hears every call before it is answered.
    std::function<void(const HostMethod&, std::span<const HostValue>)> onCall;

private:
    template <class T>
    using Plain = std::conditional_t<std::is_same_v<T, NullableText>, std::string_view, T>;

    /// A text may be answered by anything that converts to one, an optional included.
    template <class Result, class Function, class... Args>
    using Answer =
        std::conditional_t<std::is_same_v<Result, std::string>, std::invoke_result_t<Function, Args...>, Result>;

    std::unordered_map<const HostMethod*, std::function<HostValue(std::span<const HostValue>)>> m_answers;
};

} // namespace desktop
