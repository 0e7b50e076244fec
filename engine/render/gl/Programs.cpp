/*
 * Builds shader programs from one vertex and one fragment source, and keeps each under the
 * features it was built for. `use` finds or links the program, makes it current and sends the
 * uniforms. The remembered program and window sizes mirror what the GL context holds, so other
 * code must not change the current program or these uniforms behind its back.
 */
#include "engine/render/gl/Programs.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine::gl {

namespace {

// Maps positions from 0 to `u_window` onto -1 to 1: in a window 800 wide, x = 600 gives 600 / 800
// * 2 - 1 = 0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 u_window;
attribute vec2 a_position;
attribute vec2 a_texturePoint;
attribute vec4 a_color;
attribute vec2 a_style;
varying vec2 v_texturePoint;
varying vec4 v_color;
varying vec2 v_style;

void main()
{
    gl_Position = vec4(a_position / u_window * 2.0 - 1.0, 0.0, 1.0);
    v_texturePoint = a_texturePoint;
    v_color = a_color;
    v_style = a_style;
}
)";

// The slot is picked by `step`, without a branch: slot 2 passes the edges 0.5 and 1.5 but not 2.5,
// so the third texture replaces the two before it. With no textures the colour stays white, and
// the vertex colour alone shows.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture0, u_texture1, u_texture2, u_texture3;
uniform float u_alphaThreshold;
varying vec2 v_texturePoint;
varying vec4 v_color;
varying vec2 v_style; // The texture's slot, and whether to draw in grey.

// The bias keeps to the full-size picture down to half its size, where filtering still sees every pixel.
#define SAMPLE(sampler) texture2D(sampler, v_texturePoint, -0.7)

void main()
{
    vec4 color = vec4(1.0);
#if TEXTURES > 0
    color = SAMPLE(u_texture0);
#endif
#if TEXTURES > 1
    color = mix(color, SAMPLE(u_texture1), step(0.5, v_style.x));
#endif
#if TEXTURES > 2
    color = mix(color, SAMPLE(u_texture2), step(1.5, v_style.x));
#endif
#if TEXTURES > 3
    color = mix(color, SAMPLE(u_texture3), step(2.5, v_style.x));
#endif
#if ALPHA_TEST
    if (color.a * v_color.a < u_alphaThreshold)
        discard;
#endif
    color *= v_color;
#if GRAY
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_style.y);
#endif
    gl_FragColor = color;
}
)";

// In the order of `Attribute`, whose values serve as the locations.
constexpr std::array<const char*, kAttributeCount> kAttributeNames{"a_position", "a_texturePoint", "a_color",
                                                                   "a_style"};

void attachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log::error("The graphics driver refuses a shader: {}", message.data());
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and keeps it as long as the program holds it.
    glDeleteShader(shader);
}

} // namespace

Programs::Program Programs::link(const Features& features)
{
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, kVertexShader);
    // `{:d}` writes a bool as 0 or 1, which `#if` can test.
    attachShader(name, GL_FRAGMENT_SHADER,
                 fmt::format("#define TEXTURES {}\n#define GRAY {:d}\n#define ALPHA_TEST {:d}\n{}",
                             features.textureCount, features.gray, features.alphaTest, kFragmentShader));
    // Locations take effect at linking, so they are bound before it. Being the same in each
    // program, they let the renderer keep its vertex layout when programs change.
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute)
        glBindAttribLocation(name, attribute, kAttributeNames[attribute]);
    glLinkProgram(name);

    // `glUniform1i` writes to the program in use. Sampler n reads unit n, where
    // `TextureStore::bind` puts the texture of slot n.
    glUseProgram(name);
    for (int slot = 0; slot < features.textureCount; ++slot)
        glUniform1i(glGetUniformLocation(name, fmt::format("u_texture{}", slot).c_str()), slot);
    return {name, glGetUniformLocation(name, "u_window"), glGetUniformLocation(name, "u_alphaThreshold")};
}

void Programs::use(const Features& features, Size window, float alphaThreshold)
{
    // New features get an empty entry, known by name 0. A map does not move its entries as it
    // grows, so `m_inUse` stays valid.
    Program& program = m_programs[features];
    if (program.name == 0)
        program = link(features);
    if (std::exchange(m_inUse, &program) != &program)
        glUseProgram(program.name);
    // Uniforms belong to a program, so each remembers the window size it was last told.
    if (std::exchange(program.window, window) != window)
        glUniform2f(program.windowLocation, window.width, window.height);
    if (features.alphaTest)
        glUniform1f(program.alphaThresholdLocation, alphaThreshold);
}

} // namespace engine::gl
