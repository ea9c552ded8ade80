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

constexpr std::uint8_t AnyUsage = 255;
static_assert(kMostRootCapacity <= 0xFFFF, "the shipped capacity of roots is always indexed");  // shares a bit with every loaded entry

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

// Texts of up to 16 bytes (nearly every lookup) are read as two words, by
// fixed loads only (no copy of a length known at run time): two that overlap
// when the text is shorter than their sum, which still cover all of its
// bytes. An empty text reads nothing.
RootIndex::TextKey RootIndex::KeyOf(std::string_view text) {
    const auto load8 = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        return word;
    };
    const auto load4 = [](const char* at) {
        std::uint32_t word;
        std::memcpy(&word, at, 4);
        return std::uint64_t{word};
    };
    const char* const data = text.data();
    const std::size_t size = text.size();
    TextKey key;
    key.Size = size;
    if (size >= 8 && size <= kKeyedBytes) {
        key.Low = load8(data);
        key.High = load8(data + size - 8);
    } else if (size >= 4 && size < 8) {
        key.Low = load4(data);
        key.High = load4(data + size - 4);
    } else if (size > 0 && size < 4) {
        key.Low = static_cast<unsigned char>(data[0]) |
                  (std::uint64_t{static_cast<unsigned char>(data[size / 2])} << 8) |
                  (std::uint64_t{static_cast<unsigned char>(data[size - 1])} << 16);
    } else if (size > kKeyedBytes) {
        key.Low = 0xCBF29CE484222325u;  // FNV-1a
        for (const char c : text) key.Low = (key.Low ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
    return key;
}

std::uint64_t RootIndex::HashOf(const TextKey& key) {
    const std::uint64_t hash = (key.Low * 0x9E3779B97F4A7C15u) ^ ((key.High + key.Size) * 0xC2B2AE3D27D4EB4Fu);
    return hash ^ (hash >> 31);
}

// The table's roots in byte order make the trie. A first pass counts the
// nodes (a root adds one for each byte past the beginning it shares with the
// root before it); the second makes them. The nodes of the text just seen
// stand open, one for each of its bytes; a new text first closes those past
// the beginning it shares with the one before, deepest first, then opens one
// for each byte of its own beyond that. A node closes once all its children
// have closed: they are then written side by side in byte order (the order
// in which they came), and the node itself waits among its parent's
// children. So a step of the walk reads one node and a few bytes next to its
// siblings.
void RootIndex::Build() {
    const int count = dictionary_.RootCount();
    builtCount_ = count;
    // The first pass also notes how much of each root its predecessor
    // shares (kSame: all of it, the same text), so that the second pass
    // compares no texts.
    constexpr std::uint8_t kSame = 255;
    static_assert(util::RootText::ByteCapacity < kSame);
    std::vector<std::uint8_t> sharedWithBefore(static_cast<std::size_t>(count));
    std::size_t nodes = 1;
    std::size_t texts = 0;
    std::string_view before;
    for (int position = 1; position <= count; ++position) {
        const std::string_view root = dictionary_.At(position).Root.View();
        const std::size_t shared = CommonLength(before, root);
        if (position > 1 && shared == before.size() && shared == root.size()) {
            sharedWithBefore[static_cast<std::size_t>(position - 1)] = kSame;
            continue;
        }
        // Out of order (the text sorts before its predecessor): the index stands aside.
        if (position > 1 && shared < before.size() &&
            (shared == root.size() ||
             static_cast<unsigned char>(root[shared]) < static_cast<unsigned char>(before[shared])))
            return;
        sharedWithBefore[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(shared);
        nodes += root.size() - shared;
        ++texts;
        before = root;
    }
    facts_.resize(nodes);
    childBytes_.resize(nodes);
    roots_.reserve(texts);
    if (texts > kMostTexts) return;
    texts_.assign(TableSize(texts), 0);
    textMask_ = texts_.size() - 1;
    filter_.assign(std::max<std::size_t>(64, 2 * texts_.size()) / 64, 0);  // four bits a text, or more
    filterMask_ = 64 * filter_.size() - 1;

    // A node closed whose parent is still open: the children of each open
    // node wait side by side, in byte order.
    struct Closed {
        NodeFacts Facts;
        unsigned char Byte;
    };
    std::vector<Closed> closed;
    closed.reserve(256);
    constexpr std::size_t kDepths = util::RootText::ByteCapacity + 1;
    std::array<NodeFacts, kDepths> open{};            // the node at each depth of the text just seen
    std::array<unsigned char, kDepths> openByte{};    // the byte that leads to it
    std::array<std::size_t, kDepths> childrenFrom{};  // where its closed children begin in `closed`
    std::size_t depth = 0;
    NodeFacts* const facts = facts_.data();
    unsigned char* const bytes = childBytes_.data();
    std::size_t written = 1;  // the start is node 0, written last

    // Writes the closed children of the open node at that depth side by side.
    const auto writeChildren = [&](std::size_t at) {
        NodeFacts& node = open[at];
        const std::size_t from = childrenFrom[at];
        node.FirstChild = static_cast<std::uint32_t>(written);
        node.Children = static_cast<std::uint16_t>(closed.size() - from);
        node.Longer = node.Children != 0;
        const std::size_t end = closed.size();
        for (std::size_t child = from; child < end; ++child, ++written) {
            facts[written] = closed[child].Facts;
            bytes[written] = closed[child].Byte;
        }
        closed.resize(from);
    };
    // Closes the open node at that depth: it waits among its parent's children.
    const auto close = [&](std::size_t at) {
        writeChildren(at);
        closed.push_back({open[at], openByte[at]});
    };
    for (int first = 1; first <= count;) {
        const std::string_view root = dictionary_.At(first).Root.View();
        int last = first;
        while (last < count && sharedWithBefore[static_cast<std::size_t>(last)] == kSame) ++last;
        for (const std::size_t shared = sharedWithBefore[static_cast<std::size_t>(first - 1)]; depth > shared; --depth)
            close(depth);
        for (; depth < root.size(); ++depth) {
            open[depth + 1] = NodeFacts{};
            openByte[depth + 1] = static_cast<unsigned char>(root[depth]);
            childrenFrom[depth + 1] = closed.size();
        }
        AddRoots(first, last, open[depth]);
        first = last + 1;
    }
    for (; depth > 0; --depth) close(depth);
    writeChildren(0);
    facts[kStart] = open[0];
    for (std::uint32_t child = 0; child < open[0].Children; ++child)
        firstLetters_[bytes[open[0].FirstChild + child]] = open[0].FirstChild + child;
    IndexSecondLetters();
    active_ = true;
}

void RootIndex::IndexSecondLetters() {
    const NodeFacts& start = facts_[kStart];
    secondLetters_.assign(static_cast<std::size_t>(start.Children) * 256, kNoNode);
    for (std::uint32_t row = 0; row < start.Children; ++row) {
        const NodeFacts& first = facts_[start.FirstChild + row];
        for (std::uint32_t i = 0; i < first.Children; ++i)
            secondLetters_[row * 256 + childBytes_[first.FirstChild + i]] = first.FirstChild + i;
    }
}

// The entries first to last (positions) are written alike: the node of
// their text gets their usages and a root record. For one entry the binary
// search lands on it whenever it equals the key; among several, where it
// lands depends on its probes, so it is asked.
void RootIndex::AddRoots(int first, int last, NodeFacts& node) {
    const RootEntry& head = dictionary_.At(first);
    const TextKey key = KeyOf(head.Root.View());
    RootRecord record;
    record.Low = key.Low;
    record.High = key.High;
    record.Size = static_cast<std::uint8_t>(key.Size);
    record.Head = &head;
    // Nearly every text: one entry, of more than one letter. The exact
    // lookup for usage u answers it when it shares a bit with u (bits 0 and
    // 1 for the usages 1 and 2, bit 2 for 3), and the compound scan meets it
    // first.
    if (first == last && head.Root.Size() != 1) {
        const unsigned shared = head.Usage & 3u;
        record.HeadAnswers = static_cast<std::uint8_t>(shared | (shared != 0 ? 4u : 0u) | kScannedIsHead);
        node.Usage = static_cast<std::uint8_t>(node.Usage | head.Usage);
        roots_.push_back(record);
        node.Root = static_cast<std::uint32_t>(roots_.size());
        IndexText(key, static_cast<std::uint32_t>(roots_.size()));
        return;
    }
    Answers answers;
    for (int position = first; position <= last; ++position)
        node.Usage = static_cast<std::uint8_t>(node.Usage | dictionary_.At(position).Usage);
    for (std::uint8_t usage = 1; usage <= 3; ++usage) {
        const RootEntry* found = nullptr;
        if (first == last) {
            if ((head.Usage & usage) != 0) found = &head;
        } else {
            RootEntry probe;
            probe.Root = head.Root;
            probe.Usage = usage;
            const std::int32_t at = dictionary_.Find(head.Root, usage);
            if (at > 0 && CompareRootEntries(dictionary_.At(at), probe) == 0) found = &dictionary_.At(at);
        }
        answers.Exact[usage - 1] = found;
    }
    // The compound scan begins at the entry the search for the first letter
    // gives, or one before it when that entry begins with the letter.
    answers.Scanned = &head;
    if (head.Root.Size() == 1) {
        std::int32_t start = dictionary_.Find(head.Root, AnyUsage);
        if (start == 0) start = 1;
        else if (start > 1 && dictionary_.At(start).Root.StartsWith(head.Root)) --start;
        answers.Scanned = start <= last ? &dictionary_.At(std::max(start, first)) : nullptr;
    }
    bool allHeadOrNone = answers.Scanned == nullptr || answers.Scanned == &head;
    if (answers.Scanned == &head) record.HeadAnswers |= kScannedIsHead;
    for (std::size_t usage = 0; usage < 3; ++usage) {
        if (answers.Exact[usage] == &head) record.HeadAnswers = static_cast<std::uint8_t>(record.HeadAnswers | (1u << usage));
        else if (answers.Exact[usage] != nullptr) allHeadOrNone = false;
    }
    if (!allHeadOrNone) {
        others_.push_back(answers);
        record.Others = static_cast<std::uint32_t>(others_.size());
    }
    roots_.push_back(record);
    node.Root = static_cast<std::uint32_t>(roots_.size());
    IndexText(key, static_cast<std::uint32_t>(roots_.size()));
}

void RootIndex::IndexText(const TextKey& key, std::uint32_t record) {
    const std::uint64_t hash = HashOf(key);
    std::size_t slot = static_cast<std::size_t>(hash) & textMask_;
    while (texts_[slot] != 0) slot = (slot + 1) & textMask_;
    texts_[slot] = TagOf(hash) | record;
    const std::size_t bit = static_cast<std::size_t>(hash >> 16) & filterMask_;
    filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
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
    // without reading their record; the record's key tells the rest apart
    // (a text of more than 16 bytes is compared whole).
    const TextKey key = KeyOf(text);
    const std::uint64_t hash = HashOf(key);
    const std::size_t bit = static_cast<std::size_t>(hash >> 16) & filterMask_;
    if (((filter_[bit / 64] >> (bit % 64)) & 1u) == 0) return nullptr;
    for (std::size_t slot = static_cast<std::size_t>(hash) & textMask_;; slot = (slot + 1) & textMask_) {
        const std::uint32_t held = texts_[slot];
        if (held == 0) return nullptr;
        if ((held & kTagMask) != TagOf(hash)) continue;
        const RootRecord& found = roots_[(held & ~kTagMask) - 1];
        if (found.Low != key.Low || found.High != key.High || found.Size != key.Size) continue;
        if (key.Size > kKeyedBytes && found.Head->Root != text) continue;
        if (found.Others != 0) return others_[found.Others - 1].Exact[usage - 1];
        return ((found.HeadAnswers >> (usage - 1)) & 1u) != 0 ? found.Head : nullptr;
    }
}

}  // namespace morvelin::dict
