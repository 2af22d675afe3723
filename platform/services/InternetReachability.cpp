/*
 * Holds one process-wide on/off flag, atomic so that threads can read and set it without a lock.
 */
#include "platform/services/InternetReachability.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/services/CommandLine.h"

namespace nd {

namespace {
std::atomic<bool> reachableFlag{true};
}  // namespace

void setInternetReachable(bool reachable) {
    reachableFlag.store(reachable);
}
bool internetReachable() {
    return reachableFlag.load();
}

bool applyInternetOption(const CommandLine& commandLine) {
    const std::optional<std::string> value = commandLine.value("--internet");
    // An option that was not given is a success and leaves the flag alone; the comparison is
    // case-sensitive, so "ON" is refused.
    if (!value) return true;
    if (*value == "on" || *value == "off") {
        setInternetReachable(*value == "on");
        return true;
    }
    Log::get().error("--internet takes on or off, not '" + *value + "'");
    return false;
}

}  // namespace nd
