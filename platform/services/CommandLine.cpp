/*
 * Keeps the program's arguments as strings and searches them afresh for each option asked for.
 */
#include "platform/services/CommandLine.h"

#include "platform/core/Log.h"

namespace nd {

CommandLine::CommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) arguments_.emplace_back(argv[i]);
}

std::optional<std::string> CommandLine::value(std::string_view name) const {
    std::optional<std::string> found;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        const std::string_view argument = arguments_[i];
        if (argument == name) {
            if (i + 1 < arguments_.size()) {
                // The next argument is taken whatever it looks like, even if it starts with
                // dashes, and is skipped so it isn't matched as an option itself.
                found = arguments_[++i];
            } else {
                Log::get().error("command line option " + std::string(name) + " needs a value");
            }
        } else if (argument.size() > name.size() && argument.starts_with(name) &&
                   argument[name.size()] == '=') {
            found = std::string(argument.substr(name.size() + 1));
        }
    }
    return found;
}

}  // namespace nd
