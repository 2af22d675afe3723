/*
 * Picks the data directory from three sources in order of priority, then creates it. The choice is
 * kept apart from the environment and the disk, so it depends on nothing but the values passed in.
 */
#include "platform/services/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/CommandLine.h"

namespace nd {

namespace {

constexpr const char* kGameFolder = "nextdoor";

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// A variable that is set but empty counts as not set, so the next source gets its turn.
bool usable(const std::optional<std::string>& value) {
    return value && !value->empty();
}

}  // namespace

std::filesystem::path chooseDataDirectory(const DataDirectorySources& sources) {
    if (usable(sources.commandLine)) return *sources.commandLine;
    if (usable(sources.xdgDataHome) && std::filesystem::path(*sources.xdgDataHome).is_absolute())
        return std::filesystem::path(*sources.xdgDataHome) / kGameFolder;
    if (usable(sources.home))
        return std::filesystem::path(*sources.home) / ".local" / "share" / kGameFolder;
    return {};
}

std::optional<std::filesystem::path> prepareDataDirectory(const CommandLine& commandLine) {
    const std::filesystem::path chosen = chooseDataDirectory(
        {commandLine.value("--data-dir"), environment("XDG_DATA_HOME"), environment("HOME")});
    if (chosen.empty()) {
        Log::get().error("no data directory: give --data-dir or set HOME");
        return std::nullopt;
    }
    std::error_code ec;
    // Made absolute so that a later change of working directory doesn't move the data.
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, ec);
    if (!ec) std::filesystem::create_directories(absolute, ec);
    // When an earlier step failed, the `||` stops before is_directory can overwrite `ec`, which
    // the message below still needs.
    if (ec || !std::filesystem::is_directory(absolute, ec)) {
        Log::get().error("cannot create data directory " + chosen.string() + ": " +
                         (ec ? ec.message() : "not a directory"));
        return std::nullopt;
    }
    return absolute;
}

}  // namespace nd
