/*
 * Handles the player's pass through one waypoint: sound, next link, optional count, then a delayed
 * switch-off. The next link is shown at once while this one lasts another 0.8 s, so both are
 * visible for that time.
 */
#include "neighbour_world/CheckPoint.h"

#include "game_flow/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {

// Levels whose script counts the passes in its `num`.
const char* countingScript(int level) {
    switch (level) {
        case 8: return "Level8";
        case 16: return "Level16";
        case 17: return "Level17";
        case 21: return "Level21";
        case 22: return "Level22";
        default: return nullptr;
    }
}

}  // namespace

void CheckPoint::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    const int level = currentLevel();
    if (level != 25)
        if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
    if (GameObject* next = NextCheckPoint.tryGet()) next->setActive(true);
    // Levels outside the table yield null and count nothing. In level 8 with num at 2, a pass
    // stores 3; if the script is not found, the count is skipped.
    if (const char* script = countingScript(level))
        if (LevelScript s = LevelScript::find(level, script)) s.setInt("num", s.getInt("num") + 1);
    startSequence(switchOff());
}

Sequence CheckPoint::switchOff() {
    co_await wait(kOffDelay);
    gameObject().setActive(false);
}

ND_COMPONENT(CheckPoint) {
    r.field("NextCheckPoint", &CheckPoint::NextCheckPoint);
}

}  // namespace nd
