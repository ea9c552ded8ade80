// SPDX-License-Identifier: GPL-3.0-or-later
// The binary search's exact results (match or insertion point), how often it
// compares, and that it stays within the table even when the table is not
// sorted.
#include "util/sorted_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using namespace morvelin::util;

namespace {

// A table of numbers that records every comparison it is asked for.
class NumberIndex {
public:
    explicit NumberIndex(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
    std::int32_t Search(int key) {
        const auto size = static_cast<std::int32_t>(numbers_.size());
        return SortedSearch(size, [&](std::int32_t position) {
            if (position < 1 || position > size) ADD_FAILURE() << "compared position " << position << " of " << size;
            probes.push_back(position);
            int entry = numbers_[static_cast<std::size_t>(position - 1)];
            return entry > key ? 1 : (entry < key ? -1 : 0);
        });
    }

    std::vector<std::int32_t> probes;

private:
    std::vector<int> numbers_;
};

struct SearchCase {
    std::vector<int> table;
    int key;
    std::int32_t expected;
    int compares;  // -1: not checked
};

TEST(SortedSearchTest, SearchResultsAtTheEdges) {
    const SearchCase cases[] = {
        {{}, 5, 1, 0},                 // empty table: 1, Compare not called
        {{5}, 5, 1, -1},
        {{5}, 6, 1, -1},
        {{5}, 4, 0, -1},
        {{3, 7}, 2, 0, -1},
        {{3, 7}, 3, 1, -1},
        {{3, 7}, 5, 1, -1},
        {{3, 7}, 7, 2, -1},
        {{3, 7}, 9, 2, -1},
        {{3, 3}, 3, 2, 1},             // the final step tries the higher candidate first
        {{1, 2, 3}, 2, 2, 1},          // found by the first probe
        {{2, 2, 2}, 2, 2, 1},          // all equal: the first probe
        {{1, 2, 3, 4, 5, 6, 7}, 8, 7, -1},
        {{1, 2, 3, 4, 5, 6, 7}, 0, 0, -1},
    };
    for (const SearchCase& c : cases) {
        NumberIndex index(c.table);
        EXPECT_EQ(index.Search(c.key), c.expected) << "key " << c.key << " in " << c.table.size();
        if (c.compares >= 0) {
            EXPECT_EQ(static_cast<int>(index.probes.size()), c.compares) << "key " << c.key;
        }
    }
}

// Every key of every size: an equal entry's position, or the last entry that
// sorts before the key, in at most about log2(size) + 2 comparisons.
TEST(SortedSearchTest, SearchYieldsTheInsertionPointForEveryKey) {
    for (int size = 1; size <= 70; ++size) {
        std::vector<int> evens;
        for (int i = 1; i <= size; ++i) evens.push_back(2 * i);
        int bound = static_cast<int>(std::ceil(std::log2(size))) + 2;
        for (int key = 0; key <= 2 * size + 1; ++key) {
            NumberIndex index(evens);
            std::int32_t p = index.Search(key);
            EXPECT_EQ(p, key / 2) << "size " << size << " key " << key;
            EXPECT_LE(static_cast<int>(index.probes.size()), bound) << "size " << size << " key " << key;
        }
    }
}

TEST(SortedSearchTest, UnsortedTableStillEndsInRange) {
    NumberIndex index({9, 1, 8, 2, 7, 3, 6, 4, 5});
    for (int key = 0; key <= 10; ++key) {
        index.probes.clear();
        std::int32_t p = index.Search(key);
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 9);
        EXPECT_LE(index.probes.size(), 6u);
    }
}

}  // namespace
