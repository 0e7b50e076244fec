#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// The base of everything that is shared by reference. Make one with `create`, hold it with a `Ref`, and refer back
/// to it with a `Weak`. Objects belong to the game thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Whether exactly one handle holds this object: that is how a cache finds what nobody else uses.
    bool hasOneHolder() const { return m_holders == 1; }

protected:
    Object() = default;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&... args);

    /// Outlives the object for as long as a weak handle asks after it.
    struct Witness {
        int holders = 1;
        bool alive = true;

        void release();
    };

    void retain() const { ++m_holders; }
    void release() const
    {
        if (--m_holders == 0)
            destroy();
    }
    void destroy() const;
    Witness* retainWitness() const;

    // The maker's hold counts from the start, so a constructor may hand out handles to its own object.
    mutable int m_holders = 1;
    mutable Witness* m_witness = nullptr;
};

/// A strong handle. It converts to and from a plain pointer, and `T` may be incomplete where it is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.m_pointer, other.m_object)
    {
    }
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, const Object* object) : m_pointer(pointer), m_object(object)
    {
        if (m_object)
            m_object->retain();
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// A handle that does not hold: it reads null from the moment its object starts to be destroyed. `T` may also be an
/// interface, such as a delegate, that the object implements beside `Object`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer)
    {
        if (const auto* object = dynamic_cast<const Object*>(pointer))
            m_witness = object->retainWitness();
    }
    template <std::derived_from<T> U>
    Weak(const Ref<U>& other) : Weak(other.get())
    {
    }
    Weak(const Weak& other) : m_pointer(other.m_pointer), m_witness(other.m_witness)
    {
        if (m_witness)
            ++m_witness->holders;
    }
    ~Weak()
    {
        if (m_witness)
            m_witness->release();
    }

    Weak& operator=(Weak other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_witness, other.m_witness);
        return *this;
    }

    /// An implementer that is no `Object` cannot be watched, and is taken to outlive the handle.
    T* get() const { return !m_witness || m_witness->alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    Object::Witness* m_witness = nullptr;
};

void keepUntilFrameEnd(const Object* object);

/// Lets go of everything kept for this frame. The director calls it; so may a test that runs no frames.
void releaseFrameObjects();

/// A new object that only the answered handle holds.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    Ref<T> handle = new T(std::forward<Args>(args)...);
    --static_cast<const Object*>(handle.get())->m_holders;
    return handle;
}

/// A new object that lives to the end of the frame unless something holds it.
template <class T, class... Args>
T* create(Args&&... args)
{
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepUntilFrameEnd(object.get());
    return object;
}

} // namespace engine
