// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word list: sorted insertion, 16-byte keys, the overflow marker
// of a full list, and the list file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "support/test_support.h"
#include "unknown/unknown_words.h"
#include "platform/file_utils.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::unknown;

namespace {

// The list file is written to the current directory: each test works in a
// scratch directory of its own.
class UnknownWordsTest : public ::testing::Test {
protected:
    UnknownWordsTest() : oldDir_(::getcwd(nullptr, 0)) { EXPECT_EQ(::chdir(dir_.Path().c_str()), 0); }
    ~UnknownWordsTest() override {
        EXPECT_EQ(::chdir(oldDir_), 0);
        std::free(oldDir_);
    }

    std::int16_t Add(std::string_view word) { return list_.Add(word); }
    std::string WrittenFile() {
        WriteUnknownWords(list_, files_);
        return dir_.Read("nekonata.dic");
    }

    ScratchDir dir_;
    char* oldDir_;
    CapturedConsole console_;
    FileUtilities files_{console_};
    UnknownWordList list_;
};

TEST_F(UnknownWordsTest, KeepsEachWordOnceInByteOrder) {
    const std::vector<std::pair<std::string, int>> added = {
        {"zeta", 1}, {"alfa", 2}, {"alfabeto", 3}, {"zeta", 3}, {"alfa", 3},
        {"c~", 4},   {"ca", 5},   {"c^", 6},       {"c'", 7},   {"c~", 7},
    };
    for (const auto& [word, count] : added) EXPECT_EQ(Add(word), count) << word;
    EXPECT_EQ(WrittenFile(), CrLf({"alfa", "alfabeto", "c'", "c^", "ca", "c~", "zeta"}));
}

TEST_F(UnknownWordsTest, KeepsTheFirstSixteenBytes) {
    EXPECT_EQ(Add("abcdefghijklmnopqrst"), 1);
    EXPECT_EQ(Add("abcdefghijklmnopqrst"), 1);
    EXPECT_EQ(Add("abcdefghijklmnopxyz"), 1);  // shares the first 16 bytes
    EXPECT_EQ(Add("abcdefghijklmno"), 2);      // 15 bytes: a word of its own
    EXPECT_EQ(WrittenFile(), CrLf({"abcdefghijklmno", "abcdefghijklmnop"}));
}

// Three lower-case letters from a number below 26^3.
std::string WordNumber(int n) {
    return {static_cast<char>('a' + n / 676), static_cast<char>('a' + n / 26 % 26), static_cast<char>('a' + n % 26)};
}

TEST_F(UnknownWordsTest, AFullListEndsInTheOverflowMarker) {
    // 1000 distinct words in a scrambled order (7 and 1000 share no factor).
    for (int i = 0; i < 1000; ++i) Add(WordNumber(i * 7 % 1000));
    ASSERT_EQ(list_.Count(), 1000);

    EXPECT_EQ(Add("a"), 1000);  // sorts before every entry, yet is not kept
    std::vector<std::string> expected;
    for (int i = 0; i < 999; ++i) expected.push_back(WordNumber(i));
    expected.push_back("*** \x91\x8F\x88\x91\x8E\x8A \x93\x90\x85\x87\x80");  // CP866
    const std::string withMarker = CrLf(expected);
    EXPECT_EQ(WrittenFile(), withMarker);

    for (const std::string& word : std::vector<std::string>{"zzz", WordNumber(0), WordNumber(999), "a"})
        EXPECT_EQ(Add(word), 1000) << word;
    EXPECT_EQ(WrittenFile(), withMarker);
}

TEST_F(UnknownWordsTest, AnEmptyListWritesAnEmptyFile) {
    EXPECT_EQ(WrittenFile(), "");
    EXPECT_TRUE(dir_.Exists("nekonata.dic"));
}

}  // namespace
