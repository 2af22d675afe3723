#pragma once
// The soak's random player and its census, as script commands:
//   monkey SECONDS [SEED]  plays for SECONDS of game time: heads for an item or fixture the
//                          interaction ray reacts to and takes it, works it or throws it; walks
//                          and looks on the stick axes, taps whatever button is shown and on top,
//                          presses the touch controls' keys, answers or closes adverts, waits;
//                          fails when the exception boundary wrote an error line meanwhile.
//                          The same seed on the same game plays the same way.
//   census note            notes the world's object count and the memory in use, keeping the
//                          largest seen (the first pass over the levels, once every kept object
//                          and cache exists);
//   census check           fails when either grew past what was noted (objects at all, memory by
//                          more than kMemorySlack). Take both at the same screen. Both log
//                          their figures.
#include <cstddef>

#include "platform/automation/MovementCommands.h"

namespace nd {

class Driver;

// Measured on the sanitizer build (the soak's), heap in use on the first screen after each
// visit: a round of eight passes grew by 193 KiB after the first, all but 1 KiB of it the silent
// sound backend's record of recent sound events filling to its cap (4096 events, 256 KiB) in
// the first three passes; after that a pass grew by about 34 bytes. A visit that kept the level
// screen alive would keep about 1.8 MiB (1,500 objects). Twice the sound record's cap lets it
// fill and still catches a quarter of that.
inline constexpr std::size_t kMemorySlack = 512u << 10;

// `hooks`: the player's look, as the movement commands are given it.
void addMonkeyCommands(Driver& driver, MovementHooks hooks = {});

}  // namespace nd
