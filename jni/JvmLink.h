#pragma once

#include "core/bridge/HostLink.h"

#include <jni.h>

namespace jni {

/// The JVM's end of the host link. It holds no reference from one call to the next, so the host may replace its helper
/// objects at any time. A missing class, object or method and an exception all give the null answer.
class JvmLink : public HostLink {
public:
    void attach(JavaVM* vm) { m_vm = vm; }

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override;

private:
    JavaVM* m_vm = nullptr;
};

} // namespace jni
