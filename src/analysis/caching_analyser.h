// SPDX-License-Identifier: GPL-3.0-or-later
// CachingAnalyser: any analyser with the readings of recent words kept, so
// that a word met again costs one hash probe instead of a search. A reading
// depends only on the word and the read-only tables of the run, so the kept
// one is the one a search would give. Bounded in words and in the memory its
// entries take, its share of the word caches' budget (util::BoundedMap,
// util/memory_budget.h).
#pragma once

#include <cstddef>

#include "analysis/analyser.h"
#include "util/bounded_map.h"
#include "util/memory_budget.h"

namespace morvelin::analysis {

class CachingAnalyser : public Analyser {
public:
    static constexpr std::size_t WordCapacity = 4096;  // some 200 bytes each
    static constexpr std::size_t ByteCapacity =
        util::kReadingCacheBudget - util::BoundedMap<Reading>::SlotBytes(WordCapacity);

    explicit CachingAnalyser(Analyser& inner) : inner_(inner), cache_(WordCapacity, ByteCapacity) {}

    Reading Analyse(const util::Text& word) override {
        if (const Reading* kept = cache_.Find(word)) return *kept;
        Reading reading = inner_.Analyse(word);
        cache_.Add(word, reading,
                   util::BoundedMap<Reading>::EntryOverhead() + util::HeapBytesOfText(word.Size()) +
                       util::HeapBytes(reading.Word) + util::HeapBytes(reading.Parts));
        return reading;
    }

    std::size_t CachedWords() const { return cache_.Size(); }

private:
    Analyser& inner_;
    util::BoundedMap<Reading> cache_;
};

}  // namespace morvelin::analysis
