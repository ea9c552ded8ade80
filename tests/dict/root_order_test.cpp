// SPDX-License-Identifier: GPL-3.0-or-later
// The root order with its non-transitive equality, and the position search
// of the root dictionary built on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "dict/root_dictionary.h"

using namespace morvelin::util;
using namespace morvelin::dict;

namespace {

// The entry views the root, a literal of the cases below.
RootEntry Entry(std::string_view root, std::uint8_t usage) { return RootEntry{root, {}, usage}; }

struct OrderCase {
    const char* a;
    std::uint8_t usageA;
    const char* b;
    std::uint8_t usageB;
    int expected;
};

TEST(CompareRootEntriesTest, RootTextThenUsage) {
    const OrderCase cases[] = {
        {"ab", 1, "abc", 1, -1},        // a proper prefix sorts first
        {"abc", 1, "ab", 1, 1},
        {"b", 1, "a", 3, 1},            // the text decides before the usage
        {"\x80", 1, "z", 1, 1},         // bytes compare unsigned
        {"", 1, "a", 1, -1},
        {"Tag", 1, "tag", 1, -1},       // no case folding
        {"tag", 1, "tag", 3, 0},        // a common bit: equal
        {"tag", 3, "tag", 2, 0},
        {"tag", 1, "tag", 2, -1},       // ... yet 1 sorts before 2
        {"tag", 2, "tag", 1, 1},
        {"tag", 255, "tag", 2, 0},      // the lookup key of every usage
        {"tag", 0, "tag", 1, -1},
        {"tag", 0, "tag", 0, 0},
    };
    for (const OrderCase& c : cases)
        EXPECT_EQ(CompareRootEntries(Entry(c.a, c.usageA), Entry(c.b, c.usageB)), c.expected)
            << c.a << "/" << int(c.usageA) << " vs " << c.b << "/" << int(c.usageB);
}

class RootFindTest : public ::testing::Test {
protected:
    void Put(std::string_view root, std::uint8_t usage) { dictionary.Append(Entry(root, usage)); }
    RootDictionary dictionary;
};

TEST_F(RootFindTest, KeysFindTheirRoots) {
    EXPECT_EQ(dictionary.Find("hund", 1), 1);  // empty dictionary
    Put("abcdefghijklmnop", 1);
    Put("hund", 1);
    Put("tag", 1);
    Put("tag", 2);
    Put("tah", 1);
    // Usage 255 meets an entry of the same root whatever its usage.
    EXPECT_EQ(dictionary.Find("tag", 255), 3);
    EXPECT_EQ(dictionary.Find("tag", 2), 4);
    EXPECT_EQ(dictionary.Find("tag", 1), 3);
    // A 20-character text is searched by its first 16 characters.
    EXPECT_EQ(dictionary.Find("abcdefghijklmnopqrst", 1), 1);
    EXPECT_EQ(dictionary.Find("a", 1), 0);
    EXPECT_EQ(dictionary.Find("z", 1), 5);
}

}  // namespace
