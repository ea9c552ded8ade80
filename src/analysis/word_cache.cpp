// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded cache of word analyses.
#include "analysis/word_cache.h"

#include <algorithm>

namespace morvelin::analysis {

namespace {

// Appends a text as its length byte and its bytes (texts hold at most 255).
void AppendField(std::string& arena, std::string_view text) {
    // Cutting to the capacity keeps the size within the one length byte.
    text = text.substr(0, util::Text::Capacity);
    arena.push_back(static_cast<char>(static_cast<unsigned char>(text.size())));
    arena.append(text);
}

// Reads the field at offset and moves the offset past it.
std::string_view ReadField(const std::string& arena, std::size_t& offset) {
    // Without the unsigned cast, a length of 128 or more could turn negative and widen to a huge
    // size.
    std::size_t length = static_cast<unsigned char>(arena[offset]);
    std::string_view field(arena.data() + offset + 1, length);
    offset += 1 + length;
    return field;
}

}  // namespace

WordCache::WordCache() : slots_(SlotCount, Empty) { arena_.reserve(ByteCapacity); }

std::uint64_t WordCache::Hash(std::string_view key) {
    std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
    for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    // The slot is taken from the low bits only, so the high bits are folded into them.
    return hash ^ (hash >> 29);
}

bool WordCache::Find(std::string_view key, Entry& entry) const {
    // Probing wraps round at the end of the array and must meet an Empty slot, as at most 65536 of
    // the 131072 slots are filled.
    for (std::size_t slot = Hash(key) & (SlotCount - 1);; slot = (slot + 1) & (SlotCount - 1)) {
        if (slots_[slot] == Empty) return false;
        std::size_t offset = slots_[slot];
        if (ReadField(arena_, offset) != key) continue;
        entry.Root = ReadField(arena_, offset);
        entry.PrefixChain = ReadField(arena_, offset);
        entry.SuffixChain = ReadField(arena_, offset);
        return true;
    }
}

void WordCache::Add(std::string_view key, const Entry& entry) {
    // Four length bytes plus the texts: a key of 5, a root of 3, no prefixes and a suffix chain of
    // 2 take 14 bytes.
    const std::size_t recordSize = 4 + key.size() + entry.Root.size() + entry.PrefixChain.size() +
                                   entry.SuffixChain.size();
    // Clearing comes before the probe, since it changes which slots are free. A key already stored
    // is not looked for: it would get a second record, and Find would still return the first.
    if (words_ >= WordCapacity || arena_.size() + recordSize > ByteCapacity) Clear();
    std::size_t slot = Hash(key) & (SlotCount - 1);
    while (slots_[slot] != Empty) slot = (slot + 1) & (SlotCount - 1);
    slots_[slot] = static_cast<std::uint32_t>(arena_.size());
    // Find reads the fields back in this same order.
    AppendField(arena_, key);
    AppendField(arena_, entry.Root);
    AppendField(arena_, entry.PrefixChain);
    AppendField(arena_, entry.SuffixChain);
    ++words_;
}

void WordCache::Clear() {
    // Slots and arena are emptied together, or old offsets would point at missing records.
    std::fill(slots_.begin(), slots_.end(), Empty);
    arena_.clear();
    words_ = 0;
}

}  // namespace morvelin::analysis
