#pragma once
// The window game's word to the player when progress stops reaching the disk: a strip across
// the top of the screen for a few seconds, over everything, that takes no touch and stops
// nothing. It comes once for each spell of failed commits (StoredSettings::takeUnsavedNotice),
// never at every commit. Headless runs have no player to tell; the log has the line.
#include <string>

#include <glm/vec2.hpp>

#include "render/ScreenOverlay.h"

namespace nd {

class UnsavedNotice : public ScreenOverlay {
public:
    static constexpr float kShownSeconds = 6;
    static constexpr const char* kText =
        "Progress can't be saved: the storage is full or read-only.\n"
        "Play on - it saves again when it can.";

    // One pass of the main loop that took `seconds` of real time: asks the store whether a
    // spell of failures began, and counts the strip's time down.
    void frame(float seconds);
    bool shown() const { return left_ > 0; }
    void layout(glm::vec2 screen) { screen_ = screen; }

    void draw(UiPainter& painter, const World& world) override;

private:
    float left_ = 0;
    glm::vec2 screen_{1280, 720};
};

}  // namespace nd
