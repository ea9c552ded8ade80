// SPDX-License-Identifier: GPL-3.0-or-later
// The trie and the hash index against the binary search over the sorted
// table, on random dictionaries: every root, every beginning of every root,
// texts that are no root and texts past 16 characters, with every usage;
// a table out of order leaves the index aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dict/root_dictionary.h"
#include "dict/root_index.h"

using namespace morvelin::util;
using namespace morvelin::dict;

namespace {

constexpr std::uint8_t AnyUsage = 255;

// What the binary search answers for an exact lookup.
const RootEntry* SearchedEntry(const RootDictionary& dictionary, std::string_view text, std::uint8_t usage) {
    RootEntry key;
    key.Root = text;
    key.Usage = usage;
    const std::int32_t at = dictionary.Find(key.Root, usage);
    if (at <= 0 || dictionary.RootCount() == 0) return nullptr;
    return CompareRootEntries(dictionary.At(at), key) == 0 ? &dictionary.At(at) : nullptr;
}

// The usages of the entries written as the text, and whether the entry after
// them begins with it, as the walk over the table gives them.
RootIndex::NodeFacts SearchedFacts(const RootDictionary& dictionary, std::string_view text) {
    RootIndex::NodeFacts facts;
    const int count = dictionary.RootCount();
    int position = dictionary.Find(text, AnyUsage);
    while (position > 1 && dictionary.At(position - 1).Root == text) --position;
    if (position < 1) position = 1;
    else if (position <= count && CompareBytes(dictionary.At(position).Root, text) < 0) ++position;
    for (; position <= count; ++position) {
        const RootEntry& entry = dictionary.At(position);
        if (entry.Root != text) {
            facts.Longer = entry.Root.StartsWith(text);
            break;
        }
        facts.Usage = static_cast<std::uint8_t>(facts.Usage | entry.Usage);
    }
    return facts;
}

// The first entry written as the text that the compound scan of a word
// beginning with the text meets.
const RootEntry* ScannedEntry(const RootDictionary& dictionary, std::string_view text) {
    const std::string_view letter = text.substr(0, 1);
    int start = dictionary.Find(letter, AnyUsage);
    if (start == 0) start = 1;
    else if (start > 1 && dictionary.At(start).Root.StartsWith(letter)) --start;
    for (int position = start; position <= dictionary.RootCount(); ++position)
        if (dictionary.At(position).Root == text) return &dictionary.At(position);
    return nullptr;
}

// The node of the text, walked byte by byte; kNoNode when no root begins so.
RootIndex::Node Walk(const RootIndex& index, std::string_view text) {
    RootIndex::Node node = RootIndex::kStart;
    for (const char c : text) {
        node = index.Child(node, static_cast<unsigned char>(c));
        if (node == RootIndex::kNoNode) break;
    }
    return node;
}

// A table of random roots over a few letters (so that roots are often the
// beginnings of others), some written several times with other usages, in
// root order with the usages of one text in random order.
void FillRandom(RootDictionary& dictionary, unsigned seed, std::size_t roots, const std::string& letters) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::set<std::string> texts;
    while (texts.size() < roots) {
        std::string text;
        for (std::size_t n = 1 + pick(7); n > 0; --n) text += letters[pick(letters.size())];
        texts.insert(text);
    }
    int number = 0;
    for (const std::string& text : texts) {
        std::vector<std::uint8_t> usages{static_cast<std::uint8_t>(1 + pick(3))};
        if (pick(5) == 0) usages.push_back(static_cast<std::uint8_t>(1 + pick(3)));
        if (pick(10) == 0) usages.push_back(static_cast<std::uint8_t>(1 + pick(3)));
        for (const std::uint8_t usage : usages) {
            const std::string translation = pick(8) == 0 ? std::string() : "t" + std::to_string(number++);
            dictionary.Append(RootEntry{text, translation, usage});
        }
    }
}

// Every root, every beginning of a root, a root with a letter more (often
// none), and random texts, some past 16 characters.
std::vector<std::string> Probes(const RootDictionary& dictionary, unsigned seed, const std::string& letters) {
    std::vector<std::string> probes{""};
    for (int position = 1; position <= dictionary.RootCount(); ++position) {
        const std::string root = dictionary.At(position).Root.Str();
        for (std::size_t n = 1; n <= root.size(); ++n) probes.push_back(root.substr(0, n));
        probes.push_back(root + letters.back());
        probes.push_back(root + "qqqqqqqqqqqqqqqq");
    }
    std::mt19937 random(seed);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (std::size_t n = 1 + random() % 20; n > 0; --n) text += letters[random() % letters.size()];
        probes.push_back(text);
    }
    return probes;
}

class RootIndexRandom : public ::testing::TestWithParam<unsigned> {};

