#pragma once
// Picks the level of the level screen: reads the stored level (or the test level), places the
// player at that level's spawn point and activates that level's root. The pass runs when the
// component is created and again before its first frame.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class LevelManager : public Component {
public:
    // Levels the game ships; the level screen holds one root for each.
    static constexpr int kShippedLevels = 25;

    std::vector<Ref<GameObject>> Levels;  // element n - 1 is level n
    Ref<GameObject> Player;
    bool respawnPlayer = false;
    std::vector<Ref<GameObject>> playerSpawns;
    std::int32_t curLevel = 1;
    bool testLevel = false;
    std::int32_t testLevelNum = 1;

    void awake() override { activateLevel(); }
    void start() override { activateLevel(); }

    int levelCount() const { return static_cast<int>(Levels.size()); }

private:
    void activateLevel();
    int chooseLevel();

    bool warnedEmpty_ = false;
};

}  // namespace nd
