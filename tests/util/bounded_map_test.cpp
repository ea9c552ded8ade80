// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded map: what was added is found, and either bound empties it
// instead of letting it grow.
#include "util/bounded_map.h"

#include <gtest/gtest.h>

#include <string>

using morvelin::util::BoundedMap;

TEST(BoundedMapTest, FindsWhatWasAddedAndNothingElse) {
    BoundedMap<std::string> map(8, 1000);
    EXPECT_EQ(map.Find("hundoj"), nullptr);
    map.Add("hundoj", "dog", 3);
    map.Add("", "empty key", 9);
    ASSERT_NE(map.Find("hundoj"), nullptr);
    EXPECT_EQ(*map.Find("hundoj"), "dog");
    ASSERT_NE(map.Find(""), nullptr);
    EXPECT_EQ(*map.Find(""), "empty key");
    EXPECT_EQ(map.Find("hundo"), nullptr);
    EXPECT_EQ(map.Bytes(), 3u + 6u + 9u);  // the values' bytes and the keys'
}

TEST(BoundedMapTest, EmptiesItselfAtEitherBound) {
    BoundedMap<int> byEntries(4, 1000);
    for (int i = 0; i < 4; ++i) byEntries.Add("w" + std::to_string(i), i, 0);
    EXPECT_EQ(byEntries.Size(), 4u);
    byEntries.Add("w4", 4, 0);
    EXPECT_EQ(byEntries.Size(), 1u);
    EXPECT_EQ(byEntries.Find("w0"), nullptr);
    ASSERT_NE(byEntries.Find("w4"), nullptr);

    BoundedMap<int> byBytes(64, 100);
    byBytes.Add("a", 1, 49);   // 50 bytes with its key
    byBytes.Add("b", 2, 49);   // 100: at the bound, still kept
    EXPECT_EQ(byBytes.Size(), 2u);
    byBytes.Add("c", 3, 0);    // 101 would pass it
    EXPECT_EQ(byBytes.Size(), 1u);
    EXPECT_EQ(byBytes.Find("a"), nullptr);
    EXPECT_NE(byBytes.Find("c"), nullptr);
}
