// SPDX-License-Identifier: GPL-3.0-or-later
// The affixes of the affix table keyed by the letter they need at a word's
// edge: a suffix by its last byte, a prefix by its first. The affixes that
// may come off a word are then those under its last and its first byte, in
// the table's order, not every affix tried in turn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dict/affix_table.h"

namespace morvelin::dict {

class AffixIndex {
public:
    // Built over the table as it is now (its marks may change later, its
    // entries not).
    explicit AffixIndex(const AffixTable& table);

    // Appends the positions of the affixes whose edge letter the word has
    // at that edge, in table order. Affixes with an empty text are never
    // among them (they match no word).
    void AppendCandidates(std::string_view word, std::vector<std::int16_t>& positions) const;

    // True while the table holds as many affixes as when the index was built.
    bool Current() const { return table_.Count() == builtCount_; }

private:
    const AffixTable& table_;
    std::int16_t builtCount_;
    std::array<std::vector<std::int16_t>, 256> suffixesByLast_{};
    std::array<std::vector<std::int16_t>, 256> prefixesByFirst_{};
};

}  // namespace morvelin::dict
