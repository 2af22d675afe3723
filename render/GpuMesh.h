#pragma once
// One vertex/index buffer pair on the GPU holding a MeshStream, drawn in one call.
#include "render/GlFunctions.h"
#include "render/MeshBuilder.h"

namespace nd {

class GpuMesh {
public:
    explicit GpuMesh(const GlFunctions& gl);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // GL_STATIC_DRAW for geometry kept across frames, GL_STREAM_DRAW for a frame's own.
    void upload(const MeshStream& stream, GLenum usage);
    void draw() const;
    // Indices [first, first + count) only; the buffer stays bound between calls with `bound`.
    void drawRange(GLsizei first, GLsizei count) const;
    void bind() const;
    void unbind() const;
    GLsizei indexCount() const { return count_; }

private:
    const GlFunctions& gl_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace nd
