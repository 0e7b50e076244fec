#pragma once

#include "engine/widgets/Control.h"

#include <fmt/format.h>

#include <deque>

namespace engine {

/// What an owner wants from a scene file, by name:
///
///     scene.member("m_spriteBg", m_spriteBg);
///     scene.members("m_btnSelect{}", m_btnSelect);
///     scene.member("m_btnShare", m_btnShare).optional();
///     scene.onTap("onClose", this, &CPaytableLayer::onClose);
///
/// A name that the file lacks, or gives to a node of another kind, is reported as a failed binding. Names that only
/// the file has are not, since it may serve another owner too. Handlers do not hold their targets.
class SceneBindings {
public:
    class Binding {
    public:
        /// The file may lack this name.
        void optional() { m_required = false; }

    private:
        friend class SceneBindings;

        std::string m_name;
        /// Answers false for a node of the wrong kind.
        std::function<bool(Node*)> m_attach;
        bool m_isHandler = false;
        bool m_required = true;
        bool m_found = false;
    };

    /// Fills a `Ref<T>` or a `Weak<T>` with the node that has this `member` name.
    template <template <class> class Handle, class T>
    Binding& member(std::string_view name, Handle<T>& handle)
    {
        return addMember(name, [&handle](Node* node) {
            handle = dynamic_cast<T*>(node);
            return handle.get() != nullptr;
        });
    }

    /// Fills an array, or a vector that has its size, from numbered names: "m_star{}", "m_label{:02}".
    template <class Handles>
    void members(fmt::format_string<int> pattern, Handles& handles, int firstNumber = 1)
    {
        for (auto& handle : handles)
            member(fmt::format(pattern, firstNumber++), handle);
    }

    /// Calls the method when a button with this `tap` name is tapped. It may take nothing, the sender (a `Node*`), or
    /// the sender and the `ControlEvent`.
    template <class T, class Method>
    Binding& onTap(std::string_view name, T* target, Method method)
    {
        return addHandler(name, Control::only(ControlEvent::TouchUpInside, Control::toHandler(target, method)));
    }

    /// The function may capture the owner as a plain pointer, provided that the scene is added below the owner.
    Binding& onTap(std::string_view name, std::function<void()> function);

    /// Calls `method(sender, event)` for every event of the button, from the press on.
    template <class T, class Class, class Sender>
    Binding& onEvents(std::string_view name, T* target, void (Class::*method)(Sender*, ControlEvent))
    {
        return addHandler(name, Control::toHandler(target, method));
    }

private:
    friend class SceneReader;

    Binding& addMember(std::string_view name, std::function<bool(Node*)> assign);
    Binding& addHandler(std::string_view name, Control::Handler handler);
    void attach(std::string_view file, std::string_view name, bool isHandler, Node* node);
    void reportMissing(std::string_view file) const;

    std::deque<Binding> m_bindings;
};

} // namespace engine
