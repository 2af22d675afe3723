#pragma once
// The soak's random player and its census, as script commands:
//   monkey SECONDS [SEED]  plays for SECONDS of game time: walks and looks on the stick axes,
//                          taps whatever button is shown and on top, presses the touch controls'
//                          keys, answers or closes adverts, waits; fails when the exception
//                          boundary wrote an error line meanwhile.
//   census note            notes the world's object count and the memory in use, keeping the
//                          largest seen (the first pass over the levels, once every kept object
//                          and cache exists);
//   census check           fails when either grew past what was noted (objects at all, memory by
//                          more than kMemorySlack). Take both at the same screen.
#include <cstddef>

namespace nd {

class Driver;

inline constexpr std::size_t kMemorySlack = 48u << 20;

void addMonkeyCommands(Driver& driver);

}  // namespace nd
