/*
 * Stands in front of the driver's GL functions and writes down the calls of a frame, so that they
 * can be played again. The functions at the end bear GL's own names: while recording is on they
 * add to the one global `recording`, and then they call the driver. `start` first writes down
 * calls that restore the present state, `stop` tells whether the result may be replayed, and
 * `replay` or `replayDrawing` sends the calls straight to the driver. Nothing is locked, so all of
 * it belongs on the thread that has the context.
 */
#include "engine/render/gl/recording/Recording.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace engine::gl::recording {

namespace {

// One for each call that can be played again. A new one needs an entry point that keeps it and a
// case in `play` that reads the words in the same order.
enum class Kind : uint8_t {
    ActiveTexture,
    BindBuffer,
    BindTexture,
    BlendFunc,
    BufferData,
    Clear,
    ClearColor,
    ColorMask,
    Disable,
    DrawElements,
    Enable,
    Scissor,
    StencilFunc,
    StencilMask,
    StencilOp,
    TexImage2D,
    TexSubImage2D,
    TexParameteri,
    GenerateMipmap,
    Uniform1f,
    Uniform1i,
    Uniform2f,
    UseProgram,
    VertexAttribPointer,
    Viewport,
};

/// A call with its arguments, each in a word of 32 bits; a pointer argument is an offset into a bound buffer. The bytes
/// that an upload hands over are copied to `Recording::data`, and the call keeps where they start.
struct Call {
    Kind kind;
    // `glVertexAttribPointer` fills all six. Uploads fit because their fixed arguments are not
    // kept.
    std::array<uint32_t, 6> words;
};

// The calls refer to `data` by offset and not by pointer, as the vector moves its bytes when it
// grows.
struct Recording {
    bool on = false;
    // Goes false at the first call that cannot be repeated, and stays so until the next `start`.
    bool replayable = true;
    std::vector<Call> calls;
    std::vector<std::byte> data;
};

Recording recording;

// Fills the words from the left and leaves the rest 0. It does not look at `recording.on`, because
// `keepState` uses it before recording is on; the entry points check that themselves.
template <class... Arguments>
void keep(Kind kind, Arguments... arguments)
{
    static_assert(sizeof...(arguments) <= 6);
    Call call{kind, {}};
    size_t word = 0;
    ((call.words[word++] =
          [](auto argument) {
              // Only the low 32 bits of a pointer or size are kept, which is enough for offsets
              // below 4 GiB.
              if constexpr (std::is_pointer_v<decltype(argument)>)
                  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(argument));
              else if constexpr (std::is_floating_point_v<decltype(argument)>)
                  return std::bit_cast<uint32_t>(static_cast<float>(argument));
              else
                  return static_cast<uint32_t>(argument);
          }(arguments)),
     ...);
    recording.calls.push_back(call);
}

float asFloat(uint32_t word) { return std::bit_cast<float>(word); }
// GL takes an offset into the bound buffer in the place of a pointer.
const void* asOffset(uint32_t word)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(word)); // NOLINT(performance-no-int-to-ptr)
}

/// The driver's own entry point of that name.
void* driverEntry(const char* name)
{
    // `RTLD_NEXT` looks only in the libraries loaded after the one that holds this code. A plain
    // lookup could find the function of the same name below, which would then call itself without
    // end.
    void* function = dlsym(RTLD_NEXT, name);
    // Without the driver's function the call could not be passed on, so there is no way to
    // continue.
    if (!function)
        std::abort();
    return function;
}

