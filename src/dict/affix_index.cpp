// SPDX-License-Identifier: GPL-3.0-or-later
// The affix index: for each edge, the sets of the affixes by the byte at
// each of the first few depths from the edge; the word's set is their
// intersection, and an affix longer than the keyed depths is compared whole.
#include "dict/affix_index.h"

#include <algorithm>

namespace morvelin::dict {

namespace {

// The byte at depth d from the edge: from the end for a suffix.
unsigned char ByteAt(std::string_view text, std::size_t depth, bool fromEnd) {
    return static_cast<unsigned char>(fromEnd ? text[text.size() - 1 - depth] : text[depth]);
}

}  // namespace

AffixIndex::AffixIndex(const AffixTable& table) : table_(table), builtCount_(table.Count()) {
    for (std::int16_t position = 1; position <= builtCount_; ++position) {
        const AffixEntry& entry = table.At(position);
        if (entry.Affix.Empty()) continue;
        if (entry.Kind == SuffixKind) Add(suffixes_, position, entry.Affix.View(), true);
        else Add(prefixes_, position, entry.Affix.View(), false);
    }
}

void AffixIndex::Add(Edge& edge, int position, std::string_view affix, bool fromEnd) {
    for (std::size_t depth = 0; depth < kKeyed; ++depth) {
        if (depth < affix.size()) {
            edge.AtDepth[depth][ByteAt(affix, depth, fromEnd)].Add(position);
        } else {
            for (AffixSet& any : edge.AtDepth[depth]) any.Add(position);
        }
    }
    for (std::size_t length = affix.size(); length < kKeyed; ++length) edge.UpTo[length].Add(position);
    if (affix.size() > kKeyed) edge.Longer.Add(position);
}

// The sets of the edge's first three bytes (or of the word's length when
// shorter) intersected; the affixes longer than that compared whole.
// Inlined into Matching for each edge, where the edge is known.
[[gnu::always_inline]] inline AffixSet AffixIndex::Keyed(const Edge& edge, std::string_view word,
                                                         bool fromEnd) const {
    const std::size_t size = word.size();
    const auto at = [&](std::size_t depth) {
        return static_cast<unsigned char>(fromEnd ? word[size - 1 - depth] : word[depth]);
    };
    AffixSet found = edge.AtDepth[0][at(0)] & (size >= 2 ? edge.AtDepth[1][at(1)] : edge.UpTo[1]) &
                     (size >= kKeyed ? edge.AtDepth[2][at(2)] : edge.UpTo[size]);
    if (size < kKeyed) return found;
    for (AffixSet longer = found & edge.Longer; !longer.Empty();) {
        const int position = longer.TakeFirst();
        const std::string_view affix = table_.At(position).Affix.View();
        if (!(fromEnd ? word.ends_with(affix) : word.starts_with(affix))) found.Remove(position);
    }
    return found;
}

AffixSet AffixIndex::Matching(std::string_view word) const {
    if (word.empty()) return {};
    return Keyed(suffixes_, word, true) | Keyed(prefixes_, word, false);
}

}  // namespace morvelin::dict
