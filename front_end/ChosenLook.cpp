/*
 * Matches the children's active state to the stored choice each time the object is enabled; zero
 * means no choice, and missing or already correct children are skipped.
 */
#include "front_end/ChosenLook.h"

#include <string>

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(ChosenLook) {}

void ChosenLook::onEnable() {
    const int chosen = StoredKeys::chosenNeighbour();
    if (!chosen) return;
    for (int i = 1; i <= StoredKeys::kNeighbourCount; ++i)
        if (GameObject* look = gameObject().findChild("Character" + std::to_string(i)))
            if (look->activeSelf() != (i == chosen)) look->setActive(i == chosen);
}

}  // namespace nd
