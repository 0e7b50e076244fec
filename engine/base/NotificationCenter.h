#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Text.h"
#include "engine/base/Value.h"

#include <memory>

namespace engine {

/// Messages by name. Posting is synchronous and re-entrant, and observers may come and go during a post. An observer
/// that is an `Object` is forgotten when it is destroyed; any other must remove itself or live for ever.
class NotificationCenter {
public:
    using Handler = std::function<void(const Value& object)>;

    /// `handler` is a method of the target or a function; either takes the posted `const Value&` or nothing. A target
    /// observes a name once, however often it asks.
    template <class T, class F>
    void addObserver(T* target, std::string_view name, F handler)
    {
        const Object* object = nullptr;
        if constexpr (std::derived_from<T, Object>)
            object = target;
        add(target, object, name, [target, handler]([[maybe_unused]] const Value& posted) {
            if constexpr (std::is_invocable_v<F, T*, const Value&>)
                std::invoke(handler, target, posted);
            else if constexpr (std::is_member_function_pointer_v<F>)
                std::invoke(handler, target);
            else if constexpr (std::is_invocable_v<F, const Value&>)
                handler(posted);
            else
                handler();
        });
    }

    void removeObserver(const void* target, std::string_view name);
    void removeAllObservers(const void* target);

    void post(std::string_view name, const Value& object = {});

private:
    struct Observer;

    void add(const void* target, const Object* object, std::string_view name, Handler handler);

    TextMap<std::vector<std::shared_ptr<Observer>>> m_observers;
};

NotificationCenter& notifications();

/// A second centre with names of its own, for events that stay inside the game: a host can post any notification.
NotificationCenter& customEvents();

} // namespace engine
