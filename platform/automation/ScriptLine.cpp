/*
 * Splits a script line into words in one pass from left to right, with each branch moving the
 * index past what it has read. rest() joins words with single spaces, so quotes and the original
 * spacing are not restored.
 */
#include "platform/automation/ScriptLine.h"

namespace nd {

std::string ScriptLine::rest(std::size_t fromWord) const {
    std::string out;
    for (std::size_t i = fromWord; i < words.size(); ++i) {
        if (i > fromWord) out += ' ';
        out += words[i];
    }
    return out;
}

std::optional<ScriptLine> parseScriptLine(std::string_view text, int number, std::string& error) {
    ScriptLine line;
    line.number = number;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // For "a b" in quotes at index 0, end is 4, the word is the 3 characters between, and
            // scanning resumes at 5.
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "unterminated quote";
                return std::nullopt;
            }
            line.words.emplace_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r')
                ++end;
            line.words.emplace_back(text.substr(i, end - i));
            i = end;
        }
    }
    // `error` is left untouched here, which is how a blank line differs from a failed one.
    if (line.words.empty()) return std::nullopt;
    return line;
}

}  // namespace nd
