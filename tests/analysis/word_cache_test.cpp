// SPDX-License-Identifier: GPL-3.0-or-later
// The word cache: what was added is found with its three texts, and both of
// its bounds empty it instead of letting it grow.
#include "analysis/word_cache.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::util;
using namespace morvelin::analysis;

// Add stores three texts under a word, and Find fills the caller's entry with them and reports
// whether the word was there. Matching is exact, so hundo misses while hundoj is stored, and an
// empty word with empty texts still counts as a hit.
TEST(WordCacheTest, FindsWhatWasAdded) {
    WordCache cache;
    WordCache::Entry entry;
    EXPECT_FALSE(cache.Find("hundoj", entry));
    cache.Add("hundoj", {"dog", "", "-o-j"});
    cache.Add("", {"", "", ""});
    cache.Add("malbona", {"good", "mal-", "-a"});
    ASSERT_TRUE(cache.Find("hundoj", entry));
    EXPECT_EQ(entry.Root, "dog");
    EXPECT_EQ(entry.PrefixChain, "");
    EXPECT_EQ(entry.SuffixChain, "-o-j");
    ASSERT_TRUE(cache.Find("malbona", entry));
    EXPECT_EQ(entry.PrefixChain, "mal-");
    EXPECT_TRUE(cache.Find("", entry));
    EXPECT_FALSE(cache.Find("hundo", entry));
}

TEST(WordCacheTest, EmptiesItselfAtEitherBound) {
    WordCache cache;
    for (std::size_t i = 0; i < WordCache::WordCapacity; ++i) cache.Add("w" + std::to_string(i), {"x", "", ""});
    EXPECT_EQ(cache.Words(), WordCache::WordCapacity);
    WordCache::Entry entry;
    EXPECT_TRUE(cache.Find("w0", entry));
    // The cache is exactly full at this point, so this add clears it and then stores its own word,
    // leaving one entry.
    cache.Add("one more", {"x", "", ""});
    EXPECT_EQ(cache.Words(), 1u);
    EXPECT_FALSE(cache.Find("w0", entry));
    EXPECT_TRUE(cache.Find("one more", entry));

    const std::string wide(255, 'r');
    // A key and its three texts come to at least 241 + 765 = 1006 bytes, so the loop offers about
    // twice the byte bound.
    for (std::size_t i = 0; i < 2 * WordCache::ByteCapacity / 1000; ++i) {
        cache.Add(std::to_string(i) + std::string(240, 'k'), {wide, wide, wide});
        ASSERT_LE(cache.Bytes(), WordCache::ByteCapacity);
    }
    EXPECT_LT(cache.Words(), WordCache::ByteCapacity / 1000);
}
