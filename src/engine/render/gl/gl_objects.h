#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "base/maths.h"
#include "engine/render/render_stats.h"

/// The OpenGL ES 3.0 back end. Only its own sources include its headers, but for device.h.
namespace Engine::Gl {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// `defines` goes in front of both sources. Throws NotSupportedError with the compiler's log.
    Program(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// For the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Base::Vec3 value) const;
    void Set(const char* uniform, const Base::Mat4& value) const;

private:
    GLuint name;
};

/// Describes one attribute of the bound vertex array. Integer types arrive as fractions.
void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset);
/// Draws a range of the bound 32-bit indices, and counts it.
void DrawTriangles(std::size_t firstIndex, std::size_t endIndex, RenderStats& stats);
void SetEnabled(GLenum capability, bool enabled);
/// For the bound texture.
void SetSampling(GLint minifyFilter, GLint magnifyFilter, GLint wrap);

/// Replaces the contents of the bound buffer.
template <class T>
void Upload(GLenum target, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

}  // namespace Engine::Gl
