/*
 * Carries one host call over JNI. JvmLink::call() asks the VM for the JNIEnv of the current
 * thread, and a short-lived Call then finds the class, the method id and, for a method that is not
 * static, the helper object, converts the arguments and dispatches. Errors travel as pending Java
 * exceptions, which threw() clears and turns into an early return with an empty HostValue. The
 * frame pushed in Call's constructor bounds the life of the local references made on the way.
 */
#include "jni/JvmLink.h"

#include "engine/base/Log.h"
#include "jni/JavaValues.h"

namespace jni {

namespace {

/// The class, the helper, the answer and the most arguments that any method takes, with room to spare.
constexpr jint kLocalReferences = 16;

/// One call of a host method. Its local references end with it.
class Call {
public:
    // A failed push leaves an OutOfMemoryError pending, which the first threw() in make() picks
    // up. The flag keeps the destructor from popping a frame that belongs to the caller.
    Call(JNIEnv* env, const HostMethod& method)
        : m_env(env), m_method(method), m_hasFrame(env->PushLocalFrame(kLocalReferences) == JNI_OK)
    {
    }
    Call(const Call&) = delete;
    ~Call()
    {
        if (m_hasFrame)
            m_env->PopLocalFrame(nullptr);
    }

    HostValue make(std::span<const HostValue> arguments)
    {
        if (threw() || !findMethod())
            return {};
        for (const HostValue& argument : arguments) {
            // Making a string or an array can throw, and the next conversion must not run with an
            // exception pending, so the check follows every argument.
            m_arguments.push_back(toJavaValue(m_env, argument));
            if (threw())
                return {};
        }
        // The result type picks the JNI function and, through the cast in invoke(), the
        // toHostValue() overload. Text and bytes share CallObjectMethodA and differ just in that
        // cast.
        switch (m_method.signature.result) {
        case HostType::Void: return invokeVoid();
        case HostType::Boolean: return invoke<jboolean>(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
        case HostType::Int: return invoke<jint>(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        case HostType::Long: return invoke<jlong>(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA);
        case HostType::Float: return invoke<jfloat>(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
        case HostType::Text: return invoke<jstring>(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        case HostType::Bytes: return invoke<jbyteArray>(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        }
        return {};
    }

private:
    bool findMethod()
    {
        m_class = m_env->FindClass(m_method.className);
        if (threw())
            return false;
        const std::string signature = m_method.signature.text();
        if (m_method.kind == HostMethod::Kind::Static)
            m_id = m_env->GetStaticMethodID(m_class, m_method.name, signature.c_str());
        else if (fetchHelper())
            m_id = m_env->GetMethodID(m_class, m_method.name, signature.c_str());
        return !threw() && m_id;
    }

    bool fetchHelper()
    {
        // The getter returns the class itself: for a class "a/b/C" the signature is "()La/b/C;".
        const std::string signature = fmt::format("()L{};", m_method.className);
        const jmethodID getter = m_env->GetStaticMethodID(m_class, "getHelper", signature.c_str());
        if (threw())
            return false;
        m_helper = m_env->CallStaticObjectMethod(m_class, getter);
        return !threw() && m_helper;
    }

    auto dispatch(auto onObject, auto onClass)
    {
        // m_helper is set for methods that are not static and stays null for static ones, so it
        // also decides which of the two calls is made.
        return m_helper ? (m_env->*onObject)(m_helper, m_id, m_arguments.data())
                        : (m_env->*onClass)(m_class, m_id, m_arguments.data());
    }

    template <class Result>
    HostValue invoke(auto onObject, auto onClass)
    {
        const auto answer = static_cast<Result>(dispatch(onObject, onClass));
        // The exception check comes first, because the answer means nothing after a throw. The
        // conversion runs while the local frame is open, as a returned string or array is a
        // reference that ends with it.
        return threw() ? HostValue() : toHostValue(m_env, answer);
    }

    HostValue invokeVoid()
    {
        dispatch(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        // There is no answer to guard here; the call is made for its clearing and logging.
        threw();
        return {};
    }

    /// Clears a pending exception, which would make the next JNI call abort the process.
    bool threw()
    {
        if (!m_env->ExceptionCheck())
            return false;
        m_env->ExceptionClear();
        engine::log::warning("The host lacks {}.{}{} or failed in it", m_method.className, m_method.name,
                             m_method.signature.text());
        return true;
    }

    JNIEnv* m_env;
    const HostMethod& m_method;
    const bool m_hasFrame;
    jclass m_class = nullptr;
    jobject m_helper = nullptr;
    jmethodID m_id = nullptr;
    std::vector<jvalue> m_arguments;
};

} // namespace

HostValue JvmLink::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    void* env = nullptr;
    // GetEnv() fails on a thread that is not attached to the VM. Such a thread is not attached
    // here and gets the null answer.
    if (m_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return {};
    return Call(static_cast<JNIEnv*>(env), method).make(arguments);
}

} // namespace jni
