#pragma once
// Reads the current framebuffer back and writes it as a PNG (rows top first).
#include <cstdint>
#include <string>
#include <vector>

#include "render/GlFunctions.h"

namespace nd {

// RGBA pixels of the framebuffer, top row first.
std::vector<std::uint8_t> readPixels(const GlFunctions& gl, int width, int height);
bool writeScreenshot(const GlFunctions& gl, const std::string& path, int width, int height,
                     std::string& error);
bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace nd
