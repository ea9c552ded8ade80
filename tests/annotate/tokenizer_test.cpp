// SPDX-License-Identifier: GPL-3.0-or-later
// The tokenizer: a line taken apart into separator runs and words.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "annotate/tokenizer.h"
#include "util/short_string.h"

using namespace morvelin::util;
using namespace morvelin::annotate;

namespace {

using Tokens = std::vector<std::pair<std::string, std::string>>;  // separator run, word

// Splits the way the annotation loop does: at least once, then while the line
// is not used up. The results are preset with rubbish: every call sets both.
Tokens SplitLine(std::string_view text) {
    Text kept(text);
    std::string_view line = kept;
    Tokens tokens;
    do {
        std::string_view separators = "rubbish";
        std::string_view word = "rubbish";
        SplitNextToken(line, separators, word);
        tokens.emplace_back(separators, word);
    } while (!line.empty());
    return tokens;
}

TEST(SplitNextToken, CutsALineIntoRunsAndWords) {
    const std::vector<std::pair<std::string, Tokens>> cases = {
        {"", {{"", ""}}},
        {"Mi vidas.", {{"", "Mi"}, {" ", "vidas"}, {".", ""}}},
        {" Hundo, Xyz.", {{" ", "Hundo"}, {", ", "Xyz"}, {".", ""}}},
        {"  42 - 7; ", {{"  42 - 7; ", ""}}},
        {"l' amiko", {{"", "l'"}, {" ", "amiko"}}},  // apostrophe, caret, tilde are word characters
        {"C^u au~to", {{"", "C^u"}, {" ", "au~to"}}},
        {"ab\x80\xff" "cd", {{"", "ab"}, {"\x80\xff", "cd"}}},  // bytes from 128 are separators
        {"x1y", {{"", "x"}, {"1", "y"}}},
        {"a\nb\t", {{"", "a"}, {"\n", "b"}, {"\t", ""}}},  // a lone LF is a separator
        {"@[`{", {{"@[`{", ""}}},                         // the neighbours of the letters
        {"AZaz", {{"", "AZaz"}}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(SplitLine(line), expected) << line;
}

}  // namespace
