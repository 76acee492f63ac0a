/*
 * Wraps the OpenGL calls for building shader programs, setting uniforms, describing vertices and
 * drawing indexed triangles. Apart from building a program, the functions act on whatever is
 * current in the context, so the caller must first bind the program, buffers or texture concerned.
 * Drawing also updates the statistics passed in.
 */
#include "engine/render/gl/gl_objects.h"

#include <array>
#include <string>

#include "base/errors.h"

namespace Engine::Gl {

namespace {

using Log = std::array<char, 1024>;

/// Returns the compiler's log.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version directive has to come first in the text. The defines precede the source so that
    // its conditionals can see them.
    const std::string text = fmt::format("#version 300 es\n{}\nprecision highp float;\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    // Zeroed, so that it reads as an empty string if nothing is written.
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()) {
    const std::string vertexLog = Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    const std::string fragmentLog = Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    // Compilation is not checked separately: a stage that failed to compile makes the link fail
    // too, and both logs are kept for that message.
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Log linkLog{};
    glGetProgramInfoLog(name, linkLog.size(), nullptr, linkLog.data());
    // A constructor that throws gets no destructor call, so the program must be deleted by hand.
    glDeleteProgram(name);
    throw Base::NotSupportedError("Cannot build a shader: {}{}{}", vertexLog, fragmentLog, linkLog.data());
}

void Program::Set(const char* uniform, int value) const {
    // This writes to the program in use, which must be this one. A uniform that the linker dropped
    // has location -1, and setting it does nothing.
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Base::Vec3 value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Base::Mat4& value) const {
    // No transposing is needed, as the matrix is stored column by column, the way OpenGL reads it.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0][0]);
}

// OpenGL takes offsets into the bound buffer in the place of pointers.

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
    // The call also ties the attribute to the array buffer bound at this moment.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void DrawTriangles(std::size_t firstIndex, std::size_t endIndex, RenderStats& stats) {
    // The range is half open and counted in indices. From 6 to 18 it draws 12 indices, starting 24
    // bytes into the buffer, and adds 4 triangles.
    const auto count = static_cast<GLsizei>(endIndex - firstIndex);
    // An empty range must not count as a draw call.
    if (count == 0) return;
    const auto* const first =
        reinterpret_cast<const void*>(firstIndex * sizeof(GLuint));  // NOLINT(performance-no-int-to-ptr)
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
    ++stats.drawCalls;
    stats.triangles += count / 3;
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void SetSampling(GLint minifyFilter, GLint magnifyFilter, GLint wrap) {
    // These settings belong to the texture bound to the active unit, and stay with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl
