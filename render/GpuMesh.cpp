/*
 * Keeps one MeshStream on the GPU: the constructor records how MeshVertex bytes map to six shader
 * attributes, upload() replaces the contents, and drawing reads them back as triangles. The vertex
 * array object carries that layout between calls, so it is set up just once. draw() binds and
 * unbinds by itself, while drawRange() leaves binding to the caller so that several ranges can
 * share one bind().
 */
#include "render/GpuMesh.h"

#include <cstddef>

namespace nd {

GpuMesh::GpuMesh(const GlFunctions& gl) : gl_(gl) {
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ibo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array object remembers this index binding, so it must be bound first; upload()
    // and the draws rely on that.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            at(offsetof(MeshVertex, colour)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, lit)));
    gl_.EnableVertexAttribArray(4);
    gl_.VertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            at(offsetof(MeshVertex, pattern)));
    // The surface kind and the pattern scale, as plain numbers.
    gl_.EnableVertexAttribArray(5);
    // Not normalised, unlike the colours: a scale byte of 16 reaches the shader as 16.0, while a
    // lit byte of 255 arrives as 1.0. One attribute reads surface and scale because they are
    // adjacent bytes.
    gl_.VertexAttribPointer(5, 2, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                            at(offsetof(MeshVertex, surface)));
    gl_.BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl_.DeleteVertexArrays(1, &vao_);
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteBuffers(1, &ibo_);
}

// An empty stream goes up as no data at all: a browser's GL takes a zero length beside a
// pointer as "the rest of the memory it points into" and copies the whole heap every frame.
void GpuMesh::upload(const MeshStream& stream, GLenum usage) {
    const auto vertexBytes = static_cast<GLsizeiptr>(stream.vertices.size() * sizeof(MeshVertex));
    const auto indexBytes = static_cast<GLsizeiptr>(stream.indices.size() * sizeof(std::uint32_t));
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, vertexBytes, vertexBytes ? stream.vertices.data() : nullptr,
                   usage);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes,
                   indexBytes ? stream.indices.data() : nullptr, usage);
    gl_.BindVertexArray(0);
    count_ = static_cast<GLsizei>(stream.indices.size());
}

void GpuMesh::bind() const { gl_.BindVertexArray(vao_); }

void GpuMesh::unbind() const { gl_.BindVertexArray(0); }

// Needs bind() beforehand and a range inside the uploaded indices. The offset is in bytes: first =
// 6 starts at byte 24.
void GpuMesh::drawRange(GLsizei first, GLsizei count) const {
    if (count <= 0) return;
    const auto offset = static_cast<std::size_t>(first) * sizeof(std::uint32_t);
    gl_.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

void GpuMesh::draw() const {
    if (count_ == 0) return;
    gl_.BindVertexArray(vao_);
    gl_.DrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
    gl_.BindVertexArray(0);
}

}  // namespace nd
