// The binary search's exact results (match or insertion point), how often it
// compares, the root order with its non-transitive equality, and the root
// index built on both.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dict/root_dictionary.h"
#include "dict/sorted_index.h"

namespace {

// A table of numbers that records every comparison it is asked for.
class NumberIndex : public SortedIndex<int> {
public:
    explicit NumberIndex(std::vector<int> numbers) : SortedIndex(0), numbers_(std::move(numbers)) {}
    std::int32_t Count() const override {
        ++counts;
        return static_cast<std::int32_t>(numbers_.size());
    }
    int Compare(std::int32_t position, const int& key) const override {
        if (position < 1 || position > Size) ADD_FAILURE() << "compared position " << position << " of " << Size;
        probes.push_back(position);
        int entry = numbers_[static_cast<std::size_t>(position - 1)];
        return entry > key ? 1 : (entry < key ? -1 : 0);
    }

    mutable int counts = 0;
    mutable std::vector<std::int32_t> probes;

private:
    std::vector<int> numbers_;
};

struct SearchCase {
    std::vector<int> table;
    int key;
    std::int32_t expected;
    int compares;  // -1: not checked
};

TEST(SortedIndexTest, SearchResultsAtTheEdges) {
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
        EXPECT_EQ(index.counts, 1);
        EXPECT_EQ(index.Size, static_cast<std::int32_t>(c.table.size()));
        if (c.compares >= 0) {
            EXPECT_EQ(static_cast<int>(index.probes.size()), c.compares) << "key " << c.key;
        }
    }
}

// Every key of every size: an equal entry's position, or the last entry that
// sorts before the key, in at most about log2(size) + 2 comparisons.
TEST(SortedIndexTest, SearchYieldsTheInsertionPointForEveryKey) {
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

TEST(SortedIndexTest, UnsortedTableStillEndsInRange) {
    NumberIndex index({9, 1, 8, 2, 7, 3, 6, 4, 5});
    for (int key = 0; key <= 10; ++key) {
        index.probes.clear();
        std::int32_t p = index.Search(key);
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 9);
        EXPECT_LE(index.probes.size(), 6u);
    }
}

RootEntry Entry(std::string_view root, std::uint8_t usage) { return RootEntry{RootText(root), {}, usage}; }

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

class RootIndexTest : public ::testing::Test {
protected:
    void Put(std::string_view root, std::uint8_t usage) {
        dictionary.Entries.push_back(&dictionary.Storage.emplace_back(Entry(root, usage)));
    }
    RootDictionary dictionary;
    RootIndex index{dictionary, 0};
};

TEST_F(RootIndexTest, KeysFindTheirRoots) {
    EXPECT_EQ(FindRootPosition(index, "hund", 1), 1);  // empty dictionary
    Put("abcdefghijklmnop", 1);
    Put("hund", 1);
    Put("tag", 1);
    Put("tag", 2);
    Put("tah", 1);
    // Usage 255 meets an entry of the same root whatever its usage.
    EXPECT_EQ(FindRootPosition(index, "tag", 255), 3);
    EXPECT_EQ(FindRootPosition(index, "tag", 2), 4);
    EXPECT_EQ(FindRootPosition(index, "tag", 1), 3);
    // A 20-character text is searched by its first 16 characters.
    EXPECT_EQ(FindRootPosition(index, "abcdefghijklmnopqrst", 1), 1);
    EXPECT_EQ(FindRootPosition(index, "a", 1), 0);
    EXPECT_EQ(FindRootPosition(index, "z", 1), 5);
    EXPECT_EQ(index.Size, 5);
}

}  // namespace
