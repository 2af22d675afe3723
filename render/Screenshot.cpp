#include "render/Screenshot.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include <stb_image_write.h>

namespace nd {

std::vector<std::uint8_t> readPixels(const GlFunctions& gl, int width, int height) {
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // Unpadded rows match the buffer; a leftover alignment of 8 would overrun it at odd widths.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, PNG starts at the top: at height 3, y = 0 copies source row
    // 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * y));
    // Alpha left by blending would make the PNG see-through.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

// Written beside the target under a name of this process's own and renamed over it: two runs
// that take the same picture (a walkthrough part included by two tests side by side) never
// leave a file mixed from both.
bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string& error) {
    const std::string part = path + ".part-" + std::to_string(::getpid());
    if (!stbi_write_png(part.c_str(), width, height, 4, rgba.data(), width * 4)) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        error = "cannot write " + path;
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeScreenshot(const GlFunctions& gl, const std::string& path, int width, int height,
                     std::string& error) {
    return writePng(path, width, height, readPixels(gl, width, height), error);
}

}  // namespace nd
