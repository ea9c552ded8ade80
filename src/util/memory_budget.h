// SPDX-License-Identifier: GPL-3.0-or-later
// The memory that the word caches of a run share, and what a cached text or
// list really holds on the heap, so that each cache counts its entries by the
// memory they take rather than by their characters. One budget sizes both
// caches (the readings of an analysis, where a harness keeps them, and the
// shown words of the annotation, which a run keeps), so that a text of only
// new words, which fills them to their bounds, keeps the peak small.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morvelin::util {

// The word caches' budget in bytes, with their slot tables: a quarter for the
// readings, the rest for the shown words.
inline constexpr std::size_t kWordCacheBudget = 4 << 20;
inline constexpr std::size_t kReadingCacheBudget = kWordCacheBudget / 4;
inline constexpr std::size_t kShownWordBudget = kWordCacheBudget - kReadingCacheBudget;

// What an allocation costs beyond the bytes asked for (the allocator's header
// and rounding), as a rule of thumb.
inline constexpr std::size_t kAllocationOverhead = 16;

// The heap bytes of a string of that many bytes made to fit (none when it is
// held in the string object itself).
inline std::size_t HeapBytesOfText(std::size_t length) {
    static const std::size_t inlineCapacity = std::string().capacity();
    return length > inlineCapacity ? length + 1 + kAllocationOverhead : 0;
}
inline std::size_t HeapBytes(const std::string& text) {
    static const std::size_t inlineCapacity = std::string().capacity();
    return text.capacity() > inlineCapacity ? text.capacity() + 1 + kAllocationOverhead : 0;
}
template <typename T>
std::size_t HeapBytes(const std::vector<T>& list) {
    return list.capacity() == 0 ? 0 : list.capacity() * sizeof(T) + kAllocationOverhead;
}

}  // namespace morvelin::util
