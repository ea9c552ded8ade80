// SPDX-License-Identifier: GPL-3.0-or-later
// Building the trie and the hash index over a table in root order, in one
// pass over the table, and the exact lookup through the hash index.
#include "dict/root_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace morvelin::dict {

namespace {

constexpr std::uint8_t AnyUsage = 255;  // shares a bit with every loaded entry

// The length of the common beginning of two texts.
std::size_t CommonLength(std::string_view a, std::string_view b) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

// A power of two of at least twice the count, and at least 16.
std::size_t TableSize(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(16, 2 * count)); }

}  // namespace

RootIndex::RootIndex(const RootDictionary& dictionary, bool build) : dictionary_(dictionary) {
    firstLetters_.fill(kNoNode);
    if (build) Build();
}

// Texts of up to 16 bytes (nearly every lookup) are read as two words.
std::uint64_t RootIndex::HashText(std::string_view text) {
    std::uint64_t hash = 0;
    if (text.size() <= 16) {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, text.data(), std::min<std::size_t>(text.size(), 8));
        if (text.size() > 8) std::memcpy(&high, text.data() + 8, text.size() - 8);
        hash = (low * 0x9E3779B97F4A7C15u) ^ ((high + text.size()) * 0xC2B2AE3D27D4EB4Fu);
    } else {
        hash = 0xCBF29CE484222325u;  // FNV-1a
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
    return hash ^ (hash >> 31);
}

// The table's roots in byte order make the trie: one pass finds the runs of
// entries written alike and counts the nodes (a root adds one for each byte
// past the beginning it shares with the root before it); then the nodes are
// made depth first, the children of a node side by side in byte order, so
// that a step of the walk reads one node and a few bytes next to its
// siblings.
void RootIndex::Build() {
    const int count = dictionary_.RootCount();
    builtCount_ = count;
    std::size_t nodes = 1;
    std::vector<std::pair<int, int>> runs;  // first and last position of each text
    // The texts side by side, so that making the nodes reads a small block
    // rather than every entry again at every depth.
    std::string texts;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> textAt;  // of each run: offset and length in texts
    runs.reserve(static_cast<std::size_t>(count));
    textAt.reserve(static_cast<std::size_t>(count));
    texts.reserve(8 * static_cast<std::size_t>(count));
    std::string_view before;
    for (int position = 1; position <= count; ++position) {
        const std::string_view root = dictionary_.At(position).Root.View();
        if (position > 1 && util::CompareBytes(before, root) > 0) return;  // out of order: the index stands aside
        if (position > 1 && root == before) {
            runs.back().second = position;
            continue;
        }
        nodes += root.size() - (position > 1 ? CommonLength(before, root) : 0);
        runs.emplace_back(position, position);
        textAt.emplace_back(static_cast<std::uint32_t>(texts.size()), static_cast<std::uint8_t>(root.size()));
        texts.append(root);
        before = root;
    }
    facts_.reserve(nodes);
    childBytes_.reserve(nodes);
    facts_.assign(1, NodeFacts{});
    childBytes_.assign(1, 0);
    roots_.reserve(runs.size());
    texts_.assign(TableSize(runs.size()), 0);
    textMask_ = texts_.size() - 1;

    const auto text = [&](std::size_t run) {
        return std::string_view(texts.data() + textAt[run].first, textAt[run].second);
    };
    // A node still to be made: its runs [Low, High) share its text, Depth bytes long.
    struct Pending {
        Node At;
        std::size_t Low, High, Depth;
    };
    std::vector<Pending> pending{{kStart, 0, runs.size(), 0}};
    while (!pending.empty()) {
        const Pending node = pending.back();
        pending.pop_back();
        std::size_t run = node.Low;
        if (run < node.High && text(run).size() == node.Depth) {
            AddRoots(runs[run].first, runs[run].second, node.At);
            ++run;
        }
        const std::size_t firstChild = facts_.size();
        const std::size_t firstPending = pending.size();
        while (run < node.High) {
            const char byte = text(run)[node.Depth];
            std::size_t end = run + 1;
            while (end < node.High && text(end)[node.Depth] == byte) ++end;
            pending.push_back({static_cast<Node>(facts_.size()), run, end, node.Depth + 1});
            facts_.push_back(NodeFacts{});
            childBytes_.push_back(static_cast<unsigned char>(byte));
            run = end;
        }
        NodeFacts& facts = facts_[node.At];
        facts.FirstChild = static_cast<std::uint32_t>(firstChild);
        facts.Children = static_cast<std::uint16_t>(facts_.size() - firstChild);
        facts.Longer = facts.Children != 0;
        if (node.At == kStart)
            for (std::size_t child = firstChild; child < facts_.size(); ++child)
                firstLetters_[childBytes_[child]] = static_cast<Node>(child);
        // The smallest child is made next, so that the texts come in byte order.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstPending), pending.end());
    }
    active_ = true;
}

