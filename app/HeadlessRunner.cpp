#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "app/GameRuntime.h"
#include "platform/automation/Driver.h"
#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

namespace nd {

int runHeadless(const Options& options) {
    std::ifstream script(*options.script);
    if (!script) {
        std::cerr << "error: cannot read the script " << *options.script << "\n";
        return 2;
    }
    // A run without a window never starts a browser: a store page it opens is only logged.
    setProcessLauncher([](const std::vector<std::string>& argv) {
        Log::get().warning("headless run: not opening " + argv.back());
        return true;
    });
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
