/*
 * Answers a Player-tagged body's entry by calling an operation on the current level's script, or
 * GameManager's LevelComplete when the level has no case of its own.
 */
#include "neighbour_world/LevelCompletePlayer.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void LevelCompletePlayer::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    // The script name need not carry the level's number: level 7 calls CutScene3 on
    // Level14_CutScene1.
    switch (const int level = currentLevel()) {
        case 7: LevelScript::find(level, "Level14_CutScene1").call("CutScene3"); break;
        case 10: LevelScript::find(level, "Level10").call("CutScene2"); break;
        case 17: LevelScript::find(level, "Level17").call("CutScene2"); break;
        case 23: LevelScript::find(level, "Level23").call("CutScene3"); break;
        case 25: LevelScript::find(level, "Level25").call("CountTrigger"); break;
        default: GameManager::instance->LevelComplete(); break;
    }
}

ND_COMPONENT(LevelCompletePlayer) {}

}  // namespace nd
