#pragma once
// Opening a web address in the player's browser. Only well-formed https:// addresses are
// opened; they are handed to xdg-open as a single argument, without a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

// Starts argv[0] (looked up in PATH) with the given arguments and returns whether it started.
using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Why `url` may not be opened, or an empty string when it may: the scheme must be https, the
// host non-empty, and every character one that may appear in an address (ASCII, no spaces or
// control characters, '%' followed by two hex digits).
std::string urlRefusal(std::string_view url);

// Opens `url` with {"xdg-open", url}. A refused address logs an error containing "refused" and
// the address; a launch failure logs an error too. Returns whether the launcher started.
bool openUrl(std::string_view url);

// Replaces the launcher openUrl uses; an empty one restores spawnDetached.
void setProcessLauncher(ProcessLauncher launcher);

// The default launcher: posix_spawnp without a shell, stdin from /dev/null, no inherited file
// descriptors beyond stdout and stderr. Does not wait; finished children are reaped on later
// calls and by reapLaunchedProcesses(). Logs an error when the program cannot be started.
bool spawnDetached(const std::vector<std::string>& argv);

// Reaps children spawnDetached started that have exited; returns how many are still running.
std::size_t reapLaunchedProcesses();

}  // namespace nd
