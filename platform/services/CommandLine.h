#pragma once
// The game's command line, read as "--name value" or "--name=value" options.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

class CommandLine {
  public:
    CommandLine() = default;
    CommandLine(int argc, const char* const* argv);  // argv[0], the program, is skipped
    explicit CommandLine(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    // The value of option `name` (spelled with its dashes, e.g. "--data-dir"); the last one
    // given wins. An option given without a value logs an error and counts as absent.
    std::optional<std::string> value(std::string_view name) const;

    const std::vector<std::string>& arguments() const { return arguments_; }

  private:
    std::vector<std::string> arguments_;
};

}  // namespace nd
