#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "app/GameRuntime.h"
#include "platform/automation/Driver.h"

namespace nd {

int runHeadless(const Options& options) {
    std::ifstream script(*options.script);
    if (!script) {
        std::cerr << "error: cannot read the script " << *options.script << "\n";
        return 2;
    }
    auto runtime = GameRuntime::create(options);
    if (!runtime) return 2;
    auto driver = runtime->makeDriver();
    if (options.level && !runtime->startGame(options.level)) return 2;
    const ScriptResult result = driver->runScript(script, std::cout);
    driver.reset();
    runtime.reset();  // commits the stored settings
    return result.exitCode();
}

}  // namespace nd
