#pragma once
#include "app/Options.h"

namespace nd {

// Runs an automation script without a window; returns the process exit code.
int runHeadless(const Options& options);

}  // namespace nd
