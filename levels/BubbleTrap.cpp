/*
 * Switches a level's objects around its opening cutscene: endOpening follows hideForOpening and
 * undoes it, except that MainDoor and Playerthings stay off.
 */
#include "levels/BubbleTrap.h"

#include "front_end/dialoges.h"
#include "levels/LevelStaging.h"

namespace nd {

using staging::show;

void BubbleTrap::hideForOpening(Component& script, const char* operation) {
    show(script, operation, ClosedMainDoor, true);
    staging::off(script, operation, Player, Playerthings, Enemy, MainDoor);
    show(script, operation, Cutscene1, true);
}

void BubbleTrap::endOpening(Component& script, const char* operation) {
    show(script, operation, ClosedMainDoor, false);
    staging::on(script, operation, Player, Enemy);
    staging::off(script, operation, MainDoor, Cutscene1);
    // Comes last, when the cutscene is off and the player is back on.
    staging::step(script, operation, [] { dialoges::instance->Dialoge1On(); });
}

}  // namespace nd
