#pragma once

namespace engine {

/// The one `T` of the process, made on first use and never destroyed, so that nothing depends on the order in which
/// a program ends. `T`'s constructor must not ask for it again.
template <class T>
T& immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
