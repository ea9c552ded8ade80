// SPDX-License-Identifier: GPL-3.0-or-later
// The affix index: two lists per byte, merged by position for a word.
#include "dict/affix_index.h"

namespace morvelin::dict {

AffixIndex::AffixIndex(const AffixTable& table) : table_(table), builtCount_(table.Count()) {
    for (std::int16_t position = 1; position <= builtCount_; ++position) {
        const std::string_view affix = table.At(position).Affix.View();
        if (affix.empty()) continue;
        if (table.At(position).Kind == SuffixKind)
            suffixesByLast_[static_cast<unsigned char>(affix.back())].push_back(position);
        else
            prefixesByFirst_[static_cast<unsigned char>(affix.front())].push_back(position);
    }
}

void AffixIndex::AppendCandidates(std::string_view word, std::vector<std::int16_t>& positions) const {
    if (word.empty()) return;
    const std::vector<std::int16_t>& suffixes = suffixesByLast_[static_cast<unsigned char>(word.back())];
    const std::vector<std::int16_t>& prefixes = prefixesByFirst_[static_cast<unsigned char>(word.front())];
    std::size_t s = 0;
    std::size_t p = 0;
    while (s < suffixes.size() || p < prefixes.size()) {
        const bool suffixFirst = p == prefixes.size() || (s < suffixes.size() && suffixes[s] < prefixes[p]);
        positions.push_back(suffixFirst ? suffixes[s++] : prefixes[p++]);
    }
}

}  // namespace morvelin::dict
