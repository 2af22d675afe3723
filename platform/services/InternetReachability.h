#pragma once
// Whether the game behaves as if the internet can be reached. Nothing is probed: the command
// line (--internet on|off) or the automation driver decides. On by default.

namespace nd {

class CommandLine;

void setInternetReachable(bool reachable);
bool internetReachable();

// Applies --internet on|off when given. Any other value logs an error, leaves the setting as
// it was and returns false.
bool applyInternetOption(const CommandLine& commandLine);

}  // namespace nd
