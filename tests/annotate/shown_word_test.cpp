// SPDX-License-Identifier: GPL-3.0-or-later
// The store of shown words: a stored word is found with what it shows, an
// unseen or merely similar one is not, and a full store drops its older half
// instead of growing.
#include "annotate/shown_word.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::annotate;

namespace {

// A shown word with its listing form, widths, verdict and analysed form.
ShownWord Shown(const std::string& analysis, std::int64_t wordWidth, std::int64_t analysisWidth, bool recognised,
                const std::string& form) {
    ShownWord shown;
    shown.Analysis = analysis;
    shown.WordWidth = wordWidth;
    shown.AnalysisWidth = analysisWidth;
    shown.Recognised = recognised;
    shown.Form = form;
    return shown;
}

}  // namespace

TEST(ShownWordsTest, FindsOnlyTheWordStored) {
    ShownWords recent;
    EXPECT_EQ(recent.Find("Hundo"), nullptr);
    recent.Add("Hundo", Shown("[dog]-o", 5, 7, true, ""));
    recent.Add("Xyz", Shown("Xyz*", 3, 4, false, "xyz"));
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

// Full, the store drops the half found less often since its last drop.
TEST(ShownWordsTest, DropsOneHalfWhenFull) {
    ShownWords recent;
    for (std::size_t i = 0; i < ShownWords::WordCapacity; ++i) recent.Add("w" + std::to_string(i), Shown("x", 2, 1, true, ""));
    const std::string lastOfOlder = "w" + std::to_string(ShownWords::WordCapacity / 2 - 1);
    const std::string last = "w" + std::to_string(ShownWords::WordCapacity - 1);
    EXPECT_NE(recent.Find("w0"), nullptr);
    EXPECT_NE(recent.Find(last), nullptr);
    EXPECT_NE(recent.Find(last), nullptr);
    recent.Add("one more", Shown("y", 8, 1, true, ""));
    EXPECT_EQ(recent.Find("w0"), nullptr);
    EXPECT_EQ(recent.Find(lastOfOlder), nullptr);
    EXPECT_NE(recent.Find("w" + std::to_string(ShownWords::WordCapacity / 2)), nullptr);
    EXPECT_NE(recent.Find(last), nullptr);
    ASSERT_NE(recent.Find("one more"), nullptr);
    EXPECT_EQ(recent.Find("one more")->Analysis, "y");
    EXPECT_EQ(recent.Size(), ShownWords::WordCapacity / 2 + 1);
}

TEST(ShownWordsTest, DropsOneHalfWhenItsEntriesReachTheByteBound) {
    ShownWords recent;
    const std::string wide(250, 'r');
    // Each record holds 750 bytes of text on the heap, and its record: the
    // store takes whole records up to the bound of their memory, long before
    // its bound of entries.
    const auto wordNumber = [&](std::size_t i) { return std::to_string(i) + wide.substr(std::to_string(i).size()); };
    std::size_t most = 0;
    std::size_t added = 0;
    for (; added < ShownWords::WordCapacity; ++added) {
        recent.Add(wordNumber(added), Shown(wide, 250, 250, false, wide));
        if (recent.Size() < most) break;
        most = recent.Size();
    }
    ASSERT_LT(added, ShownWords::WordCapacity);
    EXPECT_LT(most * 750, ShownWords::ByteCapacity);   // more than the texts is counted
    EXPECT_GT(most * 1500, ShownWords::ByteCapacity);  // not much more than what they hold
    EXPECT_NE(recent.Find(wordNumber(added)), nullptr);
    EXPECT_EQ(recent.Size(), most / 2 + 1);  // one half, and the word that passed the other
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

// A name inside a sentence shown as unknown keeps nothing the view made of
// the word's reading: a record view writes it as unknown, whether the word
// was met before as recognised or not.
TEST(ShownWordTest, AsUnknownDropsTheViewsRecordOfTheReading) {
    ShownWord recognised = Shown("[slav~oni]-o", 8, 12, true, "slavonio");
    recognised.ViewRecord = "1\tSlavonio\tslavonio\t[slav~oni]-o";
    recognised.PaddedPair = "Slavonio    [slav~oni]-o";
    const ShownWord unknown = AsUnknown(recognised, "Slavonio", morvelin::util::MarkText("*"));
    EXPECT_FALSE(unknown.Recognised);
    EXPECT_EQ(unknown.Analysis, "Slavonio*");
    EXPECT_TRUE(unknown.ViewRecord.empty());
    EXPECT_TRUE(unknown.PaddedPair.Empty());
    EXPECT_EQ(recognised.ViewRecord, "1\tSlavonio\tslavonio\t[slav~oni]-o");  // the kept word is left alone
}
