// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup structures beside the sorted root table, built once the roots are
// loaded: a trie of the root texts, whose walk along a word gives every root
// that begins at a position in one pass, and a hash index of the root texts
// that answers an exact lookup with one probe. Each answers exactly what the
// binary search over the table answers (the entry it lands on, the usages of
// the entries written as a text, whether longer roots follow), so that the
// searches above them give the readings they always gave; they are built
// only over a table in root order and stand aside (Active() false) otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dict/root_dictionary.h"

namespace morvelin::dict {

class RootIndex {
public:
    // A node of the trie: the text of the bytes walked from the start to it.
    using Node = std::uint32_t;
    static constexpr Node kStart = 0;          // the empty text
    static constexpr Node kNoNode = 0xFFFFFFFFu;

    // What the table holds for the text of one node.
    struct NodeFacts {
        std::uint8_t Usage = 0;       // the usage bits of the entries written as the text, 0 when none
        bool Longer = false;          // some longer root begins with the text
        std::uint16_t Children = 0;   // the nodes one byte further, side by side from FirstChild
        std::uint32_t FirstChild = 0;
        std::uint32_t Root = 0;       // 1 + the index of the text's root record, 0 when no root is written so
    };

    // Built over the table as it is now; a table whose roots are not in
    // byte order (the order warning) leaves the index inactive, and so does
    // build false (the table is then searched, for the tests that compare).
    explicit RootIndex(const RootDictionary& dictionary, bool build = true);

    // True when the index was built and the table has not grown since.
    bool Active() const { return active_ && dictionary_.RootCount() == builtCount_; }

    // The entry that RootDictionary::Find lands on for the text (its first
    // 16 characters) and the usage, when that entry is equal to the key;
    // null otherwise. Only while Active().
    const RootEntry* FindExact(std::string_view text, std::uint8_t usage) const;

    // The node reached from the given one by the byte, kNoNode when no root
    // continues so. Only while Active().
    Node Child(Node node, unsigned char byte) const {
        if (node == kStart) return firstLetters_[byte];  // the one node with many children
        const NodeFacts& facts = facts_[node];
        const unsigned char* bytes = childBytes_.data() + facts.FirstChild;
        for (std::uint32_t i = 0; i < facts.Children; ++i) {
            if (bytes[i] == byte) return facts.FirstChild + i;
            if (bytes[i] > byte) break;  // in byte order
        }
        return kNoNode;
    }
    // Child of a node one byte from the start (a node Child gave for kStart):
    // the same answer by one table lookup, these nodes having the most children
    // after the start.
    Node ChildOfFirst(Node first, unsigned char byte) const {
        return secondLetters_[static_cast<std::size_t>(first - facts_[kStart].FirstChild) * 256 + byte];
    }
    const NodeFacts& Facts(Node node) const { return facts_[node]; }
    // The number of distinct texts of roots: NodeFacts::Root runs from 1 to it.
    std::size_t TextCount() const { return roots_.size(); }

    // Of a node whose text is a root: the first entry of that text that the
    // compound scan meets (it starts one entry before the roots of the word's
    // first letter, which may leave out an equal one-letter root).
    const RootEntry* FirstScanned(Node node) const {
        const RootRecord& record = roots_[facts_[node].Root - 1];
        if (record.Others != 0) return others_[record.Others - 1].Scanned;
        return (record.HeadAnswers & kScannedIsHead) != 0 ? record.Head : nullptr;
    }

private:
    // A text as the exact lookup compares it: two words that the bytes of a
    // text of at most 16 bytes determine, with its length (for a longer text
    // a hash of it, which is then compared whole).
    struct TextKey {
        std::uint64_t Low = 0;
        std::uint64_t High = 0;
        std::uint64_t Size = 0;
        bool operator==(const TextKey&) const = default;
    };
    static constexpr std::size_t kKeyedBytes = 16;

    // One text that is a root: its key, its first entry, and what the exact
    // lookup answers for the usages 1 to 3 and the entry the compound scan
    // meets first. Nearly always each answer is the first entry or none,
    // told by a bit; a text written several times whose answers are other
    // entries keeps them aside (Others). Half a cache line, so that a lookup
    // that finds the text reads nothing more, and the records of a large
    // vocabulary take few pages.
    struct Answers {
        std::array<const RootEntry*, 3> Exact{};
        const RootEntry* Scanned = nullptr;  // null when the scan passes them all
    };
    struct alignas(32) RootRecord {
        std::uint64_t Low = 0;               // TextKey's words
        std::uint64_t High = 0;
        const RootEntry* Head = nullptr;     // the first entry of the text
        std::uint8_t Size = 0;               // TextKey's size: a root text has at most 64 bytes
        std::uint8_t HeadAnswers = 0;        // bit u - 1: Exact for usage u is Head; bit 3: Scanned is Head
        std::uint32_t Others = 0;            // 1 + the index of its answers in others_, 0 when Head or none answer
    };
    static_assert(util::RootText::ByteCapacity <= 255);
    static constexpr std::uint8_t kScannedIsHead = 8;

    static TextKey KeyOf(std::string_view text);
    static std::uint64_t HashOf(const TextKey& key);
    // A slot holds the top 16 bits of the text's hash (its tag) above 1 + the
    // record's index: a table of more texts than the lower half can number
    // is left to the binary search.
    static constexpr std::uint32_t kTagMask = 0xFFFF0000u;
    static constexpr std::size_t kMostTexts = 0xFFFF;
    static std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) & kTagMask; }

    void Build();
    // Makes the root record of the entries first to last, written alike,
    // and notes it and their usages in the facts of their text's node.
    void AddRoots(int first, int last, NodeFacts& node);
    void IndexText(const TextKey& key, std::uint32_t record);
    // The table of ChildOfFirst, once the nodes are made.
    void IndexSecondLetters();

    const RootDictionary& dictionary_;
    std::int32_t builtCount_ = 0;
    bool active_ = false;

    std::vector<NodeFacts> facts_;             // by node
    std::vector<unsigned char> childBytes_;    // by node: the byte that leads to it
    std::array<Node, 256> firstLetters_{};     // the start's children by their byte, kNoNode when none
    std::vector<Node> secondLetters_;          // by the start's child (in order) and byte: its children

    std::vector<RootRecord> roots_;     // in table order
    std::vector<Answers> others_;       // of the records whose answers are not all Head or none
    // Open addressing over roots_: the tag of the text's hash above 1 + the
    // record's index; 0 when empty.
    std::vector<std::uint32_t> texts_;
    std::size_t textMask_ = 0;
    // A bit for each value of some other bits of the hash, set for the hash
    // of every text: a text whose bit is clear is no root, told by one word
    // that stays in the nearest cache (most texts looked up are no root).
    std::vector<std::uint64_t> filter_;
    std::size_t filterMask_ = 0;  // of the bit numbers
};

}  // namespace morvelin::dict
