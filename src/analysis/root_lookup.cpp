// SPDX-License-Identifier: GPL-3.0-or-later
// Root lookup over the sorted root dictionary: one binary search per root,
// and the compound split that scans the roots beginning with the word's
// first letter.
#include "analysis/root_lookup.h"

namespace morvelin::analysis {

namespace {

constexpr std::uint8_t AnyUsage = 255;  // shares a bit with every loaded entry

}  // namespace

const dict::RootEntry* RootLookup::FindRoot(std::string_view text, std::uint8_t usage) const {
    ++lookups_;
    dict::RootEntry key;
    key.Root = util::RootText(text);
    key.Usage = usage;
    const auto position = dictionary_.Find(key.Root, usage);
    if (position <= 0 || dictionary_.RootCount() == 0) return nullptr;
    // Only the entry the search returned is compared, never its neighbours.
    const dict::RootEntry& entry = dictionary_.At(position);
    if (dict::CompareRootEntries(entry, key) != 0) return nullptr;
    return &entry;
}

util::Text RootLookup::LookupRoot(std::string_view text, std::uint8_t usage) const {
    const dict::RootEntry* entry = FindRoot(text, usage);
    return entry == nullptr ? util::Text{} : util::Text(entry->Translation);
}

// The search lands on an entry equal to the text or on the last one before
// it; the equal entries and the roots that begin with the text follow it,
// as a proper prefix sorts first.
RootLookup::RootsFound RootLookup::FindRoots(std::string_view text) const {
    ++lookups_;
    RootsFound found;
    const int count = dictionary_.RootCount();
    int position = dictionary_.Find(text, AnyUsage);
    while (position > 1 && dictionary_.At(position - 1).Root == text) --position;
    if (position < 1) position = 1;
    else if (position <= count && util::CompareBytes(dictionary_.At(position).Root, text) < 0) ++position;
    for (; position <= count; ++position) {
        const dict::RootEntry& entry = dictionary_.At(position);
        if (entry.Root != text) {
            found.Longer = entry.Root.StartsWith(text);
            break;
        }
        found.Usage = static_cast<std::uint8_t>(found.Usage | entry.Usage);
    }
    return found;
}

RootMatch RootLookup::SplitCompound(std::string_view word, std::uint8_t usage) const {
    if (word.empty()) return {};
    const char first = word.front();
    const auto firstByte = static_cast<unsigned char>(first);
    const int count = dictionary_.RootCount();

    // Start one entry before the roots that begin with the first letter: the
    // search for the letter alone lands on the last entry before them, or on
    // a one-letter root equal to it, which then moves the start back by one.
    int start = dictionary_.Find(std::string_view(&first, 1), AnyUsage);
    if (start == 0) start = 1;
    else if (start > 1 && dictionary_.At(start).Root.StartsWith(std::string_view(&first, 1))) --start;

    for (int position = start; position <= count; ++position) {
        const dict::RootEntry& entry = dictionary_.At(position);
        if (entry.Root.Empty()) continue;
        if (entry.Root.Byte(0) > firstByte) return {};
        // All roots met here begin with the word's letter; the second byte
        // rules out most of them before the full comparison.
        const std::string_view root = entry.Root.View();
        if (root.size() > word.size() || (root.size() > 1 && root[1] != word[1]) || !word.starts_with(root))
            continue;

        // The first root's usage is never tested; only the second root must
        // fit the request. One linking vowel is skipped only when the plain
        // remainder is no root.
        std::string_view rest = word.substr(root.size());
        const auto translated = [](const dict::RootEntry* found) {
            return found != nullptr && !found->Translation.Empty() ? found : nullptr;
        };
        const dict::RootEntry* second = translated(FindRoot(rest, usage));
        bool linked = false;
        if (second == nullptr && !rest.empty() && linkingVowels_.View().find(rest.front()) != std::string_view::npos) {
            rest.remove_prefix(1);
            second = translated(FindRoot(rest, usage));
            linked = true;
        }
        if (second != nullptr) return {&entry, second, root.size(), linked};
    }
    return {};
}

RootMatch RootLookup::LookupRootOrCompound(std::string_view word, std::uint8_t usage) const {
    RootMatch match;
    match.First = FindRoot(word, usage);
    if (!match.Found() && !noCompounds_) match = SplitCompound(word, usage);
    return match;
}

}  // namespace morvelin::analysis
