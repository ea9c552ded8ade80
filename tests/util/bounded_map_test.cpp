// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded map: what was added is found, and either bound drops its
// older half instead of letting it grow.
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

// Each generation holds half of either bound. When the younger is full,
// the older is kept if it was found as often since (it holds what is met
// again), else dropped, the younger taking its place.
TEST(BoundedMapTest, DropsOneHalfAtEitherBound) {
    const auto keys = [](BoundedMap<int>& map, int from, int to) {
        for (int i = from; i < to; ++i) map.Add("w" + std::to_string(i), i, 0);
    };
    const auto kept = [](const BoundedMap<int>& map, int count) {
        std::string found;
        for (int i = 0; i < count; ++i) {
            const int* value = map.Find("w" + std::to_string(i));
            found += value == nullptr ? '-' : (*value == i ? '+' : '?');
        }
        return found;
    };
    BoundedMap<int> neverFound(4, 1000);  // w0 w1 older, w2 w3 younger: none found, the older kept
    keys(neverFound, 0, 5);
    EXPECT_EQ(neverFound.Size(), 3u);
    EXPECT_EQ(kept(neverFound, 5), "++--+");

    BoundedMap<int> youngerFound(4, 1000);
    keys(youngerFound, 0, 4);
    EXPECT_NE(youngerFound.Find("w3"), nullptr);
    keys(youngerFound, 4, 5);
    EXPECT_EQ(kept(youngerFound, 5), "--+++");

    BoundedMap<int> byBytes(64, 100);
    byBytes.Add("a", 1, 49);  // 50 bytes with its key: the younger half is full
    byBytes.Add("b", 2, 49);  // in a new younger half, the older being empty
    EXPECT_EQ(byBytes.Size(), 2u);
    EXPECT_EQ(byBytes.Bytes(), 100u);
    EXPECT_NE(byBytes.Find("b"), nullptr);
    byBytes.Add("c", 3, 0);  // 51 would pass the half: "a", found less often, goes
    EXPECT_EQ(byBytes.Size(), 2u);
    EXPECT_LE(byBytes.Bytes(), 100u);
    EXPECT_EQ(byBytes.Find("a"), nullptr);
    EXPECT_NE(byBytes.Find("b"), nullptr);
    EXPECT_NE(byBytes.Find("c"), nullptr);
}

// Keys met in turn, a few more than fit: many are still found on every
// round (a map that empties itself whole would find none), and the bounds
// hold throughout.
TEST(BoundedMapTest, KeysCyclingPastTheBoundAreStillFoundOften) {
    BoundedMap<int> map(64, 64 * 10);
    const int keys = 70;
    int found = 0;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < keys; ++i) {
            const std::string key = "k" + std::to_string(i);
            if (const int* value = map.Find(key)) {
                EXPECT_EQ(*value, i);
                if (round > 0) ++found;
            } else {
                map.Add(key, i, 5);
            }
            ASSERT_LE(map.Size(), 64u);
            ASSERT_LE(map.Bytes(), 64u * 10);
        }
    }
    EXPECT_GT(found, 19 * keys / 4);
}
