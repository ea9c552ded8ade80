// SPDX-License-Identifier: GPL-3.0-or-later
// The affix trie against a comparison with every text: for random lists
// (texts written twice, empty texts, bytes beyond ASCII) and random texts,
// the texts a text begins with and those it equals, in number order.
#include "analysis/affix_trie.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace morvelin::analysis;

namespace {

TEST(AffixTrie, FindsTheTextsATextBeginsWithAndEquals) {
    std::mt19937 random(7);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string letters = "aeijnos\xC4\x89";
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> owned;
        for (std::size_t n = pick(150); n > 0; --n) {
            std::string text;
            for (std::size_t length = pick(6); length > 0; --length) text += letters[pick(letters.size())];
            owned.push_back(text);
            if (pick(4) == 0) owned.push_back(text);  // one text under two numbers
        }
        const std::vector<std::string_view> texts(owned.begin(), owned.end());
        const AffixTrie trie(texts);
        for (int w = 0; w < 60; ++w) {
            std::string text;
            for (std::size_t length = pick(8); length > 0; --length) text += letters[pick(letters.size())];
            if (!owned.empty() && w % 2 == 0) text = owned[pick(owned.size())] + text.substr(0, pick(3));
            std::vector<std::uint16_t> beginning;
            std::vector<std::uint16_t> equal;
            for (std::size_t n = 0; n < texts.size(); ++n) {
                if (texts[n].empty()) continue;
                if (text.starts_with(texts[n])) beginning.push_back(static_cast<std::uint16_t>(n));
                if (text == texts[n]) equal.push_back(static_cast<std::uint16_t>(n));
            }
            std::vector<std::uint16_t> found{9999};  // appended after what is there
            trie.AppendBeginning(text, found);
            beginning.insert(beginning.begin(), 9999);
            EXPECT_EQ(found, beginning) << text;
            const auto same = trie.Equal(text);
            EXPECT_EQ(std::vector<std::uint16_t>(same.begin(), same.end()), equal) << text;
        }
    }
}

}  // namespace
