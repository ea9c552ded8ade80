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
#include <vector>

namespace morvelin::util {

class TextArena {
public:
    // A copy of `text` that stays valid as long as the arena.
    std::string_view Store(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > kBlock - used_ || blocks_.empty()) {
            const std::size_t size = text.size() > kBlock ? text.size() : kBlock;
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            used_ = size == kBlock ? 0 : kBlock;  // an outsized text fills its block
        }
        char* at = blocks_.back().get() + (used_ == kBlock ? 0 : used_);
        std::memcpy(at, text.data(), text.size());
        if (used_ != kBlock) used_ += text.size();
        return {at, text.size()};
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;  // in the last block; kBlock when it is full
};

}  // namespace morvelin::util
