/*
 * Looks up each OpenGL ES entry point of the table by name through SDL and stops at the first that
 * is absent.
 */
#include "render/GlFunctions.h"

#include <SDL2/SDL_video.h>

namespace nd {

bool GlFunctions::load(std::string& missing) {
#define ND_GL_LOAD(name, upper)                                                               \
    name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name));           \
    if (!name) {                                                                               \
        missing = "gl" #name;                                                                  \
        return false;                                                                          \
    }
    // Expands to one lookup per entry, so ActiveTexture asks for "glActiveTexture"; entries after
    // a failed one keep their old value.
    ND_GL_FUNCTIONS(ND_GL_LOAD)
#undef ND_GL_LOAD
    return true;
}

}  // namespace nd
