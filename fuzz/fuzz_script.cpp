// Automation scripts: any text, through the whole command set of the game, on a fresh game with
// an empty data folder each time. A case runs at most kFrames frames, and pictures go to a
// scratch folder at a small size. Nothing may crash, hang, leak or trip a sanitizer; failed
// and malformed lines are fine.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/GameRuntime.h"
#include "platform/automation/Driver.h"
#include "platform/automation/ScriptLine.h"
#include "platform/core/Log.h"

namespace {

constexpr long kFrames = 600;
constexpr std::size_t kLines = 200;

std::filesystem::path scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nd::Log::get().setEchoToStderr(false);
    scratch = std::filesystem::temp_directory_path() / ("nd-fuzz-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dataDir = scratch / "data";
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);

    nd::Options options;
    options.dataDir = dataDir.string();
    options.scenesDir = (std::filesystem::path(ND_SOURCE_DIR) / "scenes").string();
    options.seed = 1;
    {
        auto runtime = nd::GameRuntime::create(options);
        if (!runtime) std::abort();
        auto driver = runtime->makeDriver();
        driver->limitFrames(kFrames);

        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        std::string text;
        for (int number = 1; number <= int(kLines) && std::getline(in, text); ++number) {
            std::string error;
            std::optional<nd::ScriptLine> line = nd::parseScriptLine(text, number, error);
            if (!line) continue;
            if (line->words[0] == "screenshot" && line->words.size() >= 2) {
                line->words[1] = (scratch / "shot.png").string();
                if (line->words.size() == 4) line->words[2] = line->words[3] = "32";
            }
            (void)driver->runLine(*line);
        }
    }
    nd::Log::get().clearErrors();
    return 0;
}
