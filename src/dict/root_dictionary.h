// SPDX-License-Identifier: GPL-3.0-or-later
// The root dictionary: every root the analysis knows, with its translation
// and usage bits, in one table ordered by CompareRootEntries. Entries are
// appended in file order (the table notes the first one that breaks the
// order), merged from a sorted file in one pass, or inserted at their sorted
// place; the table holds at most its capacity, 6000 unless the configuration
// sets another. The table keeps the texts of its entries side by side in an
// arena of its own and small records that view them, so that loading
// thousands of roots touches little more memory than their texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/short_string.h"
#include "util/short_view.h"
#include "util/text_arena.h"

namespace morvelin::dict {

// The number of roots the table holds unless the configuration says
// otherwise (key radikoj), and the most it may be set to: start-up stays
// quick and the table a few megabytes even then.
inline constexpr std::size_t kDefaultRootCapacity = 6000;
inline constexpr std::size_t kMostRootCapacity = 50000;

// Usage bits of a root.
enum RootUsage : std::uint8_t {
    RootWithAffixes = 1,  // no mark: accepted once an affix was removed
    RootAlone = 2,        // mark ".": accepted as the whole word
};

// An entry: its root and translation as RootText and TranslationText keep
// them. An entry of the table views the table's copy of its texts; one
// handed to the table to be stored may view any texts that outlive the call.
struct RootEntry {
    util::RootView Root;
    util::TranslationView Translation;
    std::uint8_t Usage = 0;
};

// Root text byte-wise (a proper prefix first); equal roots are equal when
// their usages share a bit, otherwise they sort by usage value.
int CompareRootEntries(const RootEntry& a, const RootEntry& b);

class RootDictionary {
public:
    // A table of at most capacity entries. The records are allocated as they
    // come; the order has room for the capacity from the start, so that it
    // is never moved while it grows, and its room never used is never
    // touched: a large capacity costs nothing until it is used.
    explicit RootDictionary(std::size_t capacity = kDefaultRootCapacity) : capacity_(capacity) {
        entries_.reserve(capacity_);
    }
    RootDictionary(RootDictionary&&) = default;  // the records stay where they are
    RootDictionary& operator=(RootDictionary&&) = default;
    RootDictionary(const RootDictionary&) = delete;
    RootDictionary& operator=(const RootDictionary&) = delete;

    // Entries stored, and the most that may be stored.
    std::int32_t RootCount() const { return static_cast<std::int32_t>(entries_.size()); }
    std::size_t Capacity() const { return capacity_; }
    // Positions count from 1.
    const RootEntry& At(int position) const { return *entries_[static_cast<std::size_t>(position - 1)]; }

    // Stores the entry after the last one; an entry past the capacity stops
    // the run with "Слишком длинный словарь". True only for the first entry in the life of
    // the table that sorts before its predecessor: the caller shows
    // the order warning then, once.
    bool Append(const RootEntry& entry);
    // Stores the entry right after the position Find gives for it (first on
    // an empty table or before every entry); stops the run when full.
    void Insert(const RootEntry& entry);
    // Stores the entry aside, for MergeHeld; stops the run when the table
    // and the entries held would pass the capacity.
    void Hold(const RootEntry& entry);
    // Merges the entries held into the table in one pass: each goes after the
    // table's entries that sort before it or equal it, so that an entry of a
    // root already present follows it, as Insert places it. Held entries out
    // of order are first sorted by root, then usage (equal ones keep their
    // order); the result is then the entry before the first place out of
    // order, else null.
    const RootEntry* MergeHeld();
    // The binary search over the table for the first 16 characters of the root with
    // the usage: a position whose entry equals the key, else the last entry
    // before it (0 when none; 1 on an empty table).
    std::int32_t Find(std::string_view root, std::uint8_t usage) const;

private:
    // Stops the run with "Слишком длинный словарь" when adding that many
    // entries would pass the capacity.
    void StopWhenFull(std::size_t adding = 1) const;
    // Copies the entry and its texts into the storage; the record keeps its
    // address, its texts theirs.
    const RootEntry* Store(const RootEntry& entry);

    // Records are stored in blocks of this many, each allocated once: an
    // allocation per block, not per record, and a block is never moved.
    static constexpr std::size_t kBlockSize = 1024;

    std::size_t capacity_;
    std::vector<const RootEntry*> entries_;  // the order of the table
    std::vector<const RootEntry*> held_;     // stored, not yet merged
    std::vector<std::vector<RootEntry>> storage_;  // the records in blocks, never moved or freed
    util::TextArena texts_;                        // the records' roots and translations
    bool orderBroken_ = false;
};

}  // namespace morvelin::dict
