#include "player/OnDisableFunc.h"

#include "game_flow/LevelEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void OnDisableFunc::onDisable() {
    // Only the object's own switch going off counts: the component being switched off, a parent
    // going out or the object's removal leave its own switch on.
    if (gameObject().activeSelf()) return;
    tellLevel(LevelEvent::PanMissed, {}, this);
}

ND_COMPONENT(OnDisableFunc) {}

}  // namespace nd
