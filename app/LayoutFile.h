#pragma once
// What the window shows where, for tests that play the real window with the system's own
// pointer and keys (`--layout FILE`): the screen, the window's size and state, every button a
// click would press now, the scroll strips, the advert's close control, a point of the view
// (where a click captures the mouse for looking) and the player's place and look. Positions
// are the window system's pixels of the window, origin top-left, y down, as a pointer is moved
// there; a control is given by its centre (where a click lands) and size. The file is replaced
// (a temporary renamed over it) whenever any of it changes, so a reader never sees half of it.
//
//   scene MainMenu
//   window 1280 720
//   paused 0
//   pointer free            (or captured: the mouse looks around and presses no button)
//   timescale 1
//   button /Canvas/btnPlay 640 412 260 96
//   strip /Canvas/Strip 640 380 1180 330
//   advert-close 1212 68 72 72
//   view 960 360            (a point where a click reaches the game's view, not its UI)
//   player 3.20 0.00 5.10 90.0 -4.5      (position x y z; yaw and pitch, -180 to 180 degrees)
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/UiRect.h"

namespace nd {

class World;

struct WindowView {
    std::string scene;
    glm::ivec2 window{0, 0};    // the window's size in the window system's pixels
    glm::ivec2 drawable{0, 0};  // the picture's size in pixels, which the UI lays out for
    bool paused = false;        // the window lost the focus or was minimised
    bool pointerCaptured = false;
    bool viewTakesClicks = false;  // the touch controls are shown: a click into the view looks
    float timeScale = 1;
    std::optional<UiRect> advertClose;  // while a full-screen advert takes every touch
};

// The file's text for this world as the window shows it.
std::string describeLayout(const World& world, const WindowView& view);

class LayoutFile {
public:
    explicit LayoutFile(std::string path) : path_(std::move(path)) {}
    // Writes the text when it differs from the last one written; false (with `error`) when the
    // file could not be replaced.
    bool write(const std::string& text, std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string written_;
    bool wroteOnce_ = false;
};

}  // namespace nd
