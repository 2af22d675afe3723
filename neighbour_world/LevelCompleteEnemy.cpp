/*
 * Passes trigger entries and solid collisions through one tag check, so an Enemy-tagged body
 * completes the level through the shared GameManager either way and other bodies are ignored.
 */
#include "neighbour_world/LevelCompleteEnemy.h"

#include "game_flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {
void winOnNeighbour(const Contact& contact) {
    if (contact.other && contact.other->compareTag("Enemy")) GameManager::instance->LevelComplete();
}
}  // namespace

void LevelCompleteEnemy::onTriggerEnter(const Contact& contact) { winOnNeighbour(contact); }
void LevelCompleteEnemy::onCollisionEnter(const Contact& contact) { winOnNeighbour(contact); }

ND_COMPONENT(LevelCompleteEnemy) {}

}  // namespace nd
