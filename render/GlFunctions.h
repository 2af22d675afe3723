#pragma once
// Our own table of OpenGL ES 3.0 entry points, filled through SDL_GL_GetProcAddress. The ES
// headers are used for their types and constants only (prototypes off), so the same code runs
// on GLX, EGL and WebGL2.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

#include <string>

#define ND_GL_FUNCTIONS(X)                                                                    \
    X(ActiveTexture, ACTIVETEXTURE) X(AttachShader, ATTACHSHADER)                             \
    X(BindBuffer, BINDBUFFER) X(BindTexture, BINDTEXTURE) X(BindVertexArray, BINDVERTEXARRAY) \
    X(BlendFunc, BLENDFUNC) X(BufferData, BUFFERDATA) X(BufferSubData, BUFFERSUBDATA)         \
    X(Clear, CLEAR) X(ClearColor, CLEARCOLOR) X(CompileShader, COMPILESHADER)                 \
    X(CreateProgram, CREATEPROGRAM) X(CreateShader, CREATESHADER)                             \
    X(CullFace, CULLFACE) X(DeleteBuffers, DELETEBUFFERS) X(DeleteProgram, DELETEPROGRAM)     \
    X(DeleteShader, DELETESHADER) X(DeleteTextures, DELETETEXTURES)                           \
    X(DeleteVertexArrays, DELETEVERTEXARRAYS) X(DepthFunc, DEPTHFUNC)                         \
    X(DepthMask, DEPTHMASK) X(Disable, DISABLE) X(DrawArrays, DRAWARRAYS)                     \
    X(DrawElements, DRAWELEMENTS) X(Enable, ENABLE)                                           \
    X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) X(Finish, FINISH)                     \
    X(FrontFace, FRONTFACE) X(GenBuffers, GENBUFFERS) X(GenTextures, GENTEXTURES)             \
    X(GenerateMipmap, GENERATEMIPMAP) X(TexImage3D, TEXIMAGE3D)                               \
    X(GenVertexArrays, GENVERTEXARRAYS) X(GetError, GETERROR)                                 \
    X(GetProgramInfoLog, GETPROGRAMINFOLOG) X(GetProgramiv, GETPROGRAMIV)                     \
    X(GetShaderInfoLog, GETSHADERINFOLOG) X(GetShaderiv, GETSHADERIV) X(GetString, GETSTRING) \
    X(GetUniformLocation, GETUNIFORMLOCATION) X(LinkProgram, LINKPROGRAM)                     \
    X(PixelStorei, PIXELSTOREI) X(ReadPixels, READPIXELS) X(Scissor, SCISSOR)                 \
    X(ShaderSource, SHADERSOURCE) X(TexImage2D, TEXIMAGE2D) X(TexParameteri, TEXPARAMETERI)   \
    X(Uniform1f, UNIFORM1F) X(Uniform1i, UNIFORM1I) X(Uniform2f, UNIFORM2F)                   \
    X(Uniform2fv, UNIFORM2FV)                                                                 \
    X(Uniform3fv, UNIFORM3FV) X(Uniform4fv, UNIFORM4FV) X(UniformMatrix4fv, UNIFORMMATRIX4FV) \
    X(UseProgram, USEPROGRAM) X(VertexAttribPointer, VERTEXATTRIBPOINTER)                     \
    X(Viewport, VIEWPORT)

namespace nd {

struct GlFunctions {
#define ND_GL_MEMBER(name, upper) PFNGL##upper##PROC name = nullptr;
    ND_GL_FUNCTIONS(ND_GL_MEMBER)
#undef ND_GL_MEMBER

    // Fills the table from the current context; false (with `missing` naming the first absent
    // entry point) when one is not there.
    bool load(std::string& missing);
};

}  // namespace nd
