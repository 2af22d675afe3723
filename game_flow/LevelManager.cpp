#include "game_flow/LevelManager.h"

#include <string>

#include "game_flow/LevelBrief.h"
#include "game_flow/Preferences.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(LevelManager) {
    r.field("Levels", &LevelManager::Levels)
        .field("Player", &LevelManager::Player)
        .field("respawnPlayer", &LevelManager::respawnPlayer)
        .field("playerSpawns", &LevelManager::playerSpawns)
        .field("curLevel", &LevelManager::curLevel)
        .field("testLevel", &LevelManager::testLevel)
        .field("testLevelNum", &LevelManager::testLevelNum);
}

// The current level's root names its spawn in its brief; a screen that still lists spawns
// (playerSpawns, which the level screen leaves empty) is read when the root has no brief. An
// empty level (no brief, no list) keeps the player where the screen put him.
void LevelManager::activateLevel() {
    curLevel = chooseLevel();
    GameObject* root = curLevel >= 1 && curLevel <= levelCount() ? Levels[curLevel - 1].tryGet()
                                                                 : nullptr;
    LevelBrief* brief = root ? root->getComponent<LevelBrief>() : nullptr;
    LevelBrief::current.reset(brief);
    if (brief && brief->spawn) levelEntry(playerSpawns, curLevel) = brief->spawn;
    if (root && !brief && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::get().warning("LevelManager: " + root->path() +
                           " is an empty level: no mission, hints or spawn");
    }
    if (Player && respawnPlayer && (brief || !playerSpawns.empty())) {
        if (curLevel < 1 || curLevel > static_cast<int>(playerSpawns.size()) ||
            !playerSpawns[curLevel - 1]) {
            Log::get().error("LevelManager: no spawn point for level " + std::to_string(curLevel));
        } else {
            const Transform& spawn = playerSpawns[curLevel - 1]->transform();
            Player->transform().setPosition(spawn.position());
            Player->transform().setRotation(spawn.rotation());
        }
    }
    if (levelCount() == 0) {
        Log::get().error("LevelManager: no level objects");
        return;
    }
    Levels[curLevel - 1]->setActive(true);
}

// A stored level outside 1..number of levels (an edited or foreign settings file) would index
// past the level list; it is brought into range and stored back so every reader agrees.
int LevelManager::chooseLevel() {
    Preferences& prefs = *Preferences::Instance;
    if (testLevel) prefs.setLevel(testLevelNum);
    const int wanted = prefs.Level();
    if (levelCount() == 0 || (wanted >= 1 && wanted <= levelCount())) return wanted;
    // With 25 levels, a stored 0 becomes 1 and a stored 40 becomes 25.
    const int inRange = wanted < 1 ? 1 : levelCount();
    Log::get().error("LevelManager: level " + std::to_string(wanted) + " is not one of 1 to " +
                     std::to_string(levelCount()) + "; playing level " + std::to_string(inRange));
    prefs.setLevel(inRange);
    return inRange;
}

}  // namespace nd