TEST_P(RootIndexRandom, AnswersAsTheSortedTable) {
    const std::string letters = GetParam() % 2 == 0 ? "abc" : "aeiklmnorst\xC4\x89";
    RootDictionary dictionary(20000);
    FillRandom(dictionary, GetParam(), GetParam() % 3 == 0 ? 40 : 3000, letters);
    const RootIndex index(dictionary);
    ASSERT_TRUE(index.Active());

    for (const std::string& probe : Probes(dictionary, GetParam(), letters)) {
        SCOPED_TRACE(probe);
        for (const int usage : {0, 1, 2, 3, 4, 255})
            ASSERT_EQ(index.FindExact(probe, static_cast<std::uint8_t>(usage)),
                      SearchedEntry(dictionary, probe, static_cast<std::uint8_t>(usage)))
                << usage;

        // The second byte's node by its table, as the walk finds it (or none).
        if (probe.size() >= 2) {
            const RootIndex::Node first = index.Child(RootIndex::kStart, static_cast<unsigned char>(probe[0]));
            const auto second = static_cast<unsigned char>(probe[1]);
            if (first != RootIndex::kNoNode) {
                ASSERT_EQ(index.ChildOfFirst(first, second), index.Child(first, second));
            }
        }

        if (probe.empty() || probe.size() > RootText::Capacity) continue;
        const RootIndex::NodeFacts expected = SearchedFacts(dictionary, probe);
        const RootIndex::Node node = Walk(index, probe);
        if (node == RootIndex::kNoNode) {
            EXPECT_EQ(expected.Usage, 0);
            EXPECT_FALSE(expected.Longer);
            continue;
        }
        const RootIndex::NodeFacts& facts = index.Facts(node);
        EXPECT_EQ(facts.Usage, expected.Usage);
        EXPECT_EQ(facts.Longer, expected.Longer);
        EXPECT_EQ(facts.Root != 0, expected.Usage != 0);
        if (facts.Root != 0) {
            EXPECT_EQ(index.FirstScanned(node), ScannedEntry(dictionary, probe));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RootIndexRandom, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// One-letter roots written several times: the compound scan may begin
// among them, and the exact lookup lands where the binary search lands.
TEST(RootIndex, OneLetterRootsWrittenSeveralTimes) {
    RootDictionary dictionary;
    for (const auto& [root, usage] : std::vector<std::pair<std::string, std::uint8_t>>{
             {"a", 1}, {"a", 3}, {"a", 2}, {"ab", 1}, {"b", 2}, {"b", 1}, {"b", 3}, {"ba", 2}}) {
        const std::string translation = "t" + root + std::to_string(usage);
        dictionary.Append(RootEntry{root, translation, usage});
    }
    const RootIndex index(dictionary);
    ASSERT_TRUE(index.Active());
    for (const std::string text : {"a", "b"}) {
        const RootIndex::Node node = Walk(index, text);
        ASSERT_NE(node, RootIndex::kNoNode);
        EXPECT_EQ(index.FirstScanned(node), ScannedEntry(dictionary, text)) << text;
        for (std::uint8_t usage = 1; usage <= 3; ++usage)
            EXPECT_EQ(index.FindExact(text, usage), SearchedEntry(dictionary, text, usage)) << text << int{usage};
    }
}

// A table whose roots break the byte order is searched as it is: the index
// stands aside, and also once the table has grown after it was built.
TEST(RootIndex, StandsAsideForATableOutOfOrderOrGrown) {
    // A later text before an earlier one, a text before its own beginning,
    // a text come back after others, and the disorder only at the end.
    for (const std::vector<std::string>& roots : std::vector<std::vector<std::string>>{
             {"hund", "birt"}, {"birto", "birt"}, {"a", "a", "b", "a"}, {"a", "ab", "abc", "abc", "abb"}}) {
        RootDictionary unordered;
        for (const std::string& root : roots) unordered.Append(RootEntry{root, "t", 1});
        EXPECT_FALSE(RootIndex(unordered).Active()) << roots.back();
    }
    // In order, with texts written several times and each one's beginnings.
    RootDictionary sorted;
    for (const std::string root : {"a", "a", "ab", "abc", "abc", "abd", "b"}) sorted.Append(RootEntry{root, "t", 1});
    EXPECT_TRUE(RootIndex(sorted).Active());

    RootDictionary ordered;
    ordered.Append(RootEntry{"birt", "bird", 1});
    const RootIndex index(ordered);
    EXPECT_TRUE(index.Active());
    ordered.Insert(RootEntry{"hund", "dog", 1});
    EXPECT_FALSE(index.Active());

    // More texts than a slot can number: left to the binary search.
    RootDictionary huge(70000);
    for (int n = 0; n < 65536; ++n) {
        std::string root(4, 'a');
        for (int at = 3, rest = n; at >= 0; --at, rest /= 16) root[static_cast<std::size_t>(at)] = "abcdefghijklmnop"[rest % 16];
        huge.Append(RootEntry{root, "t", 1});
    }
    EXPECT_FALSE(RootIndex(huge).Active());
    RootDictionary fitting(70000);  // one fewer is indexed, its last text found
    for (int position = 1; position <= 65535; ++position) fitting.Append(huge.At(position));
    const RootIndex most(fitting);
    ASSERT_TRUE(most.Active());
    EXPECT_EQ(most.FindExact("pppo", 1), &fitting.At(65535));
    EXPECT_EQ(most.FindExact("pppp", 1), nullptr);

    RootDictionary empty;
    const RootIndex none(empty);
    ASSERT_TRUE(none.Active());
    EXPECT_EQ(none.FindExact("a", 1), nullptr);
    EXPECT_EQ(none.Child(RootIndex::kStart, 'a'), RootIndex::kNoNode);
}

}  // namespace
