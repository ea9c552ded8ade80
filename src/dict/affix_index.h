// SPDX-License-Identifier: GPL-3.0-or-later
// The affixes of the affix table that a word has at its edges (the suffixes
// it ends with, the prefixes it begins with), found by a few table lookups
// keyed by the word's edge letters rather than by trying every affix in
// turn. The answer is a set of table positions, taken in table order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "dict/affix_table.h"

namespace morvelin::dict {

// A set of positions of the affix table (1 to its capacity).
class AffixSet {
public:
    static_assert(AffixTable::Capacity <= 128, "a set holds every position of the table");

    bool Empty() const { return (low_ | high_) == 0; }
    bool Contains(int position) const {
        const auto bit = static_cast<unsigned>(position - 1);
        return ((bit < 64 ? low_ >> bit : high_ >> (bit - 64)) & 1u) != 0;
    }
    void Add(int position) {
        const auto bit = static_cast<unsigned>(position - 1);
        if (bit < 64) low_ |= std::uint64_t{1} << bit;
        else high_ |= std::uint64_t{1} << (bit - 64);
    }
    void Remove(int position) {
        const auto bit = static_cast<unsigned>(position - 1);
        if (bit < 64) low_ &= ~(std::uint64_t{1} << bit);
        else high_ &= ~(std::uint64_t{1} << (bit - 64));
    }
    // Removes the lowest position of a set that is not empty and returns it.
    int TakeFirst() {
        if (low_ != 0) {
            const int bit = std::countr_zero(low_);
            low_ &= low_ - 1;
            return bit + 1;
        }
        const int bit = std::countr_zero(high_);
        high_ &= high_ - 1;
        return bit + 65;
    }
    AffixSet operator&(const AffixSet& other) const { return {low_ & other.low_, high_ & other.high_}; }
    AffixSet operator|(const AffixSet& other) const { return {low_ | other.low_, high_ | other.high_}; }
    bool operator==(const AffixSet&) const = default;

    constexpr AffixSet() = default;

private:
    constexpr AffixSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

class AffixIndex {
public:
    // Built over the table as it is now (its marks may change later, its
    // entries not).
    explicit AffixIndex(const AffixTable& table);

    // The positions of the affixes that the word has at their edge (a
    // suffix it ends with, a prefix it begins with). Affixes with an empty
    // text are never among them (they match no word).
    AffixSet Matching(std::string_view word) const;

    // True while the table holds as many affixes as when the index was built.
    bool Current() const { return table_.Count() == builtCount_; }

private:
    // The letters looked up at each edge; a longer affix is compared past them.
    static constexpr std::size_t kKeyed = 3;  // Keyed reads the bytes at depths 0, 1 and 2
    // By depth d (the d-th byte from the edge) and byte: the affixes that
    // have that byte there, and those shorter than d + 1 bytes.
    using ByByte = std::array<AffixSet, 256>;
    struct Edge {
        std::array<ByByte, kKeyed> AtDepth{};
        // By length n below kKeyed: the affixes of at most n bytes.
        std::array<AffixSet, kKeyed> UpTo{};
        AffixSet Longer;  // the affixes of more than kKeyed bytes
    };
    static void Add(Edge& edge, int position, std::string_view affix, bool fromEnd);
    AffixSet Keyed(const Edge& edge, std::string_view word, bool fromEnd) const;

    const AffixTable& table_;
    std::int16_t builtCount_;
    Edge suffixes_;
    Edge prefixes_;
};

}  // namespace morvelin::dict
