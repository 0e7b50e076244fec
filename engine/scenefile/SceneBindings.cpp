/*
 * Keeps the list of names an owner asks for and serves them while a scene is built. The owner
 * fills the list first, `attach` is then called for each name on each node, and `reportMissing`
 * comes last, when every node has had its chance.
 */
#include "engine/scenefile/SceneBindings.h"

#include "engine/base/Diagnostics.h"

namespace engine {

SceneBindings::Binding& SceneBindings::onTap(std::string_view name, std::function<void()> function)
{
    const auto handler = [call = std::move(function)](Control*, ControlEvent) { call(); };
    return addHandler(name, Control::only(ControlEvent::TouchUpInside, handler));
}

SceneBindings::Binding& SceneBindings::addMember(std::string_view name, std::function<bool(Node*)> assign)
{
    // A deque does not move its elements when it grows at the end, so the returned reference stays
    // good for `optional()`.
    Binding& binding = m_bindings.emplace_back();
    binding.m_name = name;
    binding.m_attach = std::move(assign);
    return binding;
}

SceneBindings::Binding& SceneBindings::addHandler(std::string_view name, Control::Handler handler)
{
    Binding& binding = addMember(name, [handler = std::move(handler)](Node* node) {
        auto* control = dynamic_cast<Control*>(node);
        if (control)
            control->addHandler(handler);
        return control != nullptr;
    });
    binding.m_isHandler = true;
    return binding;
}

void SceneBindings::attach(std::string_view file, std::string_view name, bool isHandler, Node* node)
{
    for (Binding& binding : m_bindings) {
        // The search goes on after a match, so several bindings may share one name.
        if (binding.m_isHandler != isHandler || binding.m_name != name)
            continue;
        // Set even if the attaching fails, so that a node of the wrong kind is reported once and
        // not also as missing.
        binding.m_found = true;
        if (!binding.m_attach(node))
            diagnostics::reportFailedBinding(file, name, "the file has a node of another kind");
    }
}

void SceneBindings::reportMissing(std::string_view file) const
{
    for (const Binding& binding : m_bindings) {
        if (binding.m_required && !binding.m_found) {
            diagnostics::reportFailedBinding(file, binding.m_name,
                                             binding.m_isHandler ? "no button has this tap name"
                                                                 : "no node has this member name");
        }
    }
}

} // namespace engine
