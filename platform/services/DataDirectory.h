#pragma once
// Where the game keeps its settings and log: the directory given with --data-dir, otherwise
// $XDG_DATA_HOME/nextdoor, otherwise $HOME/.local/share/nextdoor.
#include <filesystem>
#include <optional>
#include <string>

namespace nd {

class CommandLine;

struct DataDirectorySources {
    std::optional<std::string> commandLine;  // --data-dir, used as given
    std::optional<std::string> xdgDataHome;  // ignored unless absolute
    std::optional<std::string> home;
};

// Chooses without touching the disk; an empty path when no source is usable.
std::filesystem::path chooseDataDirectory(const DataDirectorySources& sources);

// Chooses from the command line and the environment and creates the directory. Logs an error
// and returns nothing when neither works.
std::optional<std::filesystem::path> prepareDataDirectory(const CommandLine& commandLine);

}  // namespace nd
