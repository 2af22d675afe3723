#pragma once
// The game in a browser page (the web build): the same runtime and window game as the desktop,
// driven by the page's animation frames instead of a loop of its own, with the scene files packed
// into the page at /scenes and the player's progress in the browser's storage at /data.
#include "app/Options.h"

namespace nd {

// Starts the game and returns at once; the page calls it back every frame from then on.
int runInBrowser(const Options& options);

}  // namespace nd
