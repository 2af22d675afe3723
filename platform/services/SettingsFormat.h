#pragma once
// Text form of the stored settings, keys sorted byte-wise:
//     nextdoor-settings 1
//     <key>=<decimal value>
//     ...
//     end
// Every line ends in '\n'. In keys, '%', '=' and control characters are written as %XX (two
// upper-case hex digits), so a line splits at its first '='. The "end" line tells a truncated
// file apart from a complete one. Reading also takes what a hand edit plainly means: lines
// ending in "\r\n", blanks at a line's end, and a value written with a leading '+'.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nd {

using SettingsValues = std::map<std::string, int, std::less<>>;

std::string formatSettings(const SettingsValues& values);

struct SettingsParse {
    SettingsValues values;
    std::string error;  // empty when the text parsed; otherwise why not, naming the line
    bool ok() const { return error.empty(); }
};
SettingsParse parseSettings(std::string_view text);

}  // namespace nd
