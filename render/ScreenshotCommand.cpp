/*
 * Registers a script command that draws the world once, off screen, and saves the picture as a
 * PNG. Every call shares one Shooter, whose window and renderer are made by the first well-formed
 * call and reused while the size stays the same. A call checks its words, gets a renderer of the
 * right size, lays the UI and overlays out for the picture, renders, puts the UI's screen size
 * back and then saves.
 */
#include "render/ScreenshotCommand.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"
#include "render/AdOverlayView.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"
#include "render/TouchOverlay.h"

namespace nd {
namespace {

constexpr int kLargest = 8192;

struct Shooter {
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    TouchOverlay touch;
    AdOverlayView ads;
    glm::ivec2 size{0, 0};
    std::string sprites;
    std::string failure;  // why no renderer could be made; kept so every line says it
};

// The whole word must be a number: "720p" stops at the p and is refused, as are 0, -5 and 8193.
bool parseSide(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= kLargest;
}

// The offscreen driver cannot resize a window's surface: a new size is a new window.
bool open(Shooter& c, int width, int height) {
    if (c.renderer && c.size == glm::ivec2(width, height)) return true;
    // One failed attempt is final: later calls return here with the same message, whatever their
    // size.
    if (!c.failure.empty()) return false;
    // The renderer goes first, while the window whose GL functions it was given still exists.
    c.renderer.reset();
    c.window.reset();
#ifndef __EMSCRIPTEN__  // in a page the one window there is, the canvas, takes the picture
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    settings.width = width;
    settings.height = height;
    c.window = GlWindow::open(settings, c.failure);
    if (c.window) c.renderer = Renderer::create(c.window->gl(), c.failure);
    if (!c.renderer) {
        c.window.reset();
        c.failure = "no renderer: " + c.failure;
        return false;
    }
    // A new renderer knows no overlays, so both are added again after each change of size.
    c.renderer->addOverlay(&c.touch, Renderer::Layer::UnderUi);
    c.renderer->addOverlay(&c.ads, Renderer::Layer::OverUi);
    c.renderer->setSpriteDirectory(c.sprites);
    c.size = {width, height};
    return true;
}

CommandResult shoot(Shooter& c, const ScriptLine& l, Driver& d) {
    const std::size_t n = l.words.size();
    int width = 1280, height = 720;
    if ((n != 2 && n != 4) ||
        (n == 4 && (!parseSide(l.words[2], width) || !parseSide(l.words[3], height))))
        return CommandResult::malformed("usage: screenshot FILE [WIDTH HEIGHT]");
    if (!open(c, width, height)) return CommandResult::failed(c.failure);
    // The UI is laid out for the picture's size while it is drawn.
    const glm::vec2 screen = UiSystem::screenSize();
    const glm::vec2 size{float(width), float(height)};
    // The screen size is shared by the whole UI, so it is set before the overlays read the safe
    // area and put back after the render.
    UiSystem::setScreenSize(size.x, size.y);
    c.touch.layout(size);
    c.ads.layout(size);
    c.window->makeCurrent();
    c.renderer->render(d.engine().world(), width, height);
    UiSystem::setScreenSize(screen.x, screen.y);
    std::string error;
    if (!c.renderer->saveScreenshot(l.words[1], width, height, error))
        return CommandResult::failed(error);
    return CommandResult::ok();
}

}  // namespace

void addScreenshotCommand(Driver& driver, std::string spriteDirectory) {
    // The handler's copy of this pointer keeps the window and renderer alive between calls.
    auto camera = std::make_shared<Shooter>();
    camera->sprites = std::move(spriteDirectory);
    driver.addCommand("screenshot", [camera](const ScriptLine& l, Driver& d) {
        return shoot(*camera, l, d);
    });
}

}  // namespace nd
