/*
 * Turns the stored level number into an open level: chooseLevel settles the number, then
 * activateLevel uses it to index the spawn points and the level roots. Levels count from 1 and
 * both lists from 0, so level 3 uses element 2. Preferences must be live before this component
 * wakes.
 */
#include "game_flow/LevelManager.h"

#include <string>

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

void LevelManager::activateLevel() {
    curLevel = chooseLevel();
    if (Player && respawnPlayer) {
        // The spawn list is checked on its own because its length may differ from that of Levels.
        // Without a spawn point the player stays put and the level still opens.
        if (curLevel < 1 || curLevel > static_cast<int>(playerSpawns.size())) {
            Log::get().error("LevelManager: no spawn point for level " + std::to_string(curLevel));
        } else {
            const Transform& spawn = playerSpawns[curLevel - 1]->transform();
            Player->transform().setPosition(spawn.position());
            Player->transform().setRotation(spawn.rotation());
        }
    }
    // With no roots chooseLevel returns the stored number unchecked, so this return must come
    // before the index below.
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
