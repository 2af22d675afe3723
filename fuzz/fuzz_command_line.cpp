// The command line: any arguments (the input split at NUL bytes). The parser either refuses with
// a message or gives options that hold together; the option lookup of the services never fails.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "platform/core/Log.h"
#include "platform/services/CommandLine.h"

namespace {

// Aborting is what makes libFuzzer record the input as a crash, so a broken rule ends the run
// here.
[[noreturn]] void fail(const char* what) {
    std::cerr << what << "\n";
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nd::Log::get().setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // The bound is <= so that a NUL at the very end still yields a last empty argument: "a\0b"
    // gives "a" and "b", "a\0" gives "a" and "", and empty input gives one empty argument.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    const std::optional<nd::Options> options = nd::parseOptions(args, error);
    if (!options) {
        if (error.empty()) fail("refused without a message");
    } else {
        if (options->level && (*options->level < 1 || *options->level > 25)) fail("level out of range");
        // Checked in both directions: a script needs headless, and headless needs a script.
        if (options->script.has_value() != options->headless) fail("script without headless");
        if (options->layout &&
            (options->headless || options->checkScenes || options->layout->empty()))
            fail("a layout file without a window to describe");
    }
    // Built even when the parser refused the arguments, because the lookup must cope with those
    // too.
    const nd::CommandLine line(args);
    for (const char* name : {"--data-dir", "--ads", "--internet", "--seed", "--level", "--scenes"})
        (void)line.value(name);
    // The log outlives this call, so its errors are dropped before the next input runs in the same
    // process.
    nd::Log::get().clearErrors();
    return 0;
}
