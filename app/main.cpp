// nextdoor: the game, the headless automation runner and the content check.
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SceneCheckRunner.h"
#include "app/WebRunner.h"
#include "app/WindowRunner.h"

// Turns the command line into options, then hands them to exactly one runner, whose result becomes
// the exit code; unparsable arguments end with 2 before any runner starts.
int main(int argc, char** argv) {
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<nd::Options> options = nd::parseOptions(args, error);
    if (!options) {
        std::cerr << "nextdoor: " << error << "\n" << nd::kUsage;
        return 2;
    }
    if (options->help) {
        std::cout << nd::kUsage;
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // Only windowed play differs in the browser; the other two modes fall through to the shared
    // lines below.
    if (!options->headless && !options->checkScenes) return nd::runInBrowser(*options);
#endif
    // Tested before headless, so the scene check wins when both are set.
    if (options->checkScenes) return nd::runSceneCheck(*options);
    if (options->headless) return nd::runHeadless(*options);
    return nd::runWindowed(*options);
}
