/*
 * Checks the scene folder the options lead to and returns checkScenes' result.
 */
#include "app/SceneCheckRunner.h"

#include <iostream>

#include "app/GameRuntime.h"
#include "platform/scenefile/SceneCheck.h"

namespace nd {

int runSceneCheck(const Options& options) { return checkScenes(findScenesDir(options), std::cout); }

}  // namespace nd
