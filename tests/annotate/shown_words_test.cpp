// The store of shown words: a stored word is found with what it shows, an
// unseen or merely similar one is not, and a full store empties itself
// instead of growing.
#include "annotate/shown_words.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::annotate;

TEST(ShownWordsTest, FindsOnlyTheWordStored) {
    ShownWords recent;
    EXPECT_EQ(recent.Find("Hundo"), nullptr);
    recent.Add("Hundo", {"[dog]-o", 5, 7, true, ""});
    recent.Add("Xyz", {"Xyz*", 3, 4, false, "xyz"});
    const ShownWord* hundo = recent.Find("Hundo");
    ASSERT_NE(hundo, nullptr);
    EXPECT_EQ(hundo->Analysis, "[dog]-o");
    EXPECT_EQ(hundo->AnalysisWidth, 7);
    EXPECT_TRUE(hundo->Recognised);
    const ShownWord* xyz = recent.Find("Xyz");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(xyz->UnknownForm, "xyz");
    // The key is the word as written: another case is another word.
    EXPECT_EQ(recent.Find("hundo"), nullptr);
    EXPECT_EQ(recent.Find("Hund"), nullptr);
}

TEST(ShownWordsTest, EmptiesItselfWhenFull) {
    ShownWords recent;
    for (std::size_t i = 0; i < ShownWords::WordCapacity; ++i) recent.Add("w" + std::to_string(i), {"x", 2, 1, true, ""});
    EXPECT_NE(recent.Find("w0"), nullptr);
    EXPECT_NE(recent.Find("w65535"), nullptr);
    recent.Add("one more", {"y", 8, 1, true, ""});
    EXPECT_EQ(recent.Find("w0"), nullptr);
    EXPECT_EQ(recent.Find("w65535"), nullptr);
    ASSERT_NE(recent.Find("one more"), nullptr);
    EXPECT_EQ(recent.Find("one more")->Analysis, "y");
}
