#pragma once
#include <string>

namespace nd {
class Driver;
// screenshot FILE [WIDTH HEIGHT]: draws the world as it is now (scene, touch controls, UI,
// advert) into FILE as PNG, 1280x720 unless sized. The first use opens a hidden GL window,
// under SDL's offscreen driver unless SDL_VIDEODRIVER names another, so it needs no display.
// UI pictures come from `spriteDirectory` (the window game uses the scenes folder's sprites/).
void addScreenshotCommand(Driver& driver, std::string spriteDirectory = {});
}  // namespace nd
