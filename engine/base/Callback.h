#pragma once

#include "engine/base/Object.h"

#include <functional>

namespace engine {

/// Something to call later. It keeps its target and arguments alive, so it can always be called; an empty one does
/// nothing. A node stores one in a `NodeCallback`, which ends the cycle that this may close.
///
///     Callback(this, &OrderBoard::deliver, index)
///     Callback(this, [this] { ... })
///     Callback([] { ... })                          // holds nothing but what it captures
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable F>
    requires(!std::derived_from<F, Callback> && !requires { typename F::IsNodeCallback; }) Callback(F function)
        : m_body(makeRef<Body>(nullptr, std::move(function)))
    {
    }

    Callback(const Object* target, std::function<void()> function) : m_body(makeRef<Body>(target, std::move(function)))
    {
    }

    /// An argument that is an object is passed as a `Ref`.
    template <class T, class Method, class... Args>
    requires std::is_member_function_pointer_v<Method> Callback(T* target, Method method, Args... args)
        : Callback(target, [=] { (target->*method)(args...); })
    {
    }

    explicit operator bool() const { return m_body != nullptr; }

    void operator()() const
    {
        // Called through a copy: the function may replace or drop this very callback.
        if (const Ref<Body> body = m_body)
            body->function();
    }

private:
    friend class NodeCallback;

    struct Body : Object {
        Body(const Object* owner, std::function<void()> code) : target(owner), function(std::move(code)) {}

        Ref<const Object> target;
        std::function<void()> function;
    };

    Ref<Body> m_body;
};

/// A function that calls `method` on `target` for as long as the target lives, without holding it. The method may
/// take the `Args` or nothing at all.
template <class... Args, class T, class Method>
auto weakMethod(T* target, Method method)
{
    return [weak = Weak<T>(target), method](Args... args) {
        T* self = weak.get();
        if (!self)
            return;
        const Ref<const Object> held = dynamic_cast<const Object*>(self);
        if constexpr (std::is_invocable_v<Method, T*, Args...>)
            (self->*method)(args...);
        else
            (self->*method)();
    };
}

} // namespace engine
