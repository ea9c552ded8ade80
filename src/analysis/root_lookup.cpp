// SPDX-License-Identifier: GPL-3.0-or-later
// Root lookup over the sorted root dictionary: through its index (one hash
// probe for a root, one walk of the trie for the roots beginning a text)
// while the index is active, else by the binary search and the scan of the
// roots beginning with the word's first letter; both answer alike.
#include "analysis/root_lookup.h"

#include <algorithm>

namespace morvelin::analysis {

namespace {

constexpr std::uint8_t AnyUsage = 255;  // shares a bit with every loaded entry

}  // namespace

const dict::RootEntry* RootLookup::FindRoot(std::string_view text, std::uint8_t usage) const {
    ++lookups_;
    if (index_.Active()) return index_.FindExact(text, usage);
    dict::RootEntry key;
    key.Root = text;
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

int RootLookup::FindRootsFrom(std::string_view text, RootsByLength& found) const {
    const int longest = static_cast<int>(std::min(text.size(), util::RootText::Capacity));
    if (!index_.Active()) {
        for (int length = 1; length <= longest; ++length) {
            found[static_cast<std::size_t>(length)] = FindRoots(text.substr(0, static_cast<std::size_t>(length)));
            if (!found[static_cast<std::size_t>(length)].Longer) return length;
        }
        return longest;
    }
    // Each length is one lookup, counted once the walk ends.
    dict::RootIndex::Node node = dict::RootIndex::kStart;
    int length = 1;
    for (; length <= longest; ++length) {
        RootsFound& here = found[static_cast<std::size_t>(length)];
        node = Walk(node, length, static_cast<unsigned char>(text[static_cast<std::size_t>(length - 1)]));
        if (node == dict::RootIndex::kNoNode) {
            here = {};
            break;
        }
        const dict::RootIndex::NodeFacts& facts = index_.Facts(node);
        here = {facts.Usage, facts.Longer, facts.Root};
        if (!facts.Longer) break;
    }
    const int answered = std::min(length, longest);
    lookups_ += static_cast<std::uint64_t>(answered);
    return answered;
}

// The roots that begin the word, shortest first, each with the first entry
// of its text that the scan of the table would meet: the scan's candidates in
// its order (the later entries of a text would find the same second root).
RootMatch RootLookup::SplitCompound(std::string_view word, std::uint8_t usage) const {
    if (!index_.Active()) return ScanCompound(word, usage);
    dict::RootIndex::Node node = dict::RootIndex::kStart;
    for (std::size_t length = 1; length <= word.size(); ++length) {
        node = Walk(node, static_cast<int>(length), static_cast<unsigned char>(word[length - 1]));
        if (node == dict::RootIndex::kNoNode) break;
        const dict::RootIndex::NodeFacts& facts = index_.Facts(node);
        if (facts.Root != 0) {
            if (const dict::RootEntry* first = index_.FirstScanned(node)) {
                const RootMatch match = SecondRoot(*first, word, length, usage);
                if (match.Found()) return match;
            }
        }
        if (!facts.Longer) break;
    }
    return {};
}

RootMatch RootLookup::SecondRoot(const dict::RootEntry& first, std::string_view word, std::size_t firstLength,
                                 std::uint8_t usage) const {
    // The first root's usage is never tested; only the second root must
    // fit the request. One linking vowel is skipped only when the plain
    // remainder is no root.
    std::string_view rest = word.substr(firstLength);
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
    if (second == nullptr) return {};
    return {&first, second, firstLength, linked};
}

RootMatch RootLookup::ScanCompound(std::string_view word, std::uint8_t usage) const {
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
        const RootMatch match = SecondRoot(entry, word, root.size(), usage);
        if (match.Found()) return match;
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
