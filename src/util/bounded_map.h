// SPDX-License-Identifier: GPL-3.0-or-later
// BoundedMap<Value>: a map from texts to values that never outgrows two
// bounds, the number of entries and the bytes the caller counts for them.
// Its entries are kept in two generations, each with half of both bounds:
// new entries go to the younger; when an Add would pass either of its
// halves, one generation is dropped: the younger when the older has been
// found as often since the last drop (the older holds what is met again),
// else the older, the younger taking its place. Its memory never depends on
// the size of the input, and a text that cycles through a few more words
// than fit still finds many of them (emptying the whole map, or always its
// older half, would make every word of such a text miss). Open addressing
// over a flat slot array, at most half full; each slot holds the index of a
// record and a tag of its key's hash, so that a probe reads a record only
// when the tags agree. The caches of analyses and of shown words are two of
// these.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/text_hash.h"

namespace morvelin::util {

template <typename Value>
class BoundedMap {
public:
    // At most `entryCapacity` entries (a power of two, at least 2) and
    // `byteCapacity` bytes as counted by Add.
    BoundedMap(std::size_t entryCapacity, std::size_t byteCapacity)
        : entryCapacity_(entryCapacity), byteCapacity_(byteCapacity), slots_(2 * entryCapacity, Empty) {
        // Reserved whole, so that the records never move to a larger array
        // (both would be held for a moment); the pages not yet written take
        // no memory.
        for (Generation& generation : generations_) generation.Records.reserve(entryCapacity / 2);
    }

    // What each entry holds besides the bytes its caller counts: its record.
    // The slots, 2 * 8 bytes per entry of capacity, are held from the start.
    static constexpr std::size_t EntryOverhead() { return sizeof(Record); }
    static constexpr std::size_t SlotBytes(std::size_t entryCapacity) { return 2 * entryCapacity * sizeof(std::uint64_t); }

    // The value stored for the key, or null; valid until the next Add.
    const Value* Find(std::string_view key) const {
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            const std::uint64_t held = slots_[slot];
            if (held == Empty) return nullptr;
            if ((held & TagMask) != (hash & TagMask)) continue;
            const Record& record = RecordAt(held);
            if (record.Hash == hash && record.Key == key) {
                ++found_[(held >> GenerationBit) & 1];
                return &record.Stored;
            }
        }
    }

    // Stores the value for a key not stored yet; `bytes` is what the entry
    // counts against the byte bound (the key's bytes are added to it).
    void Add(std::string_view key, const Value& value, std::size_t bytes) { Add(key, Value(value), bytes); }
    // The same for a value moved in: moved once, into its record.
    void Add(std::string_view key, Value&& value, std::size_t bytes) {
        bytes += key.size();
        Generation* young = &generations_[young_];
        if (young->Records.size() >= entryCapacity_ / 2 || young->Bytes + bytes > byteCapacity_ / 2) {
            DropOne();
            young = &generations_[young_];
        }
        young->Bytes += bytes;
        const std::uint64_t hash = Hash(key);
        Place(hash, (static_cast<std::uint64_t>(young_) << GenerationBit) | young->Records.size());
        young->Records.emplace_back(hash, key, std::move(value));
    }

    // The entries stored, and the bytes counted for them.
    std::size_t Size() const { return generations_[0].Records.size() + generations_[1].Records.size(); }
    std::size_t Bytes() const { return generations_[0].Bytes + generations_[1].Bytes; }
    std::size_t EntryCapacity() const { return entryCapacity_; }
    std::size_t ByteCapacity() const { return byteCapacity_; }

private:
    // A slot: the upper half of the key's hash, and the record's place (its
    // generation in bit 31, its index in the bits below).
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    static constexpr std::uint64_t TagMask = 0xFFFFFFFF00000000u;
    static constexpr int GenerationBit = 31;
    static constexpr std::uint64_t IndexMask = (std::uint64_t{1} << GenerationBit) - 1;

    struct Record {
        Record(std::uint64_t hash, std::string_view key, Value&& stored)
            : Hash(hash), Key(key), Stored(std::move(stored)) {}
        std::uint64_t Hash;  // compared before the key, which is seldom equal
        std::string Key;
        Value Stored;
    };
    struct Generation {
        std::vector<Record> Records;
        std::size_t Bytes = 0;
    };

    static std::uint64_t Hash(std::string_view key) { return HashText(key); }
    std::size_t Mask() const { return slots_.size() - 1; }
    const Record& RecordAt(std::uint64_t held) const {
        return generations_[(held >> GenerationBit) & 1].Records[held & IndexMask];
    }
    void Place(std::uint64_t hash, std::uint64_t place) {
        std::size_t slot = hash & Mask();
        while (slots_[slot] != Empty) slot = (slot + 1) & Mask();
        slots_[slot] = (hash & TagMask) | place;
    }
    // Drops one generation, the younger when the older was found as often
    // since the last drop, and makes the slots again for the other alone;
    // new entries go to the generation emptied.
    void DropOne() {
        const std::size_t older = 1 - young_;
        const bool keepOlder = !generations_[older].Records.empty() && found_[young_] <= found_[older];
        const std::size_t dropped = keepOlder ? young_ : older;
        const std::size_t kept = 1 - dropped;
        generations_[dropped].Records.clear();
        generations_[dropped].Bytes = 0;
        std::fill(slots_.begin(), slots_.end(), Empty);
        const std::vector<Record>& records = generations_[kept].Records;
        for (std::size_t i = 0; i < records.size(); ++i)
            Place(records[i].Hash, (static_cast<std::uint64_t>(kept) << GenerationBit) | i);
        young_ = dropped;
        found_[0] = found_[1] = 0;
    }

    std::size_t entryCapacity_;
    std::size_t byteCapacity_;
    std::vector<std::uint64_t> slots_;
    Generation generations_[2];
    std::size_t young_ = 0;  // the generation that new entries go to
    mutable std::size_t found_[2] = {0, 0};  // the finds of each generation since the last drop
};

}  // namespace morvelin::util
