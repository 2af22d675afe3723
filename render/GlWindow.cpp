/*
 * Brings up SDL video, a window, an OpenGL ES 3.0 context and the GL function table, in that
 * order, since each step rests on the one before. A step that fails sets the error text and
 * returns null. Once the object exists, its destructor undoes whatever had been made by then.
 */
#include "render/GlWindow.h"

#include <SDL2/SDL.h>

namespace nd {

std::unique_ptr<GlWindow> GlWindow::open(const WindowSettings& s, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Built only after video init succeeded: the destructor quits the subsystem, so each early
    // return below balances that init once.
    std::unique_ptr<GlWindow> w(new GlWindow);
    w->window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  s.width, s.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The interval applies to the current context, the one just created. vsync_ stays false if the
    // driver refuses.
    w->vsync_ = s.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!s.vsync) SDL_GL_SetSwapInterval(0);
    std::string missing;
    if (!w->gl_.load(missing)) {
        error = "the OpenGL ES driver lacks " + missing;
        return nullptr;
    }
    return w;
}

GlWindow::~GlWindow() {
    // The context goes before its window; either is null when open() gave up halfway.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

}  // namespace nd
