#pragma once
// How the components every level shares (the player's interactions, the neighbour's reactions,
// the world triggers, the hints) reach the script of one level. They never include a level
// script: they name its class and the operation or field they want, and the script's own
// reflection table answers (game_flow/ComponentByName). A lookup is empty unless that level is
// the one being played and its script is alive; every use of an empty lookup does nothing, and
// reads give zero or null. So a hook for a level whose script is not built yet is harmless.
#include <string_view>

#include "game_flow/ComponentByName.h"

namespace nd {

// The current level number (Preferences.Instance's Level), or 0 when no progress is loaded.
int currentLevel();

class LevelScript : public ComponentByName {
public:
    // The live script of class `className` when `level` is the current level; empty otherwise.
    static LevelScript find(int level, std::string_view className);
    // The live script of class `className`, whatever the current level.
    static LevelScript any(std::string_view className);

    // A level script enrolls when it sets its class-wide instance; it leaves on its own when it
    // is destroyed (the lookup holds a handle that reads empty then).
    static void enroll(Component& script);

private:
    explicit LevelScript(Component* script) : ComponentByName(script, "level hook") {}
};

}  // namespace nd
