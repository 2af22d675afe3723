#pragma once
// A linked GLSL ES 3.00 program and its uniform locations by name.
#include <map>
#include <string>

#include "render/GlFunctions.h"

namespace nd {

class ShaderProgram {
public:
    explicit ShaderProgram(const GlFunctions& gl) : gl_(gl) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with `error` holding the compiler's or linker's log.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { gl_.UseProgram(program_); }
    GLint uniform(const char* name);

private:
    GLuint compile(GLenum kind, const char* source, std::string& error);

    const GlFunctions& gl_;
    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace nd
