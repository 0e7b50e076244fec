#include "engine/base/NotificationCenter.h"

#include "engine/base/Immortal.h"

namespace engine {

struct NotificationCenter::Observer {
    const void* target;
    bool isObject;
    Weak<const Object> object;
    Handler handler;

    bool isGone() const { return !target || (isObject && !object); }
};

NotificationCenter& notifications() { return immortal<NotificationCenter>(); }

NotificationCenter& customEvents()
{
    struct CustomEvents : NotificationCenter {};
    return immortal<CustomEvents>();
}

void NotificationCenter::add(const void* target, const Object* object, std::string_view name, Handler handler)
{
    auto& observers = m_observers[std::string(name)];
    std::erase_if(observers, [](const auto& observer) { return observer->isGone(); });
    if (std::ranges::none_of(observers, [target](const auto& observer) { return observer->target == target; }))
        observers.push_back(std::make_shared<Observer>(target, object != nullptr, object, std::move(handler)));
}

void NotificationCenter::removeObserver(const void* target, std::string_view name)
{
    const auto found = m_observers.find(name);
    if (found == m_observers.end())
        return;
    for (const auto& observer : found->second) {
        if (observer->target == target)
            observer->target = nullptr;
    }
}

void NotificationCenter::removeAllObservers(const void* target)
{
    for (const auto& entry : m_observers)
        removeObserver(target, entry.first);
}

void NotificationCenter::post(std::string_view name, const Value& object)
{
    const auto found = m_observers.find(name);
    if (found == m_observers.end())
        return;

    // Handlers change the list, so the post walks a copy; clocks post every tick, so a short one stays off the heap.
    constexpr size_t kUsualObservers = 16;
    std::array<std::shared_ptr<Observer>, kUsualObservers> few;
    std::vector<std::shared_ptr<Observer>> many;
    const auto& current = found->second;
    if (current.size() > few.size())
        many = current;
    else
        std::ranges::copy(current, few.begin());

    for (const auto& observer : many.empty() ? std::span(few.data(), current.size()) : std::span(many)) {
        if (observer->isGone())
            continue;
        const Ref<const Object> held = observer->object.get();
        observer->handler(object);
    }
}

} // namespace engine
