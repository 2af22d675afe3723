#pragma once
// A label's text broken into the lines it is drawn in: words (split at spaces) joined on a line
// while the line still fits the width, a newline always starting a new one. A word wider than
// the width stands alone on its line. The caller measures with the font it draws with.
#include <functional>
#include <string>
#include <vector>

namespace nd {

std::vector<std::u32string> wrapLines(
    const std::u32string& text, float width,
    const std::function<float(const std::u32string&)>& measure);

}  // namespace nd
