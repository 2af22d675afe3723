// How a label's text breaks into lines, with every character one unit wide.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/TextLines.h"

namespace {

TEST(TextLines, WordsJoinWhileTheyFitAndANewlineAlwaysBreaks) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {U"", 10, {U""}},
        {U"one two", 10, {U"one two"}},
        {U"one two", 7, {U"one two"}},  // exactly the width still fits
        {U"one two three", 10, {U"one two", U"three"}},
        {U"one\ntwo", 10, {U"one", U"two"}},
        {U"one\n\ntwo", 10, {U"one", U"", U"two"}},
        {U"unbreakable x", 5, {U"unbreakable", U"x"}},  // too wide: alone on its line
    };
    const auto measure = [](const std::u32string& s) { return float(s.size()); };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(nd::wrapLines(cases[i].text, cases[i].width, measure), cases[i].lines)
            << "case " << i;
}

}  // namespace
