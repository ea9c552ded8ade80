// SPDX-License-Identifier: GPL-3.0-or-later
// The store of shown words: a stored word is found with what it shows, an
// unseen or merely similar one is not, and a full store empties itself
// instead of growing.
#include "annotate/shown_word.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::annotate;

TEST(ShownWordsTest, FindsOnlyTheWordStored) {
    ShownWords recent;
    EXPECT_EQ(recent.Find("Hundo"), nullptr);
    recent.Add("Hundo", {"[dog]-o", 5, 7, true, "", {}, {}});
    recent.Add("Xyz", {"Xyz*", 3, 4, false, "xyz", {}, {}});
    const ShownWord* hundo = recent.Find("Hundo");
    ASSERT_NE(hundo, nullptr);
    EXPECT_EQ(hundo->Analysis, "[dog]-o");
    EXPECT_EQ(hundo->AnalysisWidth, 7);
    EXPECT_TRUE(hundo->Recognised);
    const ShownWord* xyz = recent.Find("Xyz");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(xyz->Form, "xyz");
    // The key is the word as written: another case is another word.
    EXPECT_EQ(recent.Find("hundo"), nullptr);
    EXPECT_EQ(recent.Find("Hund"), nullptr);
}

TEST(ShownWordsTest, EmptiesItselfWhenFull) {
    ShownWords recent;
    for (std::size_t i = 0; i < ShownWords::WordCapacity; ++i) recent.Add("w" + std::to_string(i), {"x", 2, 1, true, "", {}, {}});
    EXPECT_NE(recent.Find("w0"), nullptr);
    EXPECT_NE(recent.Find("w65535"), nullptr);
    recent.Add("one more", {"y", 8, 1, true, "", {}, {}});
    EXPECT_EQ(recent.Find("w0"), nullptr);
    EXPECT_EQ(recent.Find("w65535"), nullptr);
    ASSERT_NE(recent.Find("one more"), nullptr);
    EXPECT_EQ(recent.Find("one more")->Analysis, "y");
}

TEST(ShownWordsTest, EmptiesItselfWhenItsTextsReachTheByteBound) {
    ShownWords recent;
    const std::string wide(250, 'r');
    // Each record holds 750 bytes of text: the store takes whole records up to the bound.
    const std::size_t fitting = ShownWords::ByteCapacity / 750;
    for (std::size_t i = 0; i < fitting; ++i) {
        const std::string word = std::to_string(i) + wide.substr(std::to_string(i).size());
        recent.Add(word, {wide, 250, 250, false, wide, {}, {}});
    }
    const std::string first = "0" + wide.substr(1);
    EXPECT_NE(recent.Find(first), nullptr);
    recent.Add("one more" + wide.substr(8), {wide, 250, 250, false, wide, {}, {}});
    EXPECT_EQ(recent.Find(first), nullptr);
    EXPECT_NE(recent.Find("one more" + wide.substr(8)), nullptr);
}

// A capital letter in ASCII or one of the six accented ones in UTF-8.
TEST(ShownWordTest, BeginsCapitalised) {
    const std::pair<const char*, bool> cases[] = {
        {"Kornvalo", true}, {"kornvalo", false}, {"Zorgo", true},  {"\xC4\x88" "efo", true},  // Ĉefo
        {"\xC4\x89" "efo", false},  // ĉefo
        {"\xC5\xAC" "krainio", true}, {"\xC5\x9C" "ipo", true}, {"\xC4\x9C" "i", true}, {"\xC4\xA4" "oro", true},
        {"\xC4\xB4" "urnalo", true},  {"\xC3\x89" "migri", false},  // É is no Esperanto letter
        {"", false}, {"1a", false},
    };
    for (const auto& [word, capital] : cases) EXPECT_EQ(BeginsCapitalised(word), capital) << word;
}
