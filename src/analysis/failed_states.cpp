// SPDX-License-Identifier: GPL-3.0-or-later
// The failed states' table: its hash and its growth.
#include "analysis/failed_states.h"

#include "util/text_hash.h"

namespace morvelin::analysis {

std::uint64_t FailedStates::Hash(std::string_view stem, std::uint64_t conditions) {
    const std::uint64_t hash = util::HashText(stem) ^ (conditions * 0x9E3779B97F4A7C15u);
    return hash ^ (hash >> 32);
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