// The entries first to last (positions) are written alike: the node of
// their text gets their usages and a root record. For one entry the binary
// search lands on it whenever it equals the key; among several, where it
// lands depends on its probes, so it is asked.
void RootIndex::AddRoots(int first, int last, Node node) {
    const RootEntry& head = dictionary_.At(first);
    RootRecord record;
    record.Head = &head;
    for (int position = first; position <= last; ++position)
        facts_[node].Usage = static_cast<std::uint8_t>(facts_[node].Usage | dictionary_.At(position).Usage);
    for (std::uint8_t usage = 1; usage <= 3; ++usage) {
        const RootEntry* found = nullptr;
        if (first == last) {
            if ((head.Usage & usage) != 0) found = &head;
        } else {
            RootEntry key;
            key.Root = head.Root;
            key.Usage = usage;
            const std::int32_t at = dictionary_.Find(head.Root, usage);
            if (at > 0 && CompareRootEntries(dictionary_.At(at), key) == 0) found = &dictionary_.At(at);
        }
        record.Exact[usage - 1] = found;
    }
    // The compound scan begins at the entry the search for the first letter
    // gives, or one before it when that entry begins with the letter.
    record.Scanned = &head;
    if (head.Root.Size() == 1) {
        std::int32_t start = dictionary_.Find(head.Root, AnyUsage);
        if (start == 0) start = 1;
        else if (start > 1 && dictionary_.At(start).Root.StartsWith(head.Root)) --start;
        record.Scanned = start <= last ? &dictionary_.At(std::max(start, first)) : nullptr;
    }
    roots_.push_back(record);
    facts_[node].Root = static_cast<std::uint32_t>(roots_.size());
    IndexText(head.Root.View(), static_cast<std::uint32_t>(roots_.size()));
}

void RootIndex::IndexText(std::string_view text, std::uint32_t record) {
    const std::uint64_t hash = HashText(text);
    std::size_t slot = static_cast<std::size_t>(hash) & textMask_;
    while (texts_[slot] != 0) slot = (slot + 1) & textMask_;
    texts_[slot] = (hash & kTagMask) | record;
}

const RootEntry* RootIndex::FindExact(std::string_view text, std::uint8_t usage) const {
    // A text of at most 16 bytes is its own first 16 characters.
    const util::RootText cut = text.size() > util::RootText::Capacity ? util::RootText(text) : util::RootText();
    if (text.size() > util::RootText::Capacity) text = cut.View();
    if (usage < 1 || usage > 3) {
        RootEntry key;
        key.Root = text;
        key.Usage = usage;
        const std::int32_t at = dictionary_.Find(text, usage);
        if (at <= 0 || dictionary_.RootCount() == 0) return nullptr;
        const RootEntry& entry = dictionary_.At(at);
        return CompareRootEntries(entry, key) == 0 ? &entry : nullptr;
    }
    // The slot's upper half, the hash's, tells most other texts apart
    // without reading their record.
    const std::uint64_t hash = HashText(text);
    for (std::size_t slot = static_cast<std::size_t>(hash) & textMask_;; slot = (slot + 1) & textMask_) {
        const std::uint64_t held = texts_[slot];
        if (held == 0) return nullptr;
        if ((held & kTagMask) != (hash & kTagMask)) continue;
        const RootRecord& found = roots_[(held & ~kTagMask) - 1];
        if (found.Head->Root == text) return found.Exact[usage - 1];
    }
}

}  // namespace morvelin::dict
