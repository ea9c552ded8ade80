// SPDX-License-Identifier: GPL-3.0-or-later
// Root lookup: is a text a dictionary root of fitting usage, or a compound of
// two roots (the first followed directly, or after one linking vowel, by the
// second)? The answer is the entry or entries found, or none.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <string_view>

#include "dict/root_dictionary.h"
#include "dict/root_index.h"
#include "util/short_string.h"

namespace morvelin::analysis {

// What a stem was found to be: one root, or a compound's two roots with the
// length of the first and whether a linking vowel stands between them.
struct RootMatch {
    const dict::RootEntry* First = nullptr;
    const dict::RootEntry* Second = nullptr;  // null for one root
    std::size_t FirstLength = 0;               // of a compound: the letters of its first root
    bool Linked = false;                       // of a compound: a linking vowel follows the first root

    // A root counts as found only with a translation; a compound always.
    bool Found() const { return Second != nullptr || (First != nullptr && !First->Translation.Empty()); }
};

class RootLookup {
public:
    // Lookups in the loaded table, which is indexed now unless indexed is
    // false (the tests that compare the two; a table that grows later is
    // also searched as it is); linkingVowels may join the two roots of a
    // compound.
    RootLookup(const dict::RootDictionary& dictionary, std::string_view linkingVowels, bool noCompounds,
               bool indexed = true)
        : dictionary_(dictionary),
          index_(dictionary, indexed),
          linkingVowels_(linkingVowels),
          noCompounds_(noCompounds) {}

    // The entry that the binary search finds for the text (its first 16
    // characters) when that entry shares a usage bit with the request, else null.
    const dict::RootEntry* FindRoot(std::string_view text, std::uint8_t usage) const;
    // The translation of that entry, empty when none.
    util::Text LookupRoot(std::string_view text, std::uint8_t usage) const;
    // Any root that begins the word, then the rest of the word (or the rest
    // after one linking vowel) as a root of the requested usage with a
    // translation; no match when none.
    RootMatch SplitCompound(std::string_view word, std::uint8_t usage) const;
    // The word as a root with a translation, else SplitCompound unless
    // compounds are switched off.
    RootMatch LookupRootOrCompound(std::string_view word, std::uint8_t usage) const;

    // The roots written exactly as a text, and whether longer roots begin
    // with it: what the grammar mode asks at each position of a word.
    struct RootsFound {
        std::uint8_t Usage = 0;  // the usage bits of the entries equal to the text, 0 when none
        bool Longer = false;     // some longer root begins with the text
        // Of FindRootsFrom through the index: 1 + the number of the text among
        // the texts of roots (below TextCount()), else 0.
        std::uint32_t Text = 0;
    };
    // One binary search, then the entries equal to the text and the one after
    // them. The text is at most 16 characters.
    RootsFound FindRoots(std::string_view text) const;
    // FindRoots of the text's first 1, 2, ... bytes (at most 16) into
    // found[1], found[2], ..., up to the first of them that no longer root
    // begins with, in one walk; the others are left as they are. The number
    // of lengths answered, each counted as a lookup.
    using RootsByLength = std::array<RootsFound, util::RootText::Capacity + 1>;
    int FindRootsFrom(std::string_view text, RootsByLength& found) const;

    // The number of distinct root texts that FindRootsFrom numbers, 0 when
    // the table is searched.
    std::size_t TextCount() const { return index_.Active() ? index_.TextCount() : 0; }

    // True when compounds are switched off (/c): only whole roots count.
    bool NoCompounds() const { return noCompounds_; }

    // Root searches made so far (each LookupRoot and FindRoots is one); for
    // tests and benchmarks.
    std::uint64_t Lookups() const { return lookups_; }

private:
    // One step of a walk of the trie from its start: the node of the text's
    // first `length` bytes from that of the bytes before the last one.
    dict::RootIndex::Node Walk(dict::RootIndex::Node node, int length, unsigned char byte) const {
        return length == 2 ? index_.ChildOfFirst(node, byte) : index_.Child(node, byte);
    }
    // The compound split over the sorted table, the first letter's roots in turn.
    RootMatch ScanCompound(std::string_view word, std::uint8_t usage) const;
    // The second root of a compound whose first root is the word's first
    // letters: the rest, else the rest after a linking vowel.
    RootMatch SecondRoot(const dict::RootEntry& first, std::string_view word, std::size_t firstLength,
                         std::uint8_t usage) const;

    const dict::RootDictionary& dictionary_;
    dict::RootIndex index_;
    util::Text linkingVowels_;
    bool noCompounds_;
    mutable std::uint64_t lookups_ = 0;
};

}  // namespace morvelin::analysis
