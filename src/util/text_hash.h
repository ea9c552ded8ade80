// SPDX-License-Identifier: GPL-3.0-or-later
// The hash of a text for the open-addressing tables (the word caches, the
// rules' search's failed states): eight bytes at a time, the texts being
// words and parts of words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace morvelin::util {

// A 64-bit hash of the bytes; both halves are usable (the tables probe with
// the lower bits and tag with the upper ones).
inline std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = 0x9E3779B97F4A7C15u ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    for (std::size_t i = text.size(); i > at; --i) tail = (tail << 8) | static_cast<unsigned char>(text[i - 1]);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53u;
    return hash ^ (hash >> 29);
}

}  // namespace morvelin::util
