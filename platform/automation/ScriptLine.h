#pragma once
// One line of an automation script, split into words. Words are separated by spaces; a word in
// double quotes may contain spaces ("/Canvas/Main Menu"). '#' outside quotes starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string rest(std::size_t fromWord) const;  // words from that index, joined by spaces
};

// Returns nullopt for a blank or comment-only line; sets `error` for an unterminated quote.
std::optional<ScriptLine> parseScriptLine(std::string_view text, int number, std::string& error);

}  // namespace nd
