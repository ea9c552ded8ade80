// SPDX-License-Identifier: GPL-3.0-or-later
// Eight bytes read as one word: the test that the line scanners (a line's
// end, an entry's first blank) share to find a byte in a word at once.
#pragma once

#include <cstdint>

namespace morvelin::util {

inline constexpr std::uint64_t kByteOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kByteTops = 0x8080808080808080u;

// The top bit of each byte of `word` that equals `byte`: (w ^ b...) - 0x01...
// borrows into the top bit of a zero byte. A byte above the lowest one so
// marked may be marked wrongly (by that borrow); the lowest never is, so the
// first match in memory order of a little-endian word is its lowest mark.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
    const std::uint64_t x = word ^ (kByteOnes * byte);
    return (x - kByteOnes) & ~x & kByteTops;
}

}  // namespace morvelin::util
