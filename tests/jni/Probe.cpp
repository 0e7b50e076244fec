// The natives of standin.Probe.

#include "core/bridge/HostLink.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

using namespace std::string_literals;

namespace {

enum Answer { kEmpty, kSample, kOther };

HostValue sampleOf(HostType type)
{
    switch (type) {
    case HostType::Boolean: return true;
    case HostType::Int: return -42;
    // The s suffix keeps the literal's full length, so the text goes on past its zero character; a
    // plain literal would end there.
    case HostType::Text: return "wheat \0 麦 🌾"s;
    case HostType::Bytes: return HostBytes{"\x01\x00\xFF"s};
    default: return {};
    }
}

} // namespace

#define PROBE(name) JNIEXPORT JNICALL Java_standin_Probe_##name

extern "C" {

jint PROBE(methodCount)(JNIEnv*, jclass) { return static_cast<jint>(HostMethod::all().size()); }
jstring PROBE(methodName)(JNIEnv* env, jclass, jint index) { return env->NewStringUTF(HostMethod::all()[index]->name); }

// Returns an Answer as its number: 0 empty, 1 sample, 2 other. `index` counts from 0 to
// methodCount - 1. With `times` at 0 the method isn't called and the answer stays empty.
jint PROBE(call)(JNIEnv*, jclass, jint index, jboolean nullTexts, jint times)
{
    const HostMethod& method = *HostMethod::all()[index];
    std::vector<HostValue> arguments;
    arguments.reserve(method.signature.parameters.size());
    for (const HostType type : method.signature.parameters)
        arguments.push_back(nullTexts && type == HostType::Text ? HostValue() : sampleOf(type));

    HostValue answer;
    for (int i = 0; i < times; ++i)
        answer = method.call(arguments);
    // Empty is tested before the sample, because a result type without a sample of its own has the
    // empty value as its sample.
    if (answer == HostValue() || answer == HostValue(0) || answer == HostValue(false))
        return kEmpty;
    return answer == sampleOf(method.signature.result) ? kSample : kOther;
}

jboolean PROBE(openContext)(JNIEnv*, jclass, jint width, jint height)
{
    // SDL reads this hint as it starts, so it has to be set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The attributes count for windows and contexts made after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    return SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL)) != nullptr;
}

jint PROBE(brightnessAt)(JNIEnv*, jclass, jint x, jint y)
{
    // A failed glReadPixels leaves these zeros, so the result is then 0; otherwise it lies between
    // 0 and 765.
    GLubyte pixel[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] + pixel[1] + pixel[2];
}

} // extern "C"
