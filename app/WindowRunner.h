#pragma once
#include <functional>
#include <optional>

#include "app/Options.h"

namespace nd {

struct WindowRunLimits {
    std::optional<int> frames;  // stop after this many frames (tests, measured runs)
    bool hidden = false;
    std::function<void(int frame)> beforeFrame;  // tests: runs before each frame (input events)
};

// Plays the game in a window until it is closed or the game quits; returns the process exit
// code. Without a display it says so in one line and points to --headless.
int runWindowed(const Options& options, const WindowRunLimits& limits = {});

}  // namespace nd
