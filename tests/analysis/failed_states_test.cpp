// SPDX-License-Identifier: GPL-3.0-or-later
// The failed states of a word's search: a state is its stem's text and its
// conditions; the set holds what was added until it is cleared, through its
// growth, and a set made small again after a long word still holds the next
// word's states.
#include "analysis/failed_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvelin::analysis;

namespace {

TEST(FailedStates, AStateIsItsStemsTextAndItsConditions) {
    FailedStates failed;
    const std::string word = "malsanulejo-malsan";
    failed.Clear(word);
    failed.Add(std::string_view(word).substr(0, 6), 7);  // "malsan" at the start
    EXPECT_TRUE(failed.Contains(std::string_view(word).substr(12, 6), 7));  // the same text further on
    EXPECT_FALSE(failed.Contains(std::string_view(word).substr(12, 6), 8));
    EXPECT_FALSE(failed.Contains(std::string_view(word).substr(0, 5), 7));
    EXPECT_FALSE(failed.Contains("", 7));
    EXPECT_TRUE(failed.Contains(std::string("malsan"), 7));  // a text that is no part of the word
    failed.Add(std::string_view(word).substr(12, 6), 7);  // held already
    EXPECT_EQ(failed.Size(), 1u);
    failed.Clear(word);
    EXPECT_FALSE(failed.Contains(std::string_view(word).substr(0, 6), 7));
    EXPECT_EQ(failed.Size(), 0u);
}

TEST(FailedStates, HoldsEveryStateThroughItsGrowthAndAfterItIsMadeSmall) {
    FailedStates failed;
    for (int round = 0; round < 3; ++round) {
        // 255 letters drawn at random: their thousands of distinct parts are
        // far more than the set holds at first, and than it keeps between words.
        std::string word;
        unsigned seed = 17u + static_cast<unsigned>(round);
        for (int i = 0; i < 255; ++i) {
            seed = seed * 1103515245u + 12345u;
            word += static_cast<char>('a' + (seed >> 16) % 26);
        }
        const std::string_view text(word);
        failed.Clear(text);
        for (std::size_t begin = 0; begin < text.size(); begin += 2)
            for (std::size_t length = 1; begin + length <= text.size(); length += 3)
                failed.Add(text.substr(begin, length), length % 2);
        for (std::size_t begin = 0; begin < text.size(); begin += 2)
            for (std::size_t length = 1; begin + length <= text.size(); ++length)
                ASSERT_EQ(failed.Contains(text.substr(begin, length), length % 2), (length - 1) % 3 == 0)
                    << begin << " " << length;
        EXPECT_GT(failed.Size(), 4000u);
        failed.Clear(text);
        EXPECT_FALSE(failed.Contains(text.substr(0, 1), 1));
    }
}

}  // namespace
