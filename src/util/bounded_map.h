// SPDX-License-Identifier: GPL-3.0-or-later
// BoundedMap<Value>: a map from texts to values that never outgrows two
// bounds, the number of entries and the bytes the caller counts for them.
// When an Add would pass either bound the map is emptied first and fills
// again from the entries that follow, so its memory never depends on the
// size of the input. Open addressing over a flat slot array, at most half
// full; each slot holds the index of a record and a tag of its key's hash,
// so that a probe reads a record only when the tags agree. The caches of analyses and of shown words are two of these.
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
    // At most `entryCapacity` entries (a power of two) and `byteCapacity`
    // bytes as counted by Add.
    BoundedMap(std::size_t entryCapacity, std::size_t byteCapacity)
        : entryCapacity_(entryCapacity), byteCapacity_(byteCapacity), slots_(2 * entryCapacity, Empty) {
        // Reserved whole, so that the records never move to a larger array
        // (both would be held for a moment); the pages not yet written take
        // no memory.
        records_.reserve(entryCapacity);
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
            const Record& record = records_[held & ~TagMask];
            if (record.Hash == hash && record.Key == key) return &record.Stored;
        }
    }

    // Stores the value for a key not stored yet; `bytes` is what the entry
    // counts against the byte bound (the key's bytes are added to it).
    void Add(std::string_view key, const Value& value, std::size_t bytes) { Add(key, Value(value), bytes); }
    // The same for a value moved in: moved once, into its record.
    void Add(std::string_view key, Value&& value, std::size_t bytes) {
        bytes += key.size();
        if (records_.size() >= entryCapacity_ || bytes_ + bytes > byteCapacity_) Clear();
        bytes_ += bytes;
        const std::uint64_t hash = Hash(key);
        std::size_t slot = hash & Mask();
        while (slots_[slot] != Empty) slot = (slot + 1) & Mask();
        slots_[slot] = (hash & TagMask) | records_.size();
        records_.emplace_back(hash, key, std::move(value));
    }

    // The entries stored, and the bytes counted for them.
    std::size_t Size() const { return records_.size(); }
    std::size_t Bytes() const { return bytes_; }
    std::size_t EntryCapacity() const { return entryCapacity_; }
    std::size_t ByteCapacity() const { return byteCapacity_; }

private:
    // A slot: the upper half of the key's hash, and the record's index.
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    static constexpr std::uint64_t TagMask = 0xFFFFFFFF00000000u;

    struct Record {
        Record(std::uint64_t hash, std::string_view key, Value&& stored)
            : Hash(hash), Key(key), Stored(std::move(stored)) {}
        std::uint64_t Hash;  // compared before the key, which is seldom equal
        std::string Key;
        Value Stored;
    };

    static std::uint64_t Hash(std::string_view key) { return HashText(key); }
    std::size_t Mask() const { return slots_.size() - 1; }
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), Empty);
        records_.clear();
        bytes_ = 0;
    }

    std::size_t entryCapacity_;
    std::size_t byteCapacity_;
    std::vector<std::uint64_t> slots_;
    std::vector<Record> records_;
    std::size_t bytes_ = 0;
};

}  // namespace morvelin::util
