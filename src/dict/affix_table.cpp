// SPDX-License-Identifier: GPL-3.0-or-later
// Storing affixes in the affix table.
#include "dict/affix_table.h"

#include "platform/errors.h"

namespace morvelin::dict {

void AffixTable::Add(const AffixEntry& entry) {
    if (Count() == Capacity) platform::FatalError(platform::Msg::TooManyAffixes);
    // Written before either counter grows: with 2 suffixes and 1 prefix stored, Count() is 3, so
    // the entry takes index 3, which At reads as position 4.
    entries_[static_cast<std::size_t>(Count())] = entry;
    if (entry.Kind == SuffixKind) ++suffixCount_;
    else ++prefixCount_;
}

void AffixTable::MarkEveryAffixAny() {
    for (int i = 0; i < Count(); ++i) entries_[static_cast<std::size_t>(i)].Mark = AffixAny;
}

void AffixTable::Clear() {
    entries_.fill(AffixEntry{});
    // Both go to zero, since their sum picks the slot Add fills next.
    prefixCount_ = suffixCount_ = 0;
}

}  // namespace morvelin::dict
