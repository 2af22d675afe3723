/*
 * Compiles a vertex and a fragment shader, links them into one GL program and looks up uniforms on
 * demand. build() has to succeed before use() or uniform() mean anything, and the GL context must
 * still be current when the object is destroyed.
 */
#include "render/ShaderProgram.h"

#include <vector>

namespace nd {

ShaderProgram::~ShaderProgram() {
    if (program_) gl_.DeleteProgram(program_);
}

GLuint ShaderProgram::compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = gl_.CreateShader(kind);
    gl_.ShaderSource(shader, 1, &source, nullptr);
    gl_.CompileShader(shader);
    GLint ok = 0;
    gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    gl_.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so log.data() is a terminated string even when the driver reports
    // no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    gl_.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            log.data();
    gl_.DeleteShader(shader);
    return 0;
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource,
                          std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        gl_.DeleteShader(vs);
        return false;
    }
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vs);
    gl_.AttachShader(program_, fs);
    gl_.LinkProgram(program_);
    // GL only marks attached shaders for deletion; they go when the program does.
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    // program_ stays set after a failed link, and the destructor deletes it.
    return false;
}

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    // A name the program lacks is cached too, as -1, which the glUniform calls ignore.
    if (it == uniforms_.end())
        it = uniforms_.emplace(name, gl_.GetUniformLocation(program_, name)).first;
    return it->second;
}

}  // namespace nd
