// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-capacity string: truncation in one place, unsigned byte order.
#include "util/short_string.h"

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
