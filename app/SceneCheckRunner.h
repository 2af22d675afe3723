#pragma once
#include "app/Options.h"

namespace nd {

// `nextdoor --check-scenes [--scenes DIR]`: the content check of every scene file, on stdout.
int runSceneCheck(const Options& options);

}  // namespace nd
