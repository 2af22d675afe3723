/*
 * Opens hidden windows for render tests and compares their frames with stored pictures.
 * Offscreen::get() keeps one window and renderer for the whole program, while openWindowGame()
 * opens a new game on each call. Both choose the SDL driver through the environment before opening
 * anything. compareWithGolden() works on plain RGBA bytes and needs neither.
 */
#include "Offscreen.h"

#include <cstdlib>
#include <filesystem>

#include <stb_image.h>

#include "render/Screenshot.h"

namespace ndtest {

Offscreen* Offscreen::get(std::string& error) {
    static std::string failure;
    // Runs once; a failure is kept too, so later calls return nullptr with the same message
    // instead of trying again.
    static std::unique_ptr<Offscreen> instance = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto o = std::make_unique<Offscreen>();
        nd::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        o->window = nd::GlWindow::open(settings, failure);
        if (o->window) o->renderer = nd::Renderer::create(o->window->gl(), failure);
        // Covers a missing window as well as a failed renderer.
        if (!o->renderer) o.reset();
        return o;
    }();
    error = failure;
    // Another window may have taken over the current context since the last call.
    if (instance) instance->window->makeCurrent();
    return instance.get();
}

std::unique_ptr<nd::WindowGame> openWindowGame(nd::Engine& engine, int width, int height,
                                               std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    nd::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    return nd::WindowGame::open(engine, settings, error);
}

std::string compareWithGolden(const std::string& name, int width, int height,
                              const std::vector<std::uint8_t>& rgba, double maxOffPixels) {
    const char* source = std::getenv("ND_SOURCE_DIR");
    const std::filesystem::path dir =
        std::filesystem::path(source ? source : ND_TEST_SOURCE_DIR) / "tests/render/golden";
    const std::string path = (dir / (name + ".png")).string();
    std::string error;
    // Update mode returns here and compares nothing.
    if (const char* update = std::getenv("ND_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(dir);
        return nd::writePng(path, width, height, rgba, error) ? "" : error;
    }
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file has, to match the layout of `rgba`.
    stbi_uc* golden = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!golden) return "no golden picture " + path + " (run with ND_UPDATE_GOLDEN=1)";
    std::string result;
    if (w != width || h != height) {
        result = "golden picture is " + std::to_string(w) + "x" + std::to_string(h);
    } else {
        std::size_t off = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                // A difference of 12 still passes. The break counts a pixel once however many
                // channels differ; alpha is not compared.
                if (std::abs(int(rgba[i + c]) - int(golden[i + c])) > 12) {
                    ++off;
                    break;
                }
            }
        }
        // At 480 x 270 the default of 0.005 lets 648 of 129600 pixels differ; 649 fail.
        const double fraction = double(off) / double(std::size_t(width) * std::size_t(height));
        if (fraction > maxOffPixels) {
            result = std::to_string(off) + " pixels differ from " + path;
            nd::writePng(name + ".actual.png", width, height, rgba, error);
        }
    }
    stbi_image_free(golden);
    return result;
}

}  // namespace ndtest
