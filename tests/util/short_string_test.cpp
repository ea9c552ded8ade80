// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-capacity string: truncation in one place, unsigned byte order;
// the view that keeps what it keeps without a copy.
#include "util/short_string.h"
#include "util/short_view.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::util;

TEST(ShortStringTest, KeepsOnlyTheFirstBytesOfALongerValue) {
    RootText root("abcdefghijklmnopqrstu");
    EXPECT_EQ(root.View(), "abcdefghijklmnop");
    root.Append("more");
    EXPECT_EQ(root.Size(), 16u);
    Text line(std::string(300, 'x'));
    EXPECT_EQ(line.Size(), 255u);
    MarkText mark("#/a");
    EXPECT_EQ(mark, "#");
}

TEST(ShortStringTest, InsertAndEraseRespectTheCapacity) {
    RuleText rule("abcdef");
    rule.Insert(2, "XYZ");
    EXPECT_EQ(rule, "abXYZcde");  // the last byte was pushed out
    rule.Erase(2, 3);
    EXPECT_EQ(rule, "abcde");
    rule.Erase(4, 10);
    EXPECT_EQ(rule, "abcd");
    rule.DropFront(1);
    EXPECT_EQ(rule, "bcd");
    rule.Truncate(1);
    EXPECT_EQ(rule, "b");
    Text word("abef");
    word.Insert(2, "cd");  // fits: in place
    EXPECT_EQ(word, "abcdef");
    std::string fifteen;
    for (int i = 0; i < 15; ++i) fifteen += "ĉ";
    RootText letters(fifteen);
    letters.Insert(0, "ĝĝ");  // 17 characters: the last one is pushed out whole
    EXPECT_EQ(letters, "ĝĝ" + fifteen.substr(0, 28));
}

TEST(ShortStringTest, ComparesBytesAsUnsignedValuesWithPrefixesFirst) {
    EXPECT_LT(Text("hom"), Text("homa"));
    EXPECT_LT(Text("z"), Text("\x80"));   // bytes above 127 sort after ASCII
    EXPECT_LT(Text("'"), Text("a"));
    EXPECT_LT(Text("z"), Text("~"));
    EXPECT_EQ(CompareBytes("abc", "abd"), -1);
    EXPECT_EQ(CompareBytes("b", "abc"), 1);
    EXPECT_EQ(CompareBytes("", ""), 0);
}

// A view keeps what the string of its size keeps, in place: the same first
// characters of UTF-8 text, the same bytes of other text.
TEST(ShortViewTest, KeepsWhatTheShortStringKeeps) {
    std::string accented;
    for (int i = 0; i < 20; ++i) accented += "ĉ";  // 20 characters, 40 bytes
    const std::string texts[] = {"", "hund", "abcdefghijklmnopqrstu", accented, accented.substr(0, 31),
                                 "\xC4\x89\xFF" + std::string(20, 'a'), std::string(200, 'x')};
    for (const std::string& text : texts) {
        const RootView root(text);
        const TranslationView translation(text);
        EXPECT_EQ(root.View(), RootText(text).View()) << text;
        EXPECT_EQ(translation.View(), TranslationText(text).View()) << text;
        EXPECT_EQ(root.View().data(), text.data());
        const std::string copy = text;
        EXPECT_EQ(root.CopiedTo(copy.data()).View(), root.View());
        EXPECT_EQ(root.CopiedTo(copy.data()).View().data(), copy.data());
    }
}
