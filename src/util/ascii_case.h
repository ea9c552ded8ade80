// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII case folding of words, switches and configuration keys: only the
// capitals A-Z change; every other byte, CP866 letters included, stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "util/short_string.h"

namespace morvelin::util {

constexpr char LowerChar(char c) {
    return static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}

// Eight bytes at once, each as LowerChar would turn it: a byte below 80 hex
// that lies in A..Z gains 20 hex. The sums stay inside their bytes (at most
// 7F + 3F), so no carry crosses into the next one.
constexpr std::uint64_t LowerEightChars(std::uint64_t eight) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t low = eight & (0x7F * kOnes);
    const std::uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
    const std::uint64_t beyondZ = low + (0x80 - 'Z' - 1) * kOnes;
    const std::uint64_t capitals = atLeastA & ~beyondZ & ~eight & (0x80 * kOnes);
    return eight | (capitals >> 2);
}

// The text (its first 255 bytes) with every capital A-Z lowered.
inline Text LowerString(std::string_view text) {
    Text lowered(text);
    std::size_t i = 0;
    for (; i + 8 <= lowered.Size(); i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, lowered.View().data() + i, 8);
        eight = LowerEightChars(eight);
        std::memcpy(&lowered[i], &eight, 8);
    }
    for (; i < lowered.Size(); ++i) lowered[i] = LowerChar(lowered[i]);
    return lowered;
}

}  // namespace morvelin::util
