/*
 * Carries values between Java and the engine, copying text and bytes both ways so that neither
 * side keeps the other's memory. Text is converted between UTF-16 and UTF-8 by hand, because JNI's
 * own UTF functions use a modified UTF-8 that writes a character beyond U+FFFF as two encoded
 * surrogates.
 */
#include "jni/JavaValues.h"

#include "engine/base/Text.h"

namespace {

constexpr char32_t kFirstBeyondBmp = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clearing the low ten bits leaves the same base for the whole range: 0xDBFF becomes 0xD800.
bool isHigh(char32_t unit) { return (unit & ~kSurrogateMask) == kHighSurrogate; }
bool isLow(char32_t unit) { return (unit & ~kSurrogateMask) == kLowSurrogate; }

jstring newString(JNIEnv* env, std::string_view text)
{
    std::vector<jchar> units;
    // UTF-16 needs no more units than UTF-8 has bytes; the extra one gives even an empty text a
    // buffer.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t codePoint = engine::takeCodePoint(text);
        if (codePoint < kFirstBeyondBmp) {
            units.push_back(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, make 0xD83D, and its low ten,
            // 0x200, make 0xDE00.
            units.push_back(kHighSurrogate | (codePoint - kFirstBeyondBmp) >> kSurrogateBits);
            units.push_back(kLowSurrogate | (codePoint & kSurrogateMask));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jbyteArray newArray(JNIEnv* env, std::string_view bytes)
{
    const auto size = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(size);
    // If the allocation fails, the array is null with a Java exception pending, and null is
    // returned.
    if (array)
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

// A `jvalue` is a union without a tag, so the reader must know the type that it expects. Text and
// bytes become new local references.
struct Converter {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = newString(env, text)}; }
    jvalue operator()(const HostBytes& array) const { return {.l = newArray(env, array.bytes)}; }

    JNIEnv* env;
};

} // namespace

std::string jstring2string(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    std::vector<jchar> units(env->GetStringLength(text));
    // Copies the units out, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string utf8;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A pair is joined and its second half skipped by the `++i` below. A half on its own has
        // no valid UTF-8 form and becomes U+FFFD.
        if (isHigh(codePoint) && i + 1 < units.size() && isLow(units[i + 1]))
            codePoint =
                kFirstBeyondBmp + ((codePoint & kSurrogateMask) << kSurrogateBits | (units[++i] & kSurrogateMask));
        else if (isHigh(codePoint) || isLow(codePoint))
            codePoint = kReplacement;
        engine::appendUtf8(utf8, codePoint);
    }
    return utf8;
}

namespace jni {

// Null gives a default value here, where `jstring2string` alone would make it an empty text.
HostValue toHostValue(JNIEnv* env, jstring text) { return text ? HostValue(jstring2string(env, text)) : HostValue(); }

HostValue toHostValue(JNIEnv* env, jbyteArray bytes)
{
    if (!bytes)
        return {};
    // Sized first, as the region is copied straight into it; zero bytes within the array are kept.
    HostBytes copy{std::string(env->GetArrayLength(bytes), '\0')};
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.bytes.size()),
                            reinterpret_cast<jbyte*>(copy.bytes.data()));
    return copy;
}

jvalue toJavaValue(JNIEnv* env, const HostValue& value) { return std::visit(Converter{env}, value); }

} // namespace jni
