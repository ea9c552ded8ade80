// SPDX-License-Identifier: GPL-3.0-or-later
// Texts stored once and never moved, in blocks of 64 KiB: a table of many
// short texts (the roots of a vocabulary, the glosses of a page) keeps views
// of them as its keys instead of a string, its heap block and its padding
// for each.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace morvelin::util {

class TextArena {
public:
    // A copy of `text` that stays valid as long as the arena.
    std::string_view Store(std::string_view text) {
        if (text.empty()) return {};
        char* at = Room(text.size());
        std::memcpy(at, text.data(), text.size());
        return {at, text.size()};
    }

    // Copies of two texts side by side, as Store makes them (an empty text's
    // copy is the empty view): one look for room and one block for both.
    std::pair<std::string_view, std::string_view> StorePair(std::string_view first, std::string_view second) {
        if (first.empty() || second.empty()) return {Store(first), Store(second)};
        char* at = Room(first.size() + second.size());
        std::memcpy(at, first.data(), first.size());
        std::memcpy(at + first.size(), second.data(), second.size());
        return {{at, first.size()}, {at + first.size(), second.size()}};
    }

private:
    // Room for that many bytes, not empty: in the last block when they fit,
    // else in a new block (of its own for more than a block's size).
    char* Room(std::size_t size) {
        if (size > kBlock - used_ || blocks_.empty()) {
            const std::size_t blockSize = size > kBlock ? size : kBlock;
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
            used_ = blockSize == kBlock ? 0 : kBlock;  // an outsized text fills its block
        }
        char* at = blocks_.back().get() + (used_ == kBlock ? 0 : used_);
        if (used_ != kBlock) used_ += size;
        return at;
    }

    static constexpr std::size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;  // in the last block; kBlock when it is full
};

}  // namespace morvelin::util
