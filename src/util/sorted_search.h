// SPDX-License-Identifier: GPL-3.0-or-later
// SortedSearch: the binary search shared by the root dictionary and the
// unknown-word list. It reaches its table only through the entry count and a
// comparison of the entry at a position with the key, and returns either a
// position whose entry equals the key, or the position of the last entry that
// sorts before it (0 when none does; 1 on an empty table). Callers use the
// result as a match candidate or as the place after which a new entry goes.
//
// The probe order is part of the result: the root dictionary's equality is
// not transitive (usages that share a bit), so another order of comparisons
// could settle on another entry.
#pragma once

#include <cstdint>

namespace morvelin::util {

// compare(position) is greater than 0 when the entry at the 1-based position
// sorts after the key, 0 when it equals the key. It is only ever asked about
// positions 1 to count.
template <typename Compare>
std::int32_t SortedSearch(std::int32_t count, Compare compare) {
    if (count == 0) return 1;
    std::int32_t lo = 1;
    std::int32_t hi = count;
    for (;;) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) break;
        const int c = compare(mid);
        if (c == 0) return mid;
        if (c > 0) hi = mid;
        else lo = mid;
    }
    if (compare(hi) <= 0) return hi;
    if (compare(lo) <= 0) return lo;
    return lo - 1;
}

}  // namespace morvelin::util
