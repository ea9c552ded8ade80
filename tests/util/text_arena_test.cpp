// SPDX-License-Identifier: GPL-3.0-or-later
// The arena's copies stay valid and unchanged while more are stored: across
// full blocks, for texts larger than a block and for the empty text.
#include "util/text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace morvelin::util {
namespace {

TEST(TextArenaTest, CopiesStayValidAcrossBlocks) {
    TextArena arena;
    std::vector<std::string> originals;
    std::vector<std::string_view> copies;
    // Short texts past several blocks, outsized ones between them, and a
    // text that fills what is left of a block exactly.
    for (int i = 0; i < 20000; ++i) {
        std::string text = "root" + std::to_string(i);
        if (i % 5000 == 17) text.assign(70000 + static_cast<std::size_t>(i), static_cast<char>('a' + i % 26));
        if (i == 3) text.assign(64 * 1024 - 15, 'x');  // after "root0".."root2" (15 bytes): the block is full
        originals.push_back(text);
        copies.push_back(arena.Store(text));
    }
    EXPECT_TRUE(arena.Store("").empty());
    for (std::size_t i = 0; i < originals.size(); ++i) {
        ASSERT_EQ(copies[i], originals[i]) << i;
        EXPECT_NE(copies[i].data(), originals[i].data());
    }
}

// Pairs side by side, across block ends, with an empty or an outsized
// member, between single texts.
TEST(TextArenaTest, PairsStayValidAcrossBlocks) {
    TextArena arena;
    std::vector<std::pair<std::string, std::string>> originals;
    std::vector<std::pair<std::string_view, std::string_view>> copies;
    for (int i = 0; i < 8000; ++i) {
        std::pair<std::string, std::string> texts{"root" + std::to_string(i), "gloss of " + std::to_string(i)};
        if (i % 7 == 3) texts.first.clear();
        if (i % 11 == 5) texts.second.clear();
        if (i % 3000 == 20) texts.second.assign(70000, 'g');
        originals.push_back(texts);
        copies.push_back(arena.StorePair(texts.first, texts.second));
        arena.Store("between");
    }
    for (std::size_t i = 0; i < originals.size(); ++i) {
        ASSERT_EQ(copies[i].first, originals[i].first) << i;
        ASSERT_EQ(copies[i].second, originals[i].second) << i;
        EXPECT_EQ(copies[i].first.empty(), copies[i].first.data() == nullptr) << i;
        EXPECT_EQ(copies[i].second.empty(), copies[i].second.data() == nullptr) << i;
    }
}

}  // namespace
}  // namespace morvelin::util
