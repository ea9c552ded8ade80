// SPDX-License-Identifier: GPL-3.0-or-later
// The failed states' table: its hash and its growth.
#include "analysis/failed_states.h"


namespace morvelin::analysis {

namespace {

constexpr std::uint64_t kBase = 0x100000001B3u;  // odd: every power is odd

}  // namespace

FailedStates::FailedStates() {
    powers_[0] = 1;
    for (std::size_t n = 1; n < powers_.size(); ++n) powers_[n] = powers_[n - 1] * kBase;
    Reset(kInitialSlots);
}

void FailedStates::SetWord(std::string_view word) {
    word_ = word.substr(0, kLongestWord);
    for (std::size_t n = 0; n < word_.size(); ++n)
        beginnings_[n + 1] = beginnings_[n] * kBase + static_cast<unsigned char>(word_[n]);
}

// The polynomial hash of a part of the word from those of two beginnings,
// its length and the conditions mixed in, then the high bits folded into
// the low ones (which choose the slot).
std::uint64_t FailedStates::Hash(std::string_view stem, std::uint64_t conditions) const {
    const std::less_equal<const char*> notAfter;
    std::uint64_t text = 0;
    if (notAfter(word_.data(), stem.data()) && notAfter(stem.data() + stem.size(), word_.data() + word_.size())) {
        const auto begin = static_cast<std::size_t>(stem.data() - word_.data());
        text = beginnings_[begin + stem.size()] - beginnings_[begin] * powers_[stem.size()];
    } else {
        for (const char c : stem) text = text * kBase + static_cast<unsigned char>(c);
    }
    const std::uint64_t hash = (text ^ (stem.size() << 56) ^ (conditions * 0x9E3779B97F4A7C15u)) * 0xFF51AFD7ED558CCDu;
    return hash ^ (hash >> 29);
}

void FailedStates::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    const std::uint32_t stamp = stamp_;
    Reset(2 * old.size());
    for (const Slot& held : old) {
        if (held.Stamp != stamp) continue;
        std::size_t slot = held.Hash & mask_;
        while (slots_[slot].Stamp == stamp_) slot = (slot + 1) & mask_;
        slots_[slot] = held;
        slots_[slot].Stamp = stamp_;
        ++count_;
    }
}

}  // namespace morvelin::analysis
