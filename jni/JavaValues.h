#pragma once

#include "core/bridge/HostValue.h"

#include <jni.h>

// Texts cross as UTF-16: JNI's own UTF-8 is a modified one, which would mangle every character beyond U+FFFF.

/// Empty for a null string or a null environment.
std::string jstring2string(JNIEnv* env, jstring text);

namespace jni {

/// A null string or array is the null value.
HostValue toHostValue(JNIEnv* env, jstring text);
HostValue toHostValue(JNIEnv* env, jbyteArray bytes);
inline HostValue toHostValue(JNIEnv*, jboolean flag) { return flag != JNI_FALSE; }
inline HostValue toHostValue(JNIEnv*, jint number) { return number; }
inline HostValue toHostValue(JNIEnv*, jlong number) { return int64_t{number}; }
inline HostValue toHostValue(JNIEnv*, jfloat number) { return number; }

/// A text or an array becomes a new local reference.
jvalue toJavaValue(JNIEnv* env, const HostValue& value);

} // namespace jni
