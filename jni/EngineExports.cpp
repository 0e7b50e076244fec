// The library's entry point, and the natives of com.Lumbrix.engine.Engine, with which a host drives the engine.

#include "core/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Renderer.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "jni/JavaValues.h"
#include "jni/JvmLink.h"

using namespace engine;

namespace {

/// Made at the first drawing, in the OpenGL ES context that the host has made current.
struct Painter {
    // Lives as long as the painter, so its OpenGL objects are for use in that one context.
    gl::Renderer renderer;
    DrawList list{{}};
};

void setFrameSize(jint width, jint height)
{
    // A side of zero or less is ignored, and the director keeps the size it had.
    if (width > 0 && height > 0)
        director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

Vec2 pointOf(jfloat x, jfloat y) { return director().convertToWindow({x, y}); }

} // namespace

// JNI finds a native by a name built from its package, class and method, so a change to any of
// them in Java must be matched here.
#define ENGINE(name) JNIEXPORT JNICALL Java_com_Lumbrix_engine_Engine_##name

extern "C" {

// The virtual machine calls this when it loads the library, before the natives below can be used.
// The link gets its VM before it is connected, and is immortal because the engine is handed a bare
// pointer to it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    log::debug("main: the game's library is loaded");
    jni::JvmLink& link = immortal<jni::JvmLink>();
    link.attach(vm);
    HostLink::connect(&link);
    return JNI_VERSION_1_6;
}

jboolean ENGINE(start)(JNIEnv* env, jclass, jstring resources, jstring writable, jint width, jint height)
{
    // An application that is already there means a second start, which is refused before it can
    // touch folders or settings.
    if (director().getApplication())
        return JNI_FALSE;
    files().setPackageRoot(jstring2string(env, resources));
    files().setWritableFolder(jstring2string(env, writable));
    // The writable folder must be set by now, since the settings file lies in it.
    settings().open(files().writableFolder() / "device.json");
    setFrameSize(width, height);
    audio().open();
    return director().launch(std::make_unique<AppDelegate>());
}

void ENGINE(resize)(JNIEnv*, jclass, jint width, jint height) { setFrameSize(width, height); }
// Negative time counts as none, and so does NaN, for which the comparison is false.
jint ENGINE(frame)(JNIEnv*, jclass, jdouble seconds) { return director().advance(seconds > 0 ? seconds : 0); }

void ENGINE(draw)(JNIEnv*, jclass)
{
    // The first call builds the painter, so it must come with the context current. Later calls
    // reuse it: the list is emptied to the window's size, filled by the director, and played into
    // the viewport.
    Painter& painter = immortal<Painter>();
    painter.list.reset(director().getWindowSize());
    director().draw(painter.list);
    painter.renderer.play(painter.list, director().getViewport());
}

void ENGINE(touchBegan)(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    touchDispatcher().touchBegan(id, pointOf(x, y));
}
void ENGINE(touchMoved)(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    touchDispatcher().touchMoved(id, pointOf(x, y));
}
void ENGINE(touchEnded)(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    touchDispatcher().touchEnded(id, pointOf(x, y));
}
void ENGINE(touchCancelled)(JNIEnv*, jclass, jint id) { touchDispatcher().touchCancelled(id); }

// A null text arrives as an empty one.
void ENGINE(insertText)(JNIEnv* env, jclass, jstring text) { keyboard().insertText(jstring2string(env, text)); }
void ENGINE(deleteBackward)(JNIEnv*, jclass) { keyboard().deleteBackward(); }

void ENGINE(enterBackground)(JNIEnv*, jclass) { director().enterBackground(); }
void ENGINE(enterForeground)(JNIEnv*, jclass) { director().enterForeground(); }

} // extern "C"
