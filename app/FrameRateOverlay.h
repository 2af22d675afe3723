#pragma once
// The window game's frame-rate read-out (F3): frames per second of real time over the last
// half second, in the top-left corner over everything else.
#include <string>

#include <glm/vec2.hpp>

#include "render/ScreenOverlay.h"

namespace nd {

class FrameRateOverlay : public ScreenOverlay {
public:
    // One pass of the main loop that took `seconds` of real time.
    void frame(float seconds);
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    // "60 fps"; "-" until half a second has gone by.
    const std::string& text() const { return text_; }
    void layout(glm::vec2 screen) { screen_ = screen; }

    void draw(UiPainter& painter, const World& world) override;

private:
    bool shown_ = false;
    int frames_ = 0;
    float seconds_ = 0;
    std::string text_ = "-";
    glm::vec2 screen_{1280, 720};
};

}  // namespace nd
