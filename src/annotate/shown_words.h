// SPDX-License-Identifier: GPL-3.0-or-later
// ShownWords: what the annotation shows for the words met recently, keyed by
// the word exactly as it stands in the text. A word met again is appended to
// the line pair from here, without being folded, spelled, analysed and
// measured again. Every step from the word's bytes to its analysis text
// depends only on those bytes and on settings fixed for the run, so the
// stored result is the one those steps would give. Bounded like the
// analyser's cache, in words and in bytes: when full it is emptied and fills
// again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvelin::annotate {

// The analysis of one word as the listing shows it.
struct ShownWord {
    std::string Analysis;        // the analysis text, or the word with its unknown mark
    std::int64_t WordWidth = 0;  // of the word in the source line
    std::int64_t AnalysisWidth = 0;
    bool Recognised = false;
    std::string UnknownForm;  // an unknown word as it is listed, folded and spelled
};

class ShownWords {
public:
    static constexpr std::size_t WordCapacity = 65536;
    static constexpr std::size_t ByteCapacity = 4 << 20;  // of the texts held, words up to 255 bytes

    ShownWords() : slots_(SlotCount, Empty) { records_.reserve(WordCapacity); }

    // The stored result for the word, or null; valid until the next Add.
    const ShownWord* Find(std::string_view word) const {
        const std::uint64_t hash = Hash(word);
        for (std::size_t slot = hash & (SlotCount - 1);; slot = (slot + 1) & (SlotCount - 1)) {
            if (slots_[slot] == Empty) return nullptr;
            const Record& record = records_[slots_[slot]];
            if (record.Hash == hash && record.Word == word) return &record.Shown;
        }
    }

    // Stores the result for a word not stored yet, emptying the store first
    // when it is full in words or in bytes.
    void Add(std::string_view word, ShownWord shown) {
        const std::size_t size = word.size() + shown.Analysis.size() + shown.UnknownForm.size();
        if (records_.size() >= WordCapacity || bytes_ + size > ByteCapacity) {
            std::fill(slots_.begin(), slots_.end(), Empty);
            records_.clear();
            bytes_ = 0;
        }
        bytes_ += size;
        const std::uint64_t hash = Hash(word);
        std::size_t slot = hash & (SlotCount - 1);
        while (slots_[slot] != Empty) slot = (slot + 1) & (SlotCount - 1);
        slots_[slot] = static_cast<std::uint32_t>(records_.size());
        records_.push_back({hash, std::string(word), std::move(shown)});
    }

private:
    // Open addressing over a flat slot array, at most half full; each slot
    // holds the index of a record, so a probe touches no allocated node.
    static constexpr std::size_t SlotCount = 2 * WordCapacity;
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    struct Record {
        std::uint64_t Hash;  // compared before the word, which is seldom equal
        std::string Word;
        ShownWord Shown;
    };

    static std::uint64_t Hash(std::string_view word) {
        std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
        for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        return hash ^ (hash >> 29);
    }

    std::vector<std::uint32_t> slots_;
    std::vector<Record> records_;
    std::size_t bytes_ = 0;  // the texts of the records
};

}  // namespace morvelin::annotate
