// SortedIndex: the binary search shared by the root dictionary and the
// unknown-word list. It reaches its table only through Count and Compare and
// returns either a position whose entry equals the key, or the position of
// the last entry that sorts before it (0 when none does; 1 on an empty
// table). Callers use the result as a match candidate or as the place after
// which a new entry goes.
#pragma once

#include <cstdint>
#include <string_view>

#include "dict/root_dictionary.h"

template <typename Key>
class SortedIndex {
public:
    explicit SortedIndex(std::int32_t size) : Size(size) {}
    SortedIndex(const SortedIndex&) = delete;
    SortedIndex& operator=(const SortedIndex&) = delete;
    virtual ~SortedIndex() = default;

    virtual std::int32_t Count() const = 0;
    // Greater than 0: the entry at the position sorts after the key.
    virtual int Compare(std::int32_t position, const Key& key) const = 0;

    std::int32_t Search(const Key& key) const {
        Size = Count();
        if (Size == 0) return 1;
        std::int32_t lo = 1;
        std::int32_t hi = Size;
        for (;;) {
            std::int32_t mid = lo + (hi - lo) / 2;
            if (mid == lo || mid == hi) break;
            int c = Compare(mid, key);
            if (c == 0) return mid;
            if (c > 0) hi = mid;
            else lo = mid;
        }
        if (Compare(hi, key) <= 0) return hi;
        if (Compare(lo, key) <= 0) return lo;
        return lo - 1;
    }

    // The number of entries as Search last counted them.
    mutable std::int32_t Size;
};

class RootIndex : public SortedIndex<RootEntry> {
public:
    explicit RootIndex(const RootDictionary& dictionary, std::int32_t size = 0)
        : SortedIndex(size), dictionary_(dictionary) {}
    std::int32_t Count() const override { return dictionary_.RootCount(); }
    int Compare(std::int32_t position, const RootEntry& key) const override {
        return CompareRootEntries(dictionary_.At(position & 0xFFFF), key);
    }

private:
    const RootDictionary& dictionary_;
};

// The key is the first 16 bytes of the root with the usage byte.
std::int16_t FindRootPosition(const RootIndex& index, std::string_view root, std::uint8_t usage);
