/*
 * Owns one vertex array and its buffers on the current context. Create records the layout; for
 * each draw, Bind comes first, because the Stream calls name no object and refill whatever buffers
 * are bound.
 */
#include "engine/render/gl/GlVertexArray.h"

namespace engine {

GlVertexArray::~GlVertexArray() {
    // An object on which Create was never called has no GL names to free.
    if (array_ == 0) return;
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &vertices_);
    if (indices_ != 0) glDeleteBuffers(1, &indices_);
}

void GlVertexArray::Create(GLsizei stride, std::initializer_list<GlAttribute> attributes,
                           bool indexed) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    if (indexed) glGenBuffers(1, &indices_);
    // The vertex buffer must be bound before the attribute loop, since glVertexAttribPointer
    // records the buffer bound at that moment. The index buffer binding is stored in the vertex
    // array itself.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    if (indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type,
                              attribute.normalized ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<const void*>(attribute.offset));
        ++location;
    }
    glBindVertexArray(0);
}

void GlVertexArray::Bind() const {
    glBindVertexArray(array_);
    // The array buffer binding is not part of the vertex array's state.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void GlVertexArray::StreamVertices(const void* data, size_t bytes) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void GlVertexArray::StreamIndices(const void* data, size_t bytes) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace engine