// Gives the driver's function with the type that the GL header declares. Each place that uses the
// macro has its own static, so the name is looked up once there, at the first call.
#define PLOWREEL_DRIVER(name)                                                                                          \
    ([] {                                                                                                              \
        static const auto function = reinterpret_cast<decltype(&(name))>(engine::gl::recording::driverEntry(#name));   \
        return function;                                                                                               \
    }())

/// For the calls that make or drop an object: played a second time, they would find it made or dropped already.
void spoil()
{
    // Objects made while recording is off do no harm: they are there before the first call is
    // played.
    if (recording.on)
        recording.replayable = false;
}

/// Keeps the bytes of `width` by `height` pixels of 8-bit RGBA, and answers where they start.
size_t keepPixels(const void* pixels, GLsizei width, GLsizei height)
{
    // The start is taken before the bytes are added. A picture of 2 by 3 adds 24 bytes; null adds
    // none, and the answer is then just the present end. Rows are taken to lie one after the other
    // without gaps.
    const size_t at = recording.data.size();
    if (pixels) {
        const auto* bytes = static_cast<const std::byte*>(pixels);
        recording.data.insert(recording.data.end(), bytes, bytes + static_cast<size_t>(width) * height * 4);
    }
    return at;
}

// What the context holds that a frame's calls change.
constexpr std::array<GLenum, 3> kSwitches{GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST};
// As many as `Attribute` has, and as many units as the fragment shader has samplers; state beyond
// these is not kept.
constexpr GLuint kAttributes = 4;
constexpr GLint kTextureUnits = 4;

// For names with a single value only: GL would write four for a viewport, past the end of `value`.
GLint getInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Writes down the calls that would bring the context to its present state. The queries are not
// among the wrapped functions, so they leave no trace in the recording.
void keepState()
{
    for (const GLenum capability : kSwitches)
        keep(glIsEnabled(capability) ? Kind::Enable : Kind::Disable, capability);

    std::array<GLint, 4> box{};
    glGetIntegerv(GL_VIEWPORT, box.data());
    keep(Kind::Viewport, box[0], box[1], box[2], box[3]);
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    keep(Kind::Scissor, box[0], box[1], box[2], box[3]);

    std::array<GLboolean, 4> mask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
    keep(Kind::ColorMask, mask[0], mask[1], mask[2], mask[3]);
    std::array<GLfloat, 4> color{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color.data());
    keep(Kind::ClearColor, color[0], color[1], color[2], color[3]);

    // `glBlendFunc` sets the factors of colour and alpha alike, so asking for those of colour is
    // enough.
    keep(Kind::BlendFunc, getInteger(GL_BLEND_SRC_RGB), getInteger(GL_BLEND_DST_RGB));
    keep(Kind::StencilFunc, getInteger(GL_STENCIL_FUNC), getInteger(GL_STENCIL_REF), getInteger(GL_STENCIL_VALUE_MASK));
    keep(Kind::StencilMask, getInteger(GL_STENCIL_WRITEMASK));
    keep(Kind::StencilOp, getInteger(GL_STENCIL_FAIL), getInteger(GL_STENCIL_PASS_DEPTH_FAIL),
         getInteger(GL_STENCIL_PASS_DEPTH_PASS));
    keep(Kind::UseProgram, getInteger(GL_CURRENT_PROGRAM));

    // GL tells the binding of the active unit only, so each unit is made active in turn.
    // Afterwards the one that was active is put back, both in the context and in the recording.
    const GLint activeTexture = getInteger(GL_ACTIVE_TEXTURE);
    for (GLint unit = 0; unit < kTextureUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        keep(Kind::ActiveTexture, GL_TEXTURE0 + unit);
        keep(Kind::BindTexture, GL_TEXTURE_2D, getInteger(GL_TEXTURE_BINDING_2D));
    }
    glActiveTexture(activeTexture);
    keep(Kind::ActiveTexture, activeTexture);

    keep(Kind::BindBuffer, GL_ELEMENT_ARRAY_BUFFER, getInteger(GL_ELEMENT_ARRAY_BUFFER_BINDING));
    for (GLuint attribute = 0; attribute < kAttributes; ++attribute) {
        const auto property = [&](GLenum name) {
            GLint value = 0;
            glGetVertexAttribiv(attribute, name, &value);
            return value;
        };
        void* pointer = nullptr;
        glGetVertexAttribPointerv(attribute, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        // `glVertexAttribPointer` takes whichever buffer is bound to `GL_ARRAY_BUFFER`, so each
        // attribute's own buffer is bound before it when played.
        keep(Kind::BindBuffer, GL_ARRAY_BUFFER, property(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING));
        keep(Kind::VertexAttribPointer, attribute, property(GL_VERTEX_ATTRIB_ARRAY_SIZE),
             property(GL_VERTEX_ATTRIB_ARRAY_TYPE), property(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED),
             property(GL_VERTEX_ATTRIB_ARRAY_STRIDE), pointer);
    }
    // Has to come after the loop, whose kept calls bind other buffers on the way.
    keep(Kind::BindBuffer, GL_ARRAY_BUFFER, getInteger(GL_ARRAY_BUFFER_BINDING));
}

} // namespace

// Forgets the recording before. Calls and bytes are emptied together, as the offsets in the one
// point into the other.
void start()
{
    recording.calls.clear();
    recording.data.clear();
    recording.replayable = true;
    // At the head of the list, so that each replay begins with the state this frame began with and
    // not the one it ended with. It runs before recording is turned on, so its own
    // `glActiveTexture` calls are not kept a second time.
    keepState();
    recording.on = true;
}

// The calls stay for replaying. `play` does not look at `replayable`, so it is for the caller to
// heed the answer.
bool stop()
{
    recording.on = false;
    return recording.replayable;
}

// Counts the calls from `keepState` too: 31 of them, so a recording of nothing answers 31.
size_t callCount() { return recording.calls.size(); }

namespace {

// `BufferData` is not among them, since the corners it brings are part of the drawing, nor is
// `BindTexture`, which the drawing needs as well.
bool isUpload(Kind kind)
{
    return kind == Kind::TexImage2D || kind == Kind::TexSubImage2D || kind == Kind::TexParameteri ||
           kind == Kind::GenerateMipmap;
}

// Goes to the driver and not through the functions below. Were recording on, those would add to
// `recording.calls` while this loop walks it.
void play(bool withUploads)
{
    for (const Call& call : recording.calls) {
        const std::array<uint32_t, 6>& w = call.words;
        if (!withUploads && isUpload(call.kind))
            continue;
        switch (call.kind) {
        case Kind::ActiveTexture: PLOWREEL_DRIVER(glActiveTexture)(w[0]); break;
        case Kind::BindBuffer: PLOWREEL_DRIVER(glBindBuffer)(w[0], w[1]); break;
        case Kind::BindTexture: PLOWREEL_DRIVER(glBindTexture)(w[0], w[1]); break;
        case Kind::BlendFunc: PLOWREEL_DRIVER(glBlendFunc)(w[0], w[1]); break;
        // The words are target, start of the bytes, size and usage, so the size comes from `w[2]`
        // and the bytes from `w[1]`.
        case Kind::BufferData: PLOWREEL_DRIVER(glBufferData)(w[0], w[2], recording.data.data() + w[1], w[3]); break;
        case Kind::Clear: PLOWREEL_DRIVER(glClear)(w[0]); break;
        case Kind::ClearColor:
            PLOWREEL_DRIVER(glClearColor)(asFloat(w[0]), asFloat(w[1]), asFloat(w[2]), asFloat(w[3]));
            break;
        case Kind::ColorMask:
            PLOWREEL_DRIVER(glColorMask)
            (static_cast<GLboolean>(w[0]), static_cast<GLboolean>(w[1]), static_cast<GLboolean>(w[2]),
             static_cast<GLboolean>(w[3]));
            break;
        case Kind::Disable: PLOWREEL_DRIVER(glDisable)(w[0]); break;
        case Kind::DrawElements:
            PLOWREEL_DRIVER(glDrawElements)(w[0], static_cast<GLsizei>(w[1]), w[2], asOffset(w[3]));
            break;
        case Kind::Enable: PLOWREEL_DRIVER(glEnable)(w[0]); break;
        case Kind::Scissor:
            PLOWREEL_DRIVER(glScissor)
            (static_cast<GLint>(w[0]), static_cast<GLint>(w[1]), static_cast<GLsizei>(w[2]),
             static_cast<GLsizei>(w[3]));
            break;
        // The reference is signed, and the cast gives back the value it had before it was kept as
        // an unsigned word.
        case Kind::StencilFunc: PLOWREEL_DRIVER(glStencilFunc)(w[0], static_cast<GLint>(w[1]), w[2]); break;
        case Kind::StencilMask: PLOWREEL_DRIVER(glStencilMask)(w[0]); break;
        case Kind::StencilOp: PLOWREEL_DRIVER(glStencilOp)(w[0], w[1], w[2]); break;
        case Kind::TexImage2D:
            // `w[4]` tells whether there were pixels. The offset cannot, as 0 is where the first
            // bytes of a recording start. The formats are written out here because a call with
            // others makes the recording unfit to replay.
            PLOWREEL_DRIVER(glTexImage2D)
            (GL_TEXTURE_2D, static_cast<GLint>(w[0]), GL_RGBA, static_cast<GLsizei>(w[1]), static_cast<GLsizei>(w[2]),
             0, GL_RGBA, GL_UNSIGNED_BYTE, w[4] ? recording.data.data() + w[3] : nullptr);
            break;
        case Kind::TexSubImage2D:
            PLOWREEL_DRIVER(glTexSubImage2D)
            (GL_TEXTURE_2D, static_cast<GLint>(w[0]), static_cast<GLint>(w[1]), static_cast<GLint>(w[2]),
             static_cast<GLsizei>(w[3]), static_cast<GLsizei>(w[4]), GL_RGBA, GL_UNSIGNED_BYTE,
             recording.data.data() + w[5]);
            break;
        case Kind::TexParameteri: PLOWREEL_DRIVER(glTexParameteri)(w[0], w[1], static_cast<GLint>(w[2])); break;
        case Kind::GenerateMipmap: PLOWREEL_DRIVER(glGenerateMipmap)(w[0]); break;
        // A location of -1 is kept as 0xffffffff and cast back to -1, which GL ignores.
        case Kind::Uniform1f: PLOWREEL_DRIVER(glUniform1f)(static_cast<GLint>(w[0]), asFloat(w[1])); break;
        case Kind::Uniform1i: PLOWREEL_DRIVER(glUniform1i)(static_cast<GLint>(w[0]), static_cast<GLint>(w[1])); break;
        case Kind::Uniform2f:
            PLOWREEL_DRIVER(glUniform2f)(static_cast<GLint>(w[0]), asFloat(w[1]), asFloat(w[2]));
            break;
        case Kind::UseProgram: PLOWREEL_DRIVER(glUseProgram)(w[0]); break;
        case Kind::VertexAttribPointer:
            // The last word is an offset into the buffer that the `BindBuffer` before it has
            // bound.
            PLOWREEL_DRIVER(glVertexAttribPointer)
            (w[0], static_cast<GLint>(w[1]), w[2], static_cast<GLboolean>(w[3]), static_cast<GLsizei>(w[4]),
             asOffset(w[5]));
            break;
        case Kind::Viewport:
            PLOWREEL_DRIVER(glViewport)
            (static_cast<GLint>(w[0]), static_cast<GLint>(w[1]), static_cast<GLsizei>(w[2]),
             static_cast<GLsizei>(w[3]));
            break;
        }
    }
}

} // namespace

// Can be called again and again, as playing leaves the recording unchanged and its first calls set
// the state anew.
void replay() { play(true); }

// The textures keep whatever pixels and parameters they have at that time.
void replayDrawing() { play(false); }

} // namespace engine::gl::recording

using engine::gl::recording::keep;
using engine::gl::recording::keepPixels;
using engine::gl::recording::Kind;
using engine::gl::recording::recording;
using engine::gl::recording::spoil;

// The entry points that the renderer calls, in front of the driver's: each is kept while recording, then passed on.

extern "C" {

// Like the other entry points that keep a call, it writes the call down first and passes it on
// unchanged, whether recording is on or not.
void glActiveTexture(GLenum texture)
{
    if (recording.on)
        keep(Kind::ActiveTexture, texture);
    PLOWREEL_DRIVER(glActiveTexture)(texture);
}

void glBindBuffer(GLenum target, GLuint buffer)
{
    if (recording.on)
        keep(Kind::BindBuffer, target, buffer);
    PLOWREEL_DRIVER(glBindBuffer)(target, buffer);
}

void glBindTexture(GLenum target, GLuint texture)
{
    if (recording.on)
        keep(Kind::BindTexture, target, texture);
    PLOWREEL_DRIVER(glBindTexture)(target, texture);
}

void glBlendFunc(GLenum source, GLenum destination)
{
    if (recording.on)
        keep(Kind::BlendFunc, source, destination);
    PLOWREEL_DRIVER(glBlendFunc)(source, destination);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    if (recording.on) {
        // The bytes are copied because the caller may change or free them as soon as the call
        // returns. Their start is read before they are added.
        const size_t at = recording.data.size();
        keep(Kind::BufferData, target, at, size, usage);
        if (data) {
            const auto* bytes = static_cast<const std::byte*>(data);
            recording.data.insert(recording.data.end(), bytes, bytes + size);
        } else {
            // Null asks for storage without contents. Zeros of that size are added, so that `play`
            // has as many bytes to hand over as the call says.
            recording.data.resize(at + static_cast<size_t>(size));
        }
    }
    PLOWREEL_DRIVER(glBufferData)(target, size, data, usage);
}

void glClear(GLbitfield mask)
{
    if (recording.on)
        keep(Kind::Clear, mask);
    PLOWREEL_DRIVER(glClear)(mask);
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    if (recording.on)
        keep(Kind::ClearColor, red, green, blue, alpha);
    PLOWREEL_DRIVER(glClearColor)(red, green, blue, alpha);
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)
{
    if (recording.on)
        keep(Kind::ColorMask, red, green, blue, alpha);
    PLOWREEL_DRIVER(glColorMask)(red, green, blue, alpha);
}

void glDisable(GLenum capability)
{
    if (recording.on)
        keep(Kind::Disable, capability);
    PLOWREEL_DRIVER(glDisable)(capability);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    // `indices` is kept as an offset, which holds while an index buffer is bound, as the
    // renderer's is from its constructor on.
    if (recording.on)
        keep(Kind::DrawElements, mode, count, type, indices);
    PLOWREEL_DRIVER(glDrawElements)(mode, count, type, indices);
}

void glEnable(GLenum capability)
{
    if (recording.on)
        keep(Kind::Enable, capability);
    PLOWREEL_DRIVER(glEnable)(capability);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (recording.on)
        keep(Kind::Scissor, x, y, width, height);
    PLOWREEL_DRIVER(glScissor)(x, y, width, height);
}

void glStencilFunc(GLenum function, GLint reference, GLuint mask)
{
    // The comparison, the reference and the mask go in the order in which `play` hands them back.
    if (recording.on)
        keep(Kind::StencilFunc, function, reference, mask);
    PLOWREEL_DRIVER(glStencilFunc)(function, reference, mask);
}

void glStencilMask(GLuint mask)
{
    if (recording.on)
        keep(Kind::StencilMask, mask);
    PLOWREEL_DRIVER(glStencilMask)(mask);
}

void glStencilOp(GLenum fail, GLenum depthFail, GLenum pass)
{
    if (recording.on)
        keep(Kind::StencilOp, fail, depthFail, pass);
    PLOWREEL_DRIVER(glStencilOp)(fail, depthFail, pass);
}

void glUniform1f(GLint location, GLfloat value)
{
    // Sets a value in the program in use. The kept `UseProgram` calls see to it that a replay
    // reaches the same one.
    if (recording.on)
        keep(Kind::Uniform1f, location, value);
    PLOWREEL_DRIVER(glUniform1f)(location, value);
}

void glUniform1i(GLint location, GLint value)
{
    if (recording.on)
        keep(Kind::Uniform1i, location, value);
    PLOWREEL_DRIVER(glUniform1i)(location, value);
}

void glUniform2f(GLint location, GLfloat x, GLfloat y)
{
    if (recording.on)
        keep(Kind::Uniform2f, location, x, y);
    PLOWREEL_DRIVER(glUniform2f)(location, x, y);
}

void glUseProgram(GLuint program)
{
    // The name is still good when replayed, since a recording during which a program was made is
    // not replayable.
    if (recording.on)
        keep(Kind::UseProgram, program);
    PLOWREEL_DRIVER(glUseProgram)(program);
}

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer)
{
    // Uses all six words, with the pointer last as an offset.
    if (recording.on)
        keep(Kind::VertexAttribPointer, index, size, type, normalized, stride, pointer);
    PLOWREEL_DRIVER(glVertexAttribPointer)(index, size, type, normalized, stride, pointer);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (recording.on)
        keep(Kind::Viewport, x, y, width, height);
    PLOWREEL_DRIVER(glViewport)(x, y, width, height);
}

// Those that make or drop what a second playing would find made or dropped already.

GLuint glCreateProgram()
{
    // `Programs::link` comes here when features are used for the first time, so a frame that meets
    // new ones cannot be replayed. Its compiling and linking are not kept either.
    spoil();
    return PLOWREEL_DRIVER(glCreateProgram)();
}

void glGenBuffers(GLsizei count, GLuint* buffers)
{
    // The renderer makes its buffers in its constructor, so playing a list does not come here.
    spoil();
    PLOWREEL_DRIVER(glGenBuffers)(count, buffers);
}

void glGenTextures(GLsizei count, GLuint* textures)
{
    // The texture store makes a name for each new copy, so a frame that brings a new texture to
    // the card spoils the recording. New pixels for a texture that has its name already do not.
    spoil();
    PLOWREEL_DRIVER(glGenTextures)(count, textures);
}

void glDeleteTextures(GLsizei count, const GLuint* textures)
{
    // Played again, this would delete a name that GL may have given to another texture since.
    spoil();
    PLOWREEL_DRIVER(glDeleteTextures)(count, textures);
}

void glTexImage2D(GLenum target, GLint level, GLint format, GLsizei width, GLsizei height, GLint border,
                  GLenum pixelFormat, GLenum type, const void* pixels)
{
    if (recording.on) {
        // The renderer uploads pictures of 8-bit RGBA, and nothing else.
        if (target != GL_TEXTURE_2D || format != GL_RGBA || border != 0 || pixelFormat != GL_RGBA ||
            type != GL_UNSIGNED_BYTE)
            recording.replayable = false;
        // `keepPixels` answers where the bytes start, even when there are none; the last word then
        // says that `pixels` was null.
        keep(Kind::TexImage2D, level, width, height, keepPixels(pixels, width, height), pixels != nullptr);
    }
    PLOWREEL_DRIVER(glTexImage2D)(target, level, format, width, height, border, pixelFormat, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum pixelFormat,
                     GLenum type, const void* pixels)
{
    if (recording.on) {
        // Six words leave no room to mark a null pointer, so a call with one makes the recording
        // unfit to replay instead.
        if (target != GL_TEXTURE_2D || pixelFormat != GL_RGBA || type != GL_UNSIGNED_BYTE || !pixels)
            recording.replayable = false;
        keep(Kind::TexSubImage2D, level, x, y, width, height, keepPixels(pixels, width, height));
    }
    PLOWREEL_DRIVER(glTexSubImage2D)(target, level, x, y, width, height, pixelFormat, type, pixels);
}

void glTexParameteri(GLenum target, GLenum name, GLint value)
{
    // Counted as an upload, so `replayDrawing` leaves it out; parameters stay with the texture.
    if (recording.on)
        keep(Kind::TexParameteri, target, name, value);
    PLOWREEL_DRIVER(glTexParameteri)(target, name, value);
}

void glGenerateMipmap(GLenum target)
{
    // Works from the pixels of the bound texture, so it is left out together with the uploads that
    // bring them.
    if (recording.on)
        keep(Kind::GenerateMipmap, target);
    PLOWREEL_DRIVER(glGenerateMipmap)(target);
}
}
