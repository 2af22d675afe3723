#pragma once
// An SDL window with an OpenGL ES 3.0 context and our GL table. Also used hidden, without any
// display, under SDL_VIDEODRIVER=offscreen (screenshots from the headless runner and tests).
#include <memory>
#include <string>

#include "render/GlFunctions.h"

struct SDL_Window;

namespace nd {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;
    bool vsync = true;
    std::string title = "Next Door";
};

class GlWindow {
public:
    // nullptr with `error` set when there is no display or no ES 3.0 context.
    static std::unique_ptr<GlWindow> open(const WindowSettings& settings, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    const GlFunctions& gl() const { return gl_; }
    SDL_Window* sdl() const { return window_; }
    void drawableSize(int& width, int& height) const;
    // Whether swapping waits for the display (otherwise the loop paces itself).
    bool vsynced() const { return vsync_; }
    void swap();
    // Makes this window's context the one GL calls go to (several windows in one process).
    void makeCurrent();

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    GlFunctions gl_;
};

}  // namespace nd
