#include "neighbour_world/CheckPoint.h"

#include "game_flow/LevelEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void CheckPoint::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    // The level counts the pass where it counts them, and may ask for silence (reply 1).
    LevelEventInfo reached{LevelEvent::CheckpointReached, {}, this};
    tellLevel(reached);
    if (reached.reply != 1)
        if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
    if (GameObject* next = NextCheckPoint.tryGet()) next->setActive(true);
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
