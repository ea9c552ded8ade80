// SPDX-License-Identifier: GPL-3.0-or-later
// WordCache: the analyses of recent words, so that a word met again costs one
// hash probe instead of a search. Open addressing over a flat slot array; the
// keys and results live one after another in a byte arena. The cache is
// bounded both in words and in bytes: when either bound is reached it is
// emptied and fills again from the words that follow, so its memory never
// depends on the size of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/short_string.h"

namespace morvelin::analysis {

class WordCache {
public:
    static constexpr std::size_t WordCapacity = 65536;
    static constexpr std::size_t ByteCapacity = 4 << 20;

    struct Entry {
        std::string_view Root;
        std::string_view PrefixChain;
        std::string_view SuffixChain;
    };

    WordCache();

    // The entry for the key, if cached; the views stay valid until the next Add.
    bool Find(std::string_view key, Entry& entry) const;
    void Add(std::string_view key, const Entry& entry);

    // The words cached, and the bytes their records take.
    std::size_t Words() const { return words_; }
    std::size_t Bytes() const { return arena_.size(); }

private:
    static constexpr std::size_t SlotCount = 2 * WordCapacity;  // a power of two, at most half full
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    static std::uint64_t Hash(std::string_view key);
    void Clear();

    std::vector<std::uint32_t> slots_;  // arena offset of each stored record, or Empty
    std::string arena_;                 // records: length byte and bytes of key, root, prefixes, suffixes
    std::size_t words_ = 0;
};

}  // namespace morvelin::analysis
