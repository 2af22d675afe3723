/*
 * Fills lines greedily in one pass, gathering letters in a word that place() puts on the last line
 * or a new one.
 */
#include "platform/ui/TextLines.h"

namespace nd {

std::vector<std::u32string> wrapLines(
    const std::u32string& text, float width,
    const std::function<float(const std::u32string&)>& measure) {
    std::vector<std::u32string> lines(1);
    std::u32string word;
    const auto place = [&] {
        std::u32string& line = lines.back();
        // Two spaces in a row place an empty word, which still adds its space.
        const std::u32string joined = line.empty() ? word : line + U' ' + word;
        if (line.empty() || measure(joined) <= width)
            line = joined;
        else
            lines.push_back(word);
        word.clear();
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            place();
            lines.emplace_back();
        } else if (c == U' ') {
            place();
        } else {
            word.push_back(c);
        }
    }
    // The last word has no space after it; empty text yields one empty line.
    place();
    return lines;
}

}  // namespace nd
