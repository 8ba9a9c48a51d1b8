// GlVertexArray: a vertex array over its own vertex buffer (and index buffer, for indexed
// geometry), with the attribute layout fixed once and both buffers refilled for each draw.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace engine {

// One vertex attribute; attributes take the locations 0, 1, ... in the order given.
struct GlAttribute {
    GLint components;
    GLenum type;
    bool normalized;
    size_t offset;
};

class GlVertexArray {
public:
    GlVertexArray() = default;
    ~GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;

    void Create(GLsizei stride, std::initializer_list<GlAttribute> attributes, bool indexed);
    // Binds the array with its buffers, for the Stream calls and the draws that follow.
    void Bind() const;
    static void Unbind() { glBindVertexArray(0); }
    // Refill the bound buffers.
    static void StreamVertices(const void* data, size_t bytes);
    static void StreamIndices(const void* data, size_t bytes);

private:
    GLuint array_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

}  // namespace engine
