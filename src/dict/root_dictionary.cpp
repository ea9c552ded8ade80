// SPDX-License-Identifier: GPL-3.0-or-later
// The root table: the root order, the position search over it, and storing
// entries at the end, merged from a sorted run, or at their sorted place.
#include "dict/root_dictionary.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "util/sorted_search.h"

namespace morvelin::dict {

int CompareRootEntries(const RootEntry& a, const RootEntry& b) {
    int byText = util::CompareBytes(a.Root, b.Root);
    if (byText != 0) return byText;
    if ((a.Usage & b.Usage) != 0) return 0;
    if (a.Usage < b.Usage) return -1;
    return a.Usage > b.Usage ? 1 : 0;
}

bool RootDictionary::Append(const RootEntry& entry) {
    StopWhenFull();
    entries_.push_back(Store(entry));
    const int count = RootCount();
    if (count < 2 || orderBroken_ || CompareRootEntries(At(count - 1), At(count)) <= 0) return false;
    orderBroken_ = true;
    return true;
}

void RootDictionary::Insert(const RootEntry& entry) {
    StopWhenFull();
    const std::int32_t p = Find(entry.Root, entry.Usage);
    // On an empty table the search yields 1, so that case goes to position 1 too.
    const std::size_t after = (p <= 0 || entries_.empty()) ? 0 : static_cast<std::size_t>(p);
    const RootEntry* stored = Store(entry);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(after), stored);
}

void RootDictionary::Hold(const RootEntry& entry) {
    StopWhenFull(held_.size() + 1);
    if (held_.empty()) held_.reserve(capacity_ - entries_.size());
    held_.push_back(Store(entry));
}

const RootEntry* RootDictionary::MergeHeld() {
    // The root order as a strict order (root, then usage value): a run sorted
    // by it is also in the table's order, where usages that share a bit are
    // equal.
    const auto before = [](const RootEntry* a, const RootEntry* b) {
        const int byText = util::CompareBytes(a->Root, b->Root);
        return byText != 0 ? byText < 0 : a->Usage < b->Usage;
    };
    const RootEntry* beforeDisorder = nullptr;
    if (const auto broken = std::is_sorted_until(held_.begin(), held_.end(), before); broken != held_.end()) {
        beforeDisorder = *(broken - 1);
        std::stable_sort(held_.begin(), held_.end(), before);
    }
    // Merged in place: the table's entries move to the end of the grown
    // order, and the merge writes from the front, never past what it has
    // still to read; once every held entry is placed, the rest stand where
    // they belong.
    const std::size_t oldCount = entries_.size();
    const std::size_t total = oldCount + held_.size();
    entries_.resize(total);
    std::move_backward(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(oldCount), entries_.end());
    std::size_t old = held_.size();
    std::size_t out = 0;
    for (const RootEntry* entry : held_) {
        while (old < total && CompareRootEntries(*entries_[old], *entry) <= 0) entries_[out++] = entries_[old++];
        entries_[out++] = entry;
    }
    held_.clear();
    return beforeDisorder;
}

std::int32_t RootDictionary::Find(std::string_view root, std::uint8_t usage) const {
    RootEntry key;
    key.Root = root;
    key.Usage = usage;
    const auto compare = [&](std::int32_t position) { return CompareRootEntries(At(position), key); };
    return util::SortedSearch(RootCount(), compare);
}

const RootEntry* RootDictionary::Store(const RootEntry& entry) {
    if (storage_.empty() || storage_.back().size() == kBlockSize) storage_.emplace_back().reserve(kBlockSize);
    RootEntry& record = storage_.back().emplace_back();
    const auto [root, translation] = texts_.StorePair(entry.Root.View(), entry.Translation.View());
    record.Root = entry.Root.CopiedTo(root.data());
    record.Translation = entry.Translation.CopiedTo(translation.data());
    record.Usage = entry.Usage;
    return &record;
}

void RootDictionary::StopWhenFull(std::size_t adding) const {
    if (adding > capacity_ - entries_.size()) platform::FatalError(platform::Msg::DictionaryTooLong);
}

}  // namespace morvelin::dict
