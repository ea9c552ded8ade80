// Storing affixes in the affix table.
#include "dict/affix_table.h"

#include "platform/errors.h"
#include "util/cp866.h"

namespace morvelin::dict {

namespace {

constexpr auto kTooManyAffixes = util::Cp866("Слишком много аффиксов");

}  // namespace

void AffixTable::Add(const AffixEntry& entry) {
    if (count_ == Capacity) platform::FatalError(kTooManyAffixes);
    entries_[static_cast<std::size_t>(count_)] = entry;
    ++count_;
    if (entry.Kind == SuffixKind) ++suffixCount_;
    else ++prefixCount_;
}

void AffixTable::MarkEveryAffixAny() {
    for (int position = 1; position <= count_; ++position)
        entries_[static_cast<std::size_t>(position - 1)].Mark = AffixAny;
}

}  // namespace morvelin::dict
