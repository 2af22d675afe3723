#pragma once
// One hidden window with a GL context for the whole test program, under SDL's offscreen
// driver (EGL and the software rasteriser: no display needed, the same pixels everywhere).
#include <memory>
#include <string>

#include "app/WindowGame.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"

namespace nd {
class Engine;
}

namespace ndtest {

struct Offscreen {
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    // nullptr with `error` set when no context could be made.
    static Offscreen* get(std::string& error);

    std::unique_ptr<nd::GlWindow> window;
    std::unique_ptr<nd::Renderer> renderer;
};

// The window game on `engine` in a hidden window of this size under the offscreen driver, with no
// sound device and no vsync; nullptr with `error` set when it cannot open.
std::unique_ptr<nd::WindowGame> openWindowGame(nd::Engine& engine, int width, int height,
                                               std::string& error);

// Compares a frame with the checked-in picture tests/render/golden/<name>.png. With
// ND_UPDATE_GOLDEN=1 in the environment it writes the picture instead. Returns an empty
// string when they match: at most `maxOffPixels` (a fraction) differ by more than 12 levels in
// a channel.
std::string compareWithGolden(const std::string& name, int width, int height,
                              const std::vector<std::uint8_t>& rgba, double maxOffPixels = 0.005);

}  // namespace ndtest
