// The root dictionary: every root the analysis knows, with its translation
// and usage bits, in one table ordered by CompareRootEntries. Entries are
// appended in file order (the table notes the first one that breaks the
// order) or inserted at their sorted place; the table holds at most 6000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "util/short_string.h"

namespace morvelin::dict {

// Usage bits of a root.
enum RootUsage : std::uint8_t {
    RootWithAffixes = 1,  // no mark: accepted once an affix was removed
    RootAlone = 2,        // mark ".": accepted as the whole word
};

struct RootEntry {
    util::RootText Root;
    util::TranslationText Translation;
    std::uint8_t Usage = 0;
};

// Root text byte-wise (a proper prefix first); equal roots are equal when
// their usages share a bit, otherwise they sort by usage value.
int CompareRootEntries(const RootEntry& a, const RootEntry& b);

class RootDictionary {
public:
#ifdef MORVELIN_MEASURE_ROOT_CAPACITY
    static constexpr std::size_t Capacity = MORVELIN_MEASURE_ROOT_CAPACITY;  // measurement-only builds
#else
    static constexpr std::size_t Capacity = 6000;
#endif

    RootDictionary() = default;
    RootDictionary(RootDictionary&&) = default;  // the records stay where they are
    RootDictionary& operator=(RootDictionary&&) = default;
    RootDictionary(const RootDictionary&) = delete;
    RootDictionary& operator=(const RootDictionary&) = delete;

    // Entries stored.
    std::uint16_t RootCount() const { return static_cast<std::uint16_t>(entries_.size()); }
    // Positions count from 1.
    const RootEntry& At(int position) const { return *entries_[static_cast<std::size_t>(position - 1)]; }

    // Stores the entry after the last one; a 6001st entry stops the run with
    // "Слишком длинный словарь". True only for the first entry in the life of
    // the table that sorts before its predecessor: the caller shows
    // the order warning then, once.
    bool Append(const RootEntry& entry);
    // Stores the entry right after the position Find gives for it (first on
    // an empty table or before every entry); stops the run when full.
    void Insert(const RootEntry& entry);
    // The binary search over the table for the first 16 characters of the root with
    // the usage: a position whose entry equals the key, else the last entry
    // before it (0 when none; 1 on an empty table).
    std::int16_t Find(std::string_view root, std::uint8_t usage) const;

private:
    void StopWhenFull() const;

    std::vector<const RootEntry*> entries_;  // the order of the table
    std::deque<RootEntry> storage_;          // the records, never moved or freed
    bool orderBroken_ = false;
};

}  // namespace morvelin::dict
