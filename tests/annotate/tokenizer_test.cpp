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

// Every byte at every place of a long word, in a line read byte by byte (and
// every ASCII byte in a line read as UTF-8): the word ends where IsWordChar
// says, whether the tokenizer looks at the byte alone or among seven others.
TEST(SplitNextToken, EndsAWordAtEveryByteThatIsNoWordCharacter) {
    for (int b = 0; b < 256; ++b) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'k');
            text[at] = static_cast<char>(b);
            for (const bool utf8 : {false, true}) {
                if (utf8 && b >= 0x80) continue;  // a UTF-8 line holds no lone byte beyond ASCII
                std::string_view line = text;
                std::string_view separators;
                std::string_view word;
                SplitNextToken(line, separators, word, utf8);
                const std::size_t expected = IsWordChar(static_cast<char>(b)) ? 20 : (at == 0 ? 0 : at);
                if (at == 0 && !IsWordChar(static_cast<char>(b))) {
                    EXPECT_EQ(separators.size(), 1u) << b;
                    EXPECT_EQ(word.size(), 19u) << b;
                } else {
                    EXPECT_EQ(separators.size(), 0u) << b << " at " << at;
                    EXPECT_EQ(word.size(), expected) << b << " at " << at;
                }
            }
        }
    }
}

}  // namespace
