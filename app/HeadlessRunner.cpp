#include "app/HeadlessRunner.h"

#include <filesystem>
#include <iostream>

#include "app/GameRuntime.h"
#include "platform/automation/Driver.h"
#include "platform/automation/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

namespace nd {

int runHeadless(const Options& options) {
    const std::filesystem::path file = *options.script;
    // A folder, a FIFO or a device in the script's place is refused unread.
    if (const RegularFileText text = Driver::readScript(file); !text.ok()) {
        std::cerr << "error: cannot read the script " << file.string() << ": "
                  << (text.error.empty() ? "no such file" : text.error) << "\n";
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
    const ScriptResult result = driver->runScriptFile(file, std::cout);
    if (options.stateHash) std::cout << stateHashLine(runtime->engine().world()) << "\n";
    driver.reset();
    if (!runtime->close()) {  // commits the stored settings
        std::cout << runtime->notSavedLine() << "\n";
        return 1;
    }
    return result.exitCode();
}

}  // namespace nd
