#pragma once
// The automation driver's game-flow commands:
//   level N                      store N (1..25) as the current level through Preferences, load
//                                "GamePlay", run one frame (Preferences must be running: load
//                                the first screen before)
//   ad reward                    the rewarded video on screen is watched to its end and closed;
//                                one frame runs, in which its reward arrives
//   ad close                     the advert on screen is closed now (a video closed early earns
//                                nothing); one frame runs
//   ad ready | ad none           both advert formats are ready now and later loads fill, or
//                                nothing fills from now on
//   ad expect none|interstitial|rewarded
//                                a check: what is on screen (counts as passed or failed)
namespace nd {

class Driver;
struct DriverHooks;

void addGameFlowCommands(Driver& driver);

// The driver's reach into the game's services: `expect pref` reads the stored settings and
// `internet on|off` switches the reachability. The game and the tests give the driver the same.
void addStoreHooks(DriverHooks& hooks);

}  // namespace nd
