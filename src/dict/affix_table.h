// SPDX-License-Identifier: GPL-3.0-or-later
// The affix table: the suffixes (in the order of their file) followed by the
// prefixes (in the order of theirs), each with its position mark and level;
// at most 100 in all.
#pragma once

#include <array>
#include <cstdint>

#include "util/short_string.h"

namespace morvelin::dict {

enum AffixMark : std::uint8_t {
    AffixAny = 0,    // mark ":": any position
    AffixInner = 1,  // no mark: only after a suffix further out
    AffixOuter = 2,  // mark ".": only the word-final suffix
};

enum AffixKind : std::uint8_t {
    PrefixKind = 1,
    SuffixKind = 2,
};

struct AffixEntry {
    util::RootText Affix;
    util::DescriptionText Description;
    std::uint8_t Mark = AffixInner;
    std::uint8_t Kind = SuffixKind;
    std::int16_t Level = 0;
    // How common the affix is, for the grammar mode's choice among readings:
    // the digits written right after the line's "#" (#7 causative); 0 without.
    // The description keeps them, as a loader that knows no weights reads it.
    std::int16_t Weight = 0;
};

class AffixTable {
public:
    static constexpr int Capacity = 100;

    // Positions count from 1.
    const AffixEntry& At(int position) const { return entries_[static_cast<std::size_t>(position - 1)]; }
    // Affixes stored: the suffixes and the prefixes.
    std::int16_t Count() const { return static_cast<std::int16_t>(prefixCount_ + suffixCount_); }
    std::int16_t PrefixCount() const { return prefixCount_; }  // of them prefixes
    std::int16_t SuffixCount() const { return suffixCount_; }  // of them suffixes

    // Stores the entry after the last one and counts it by its kind; a 101st
    // entry stops the run with "Слишком много аффиксов".
    void Add(const AffixEntry& entry);
    // Every stored affix, prefixes included, may stand anywhere (AffixAny).
    void MarkEveryAffixAny();
    // Empties the table in place (a fresh table would take 27 KB of stack).
    void Clear();

private:
    std::array<AffixEntry, Capacity> entries_{};
    std::int16_t prefixCount_ = 0;
    std::int16_t suffixCount_ = 0;
};

}  // namespace morvelin::dict
