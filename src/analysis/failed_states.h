// SPDX-License-Identifier: GPL-3.0-or-later
// FailedStates: the search states of one word that the rules' search knows
// to fail, a stem and the conditions its outcome depends on. A flat table
// of slots, open addressing, each slot stamped with the number of the word
// it was filled for: emptying the set for the next word writes nothing, and
// adding a state allocates only when the table grows, so that a word costs
// no allocation once the table has the size the words need. The stems are
// parts of the word, and a stem's hash is made from those of the word's
// beginnings (a polynomial hash, mixed), in a few steps whatever its length;
// equal texts at other places of the word hash alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace morvelin::analysis {

class FailedStates {
public:
    FailedStates();

    // Empties the set for the word whose parts the stems will be (at most
    // 255 bytes); a table that grew large for one long word is made small
    // again, so that it does not stay with the run.
    void Clear(std::string_view word) {
        SetWord(word);
        if (slots_.size() > kKeptSlots) {
            Reset(kInitialSlots);
            return;
        }
        count_ = 0;
        if (++stamp_ == 0) Reset(slots_.size());  // the stamps wrapped: every slot is made empty
    }

    // Whether the state was added since the last Clear. States of equal
    // stems (equal texts) and equal conditions are the same state. A stem
    // is a part of the word (another text is hashed the slower way).
    bool Contains(std::string_view stem, std::uint64_t conditions) const {
        const std::uint64_t hash = Hash(stem, conditions);
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const Slot& held = slots_[slot];
            if (held.Stamp != stamp_) return false;
            if (held.Hash == hash && held.Conditions == conditions && Equal(held, stem)) return true;
        }
    }

    // Adds the state; one that is held already is left as it is. The stem's
    // bytes must stay where they are until the set is cleared (the stems of
    // a search are views of its word).
    void Add(std::string_view stem, std::uint64_t conditions) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const std::uint64_t hash = Hash(stem, conditions);
        std::size_t slot = hash & mask_;
        for (; slots_[slot].Stamp == stamp_; slot = (slot + 1) & mask_) {
            const Slot& held = slots_[slot];
            if (held.Hash == hash && held.Conditions == conditions && Equal(held, stem)) return;
        }
        slots_[slot] = {stem.data(), conditions, hash, static_cast<std::uint32_t>(stem.size()), stamp_};
        ++count_;
    }

    // The states held.
    std::size_t Size() const { return count_; }

private:
    static constexpr std::size_t kInitialSlots = 256;
    static constexpr std::size_t kKeptSlots = 4096;

    struct Slot {
        const char* Stem = nullptr;
        std::uint64_t Conditions = 0;
        std::uint64_t Hash = 0;
        std::uint32_t Length = 0;
        std::uint32_t Stamp = 0;  // the set's stamp when the slot was filled; another stamp: empty
    };

    static constexpr std::size_t kLongestWord = 255;
    std::uint64_t Hash(std::string_view stem, std::uint64_t conditions) const;
    void SetWord(std::string_view word);
    static bool Equal(const Slot& held, std::string_view stem) {
        return held.Length == stem.size() && std::string_view(held.Stem, held.Length) == stem;
    }
    void Reset(std::size_t slots) {
        slots_.assign(slots, Slot{});
        mask_ = slots - 1;
        count_ = 0;
        stamp_ = 1;
    }
    // Twice the slots, the states held put in again.
    void Grow();

    std::string_view word_;
    // Of the word's first n bytes, the polynomial hash; the powers of its base.
    std::array<std::uint64_t, kLongestWord + 1> beginnings_{};
    std::array<std::uint64_t, kLongestWord + 1> powers_{};
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
    std::uint32_t stamp_ = 1;
};

}  // namespace morvelin::analysis
