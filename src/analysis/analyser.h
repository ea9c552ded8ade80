// SPDX-License-Identifier: GPL-3.0-or-later
// What the annotation asks of a word analysis, whichever one the run uses:
// the rules' search (RulesSearch) or the grammar mode (GrammarAnalyser),
// either of them behind the cache (CachingAnalyser).
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/reading.h"
#include "util/short_string.h"

namespace morvelin::analysis {

class Analyser {
public:
    virtual ~Analyser() = default;

    // The reading of one word, lower-cased and with its spellings
    // substituted; an empty reading when the word is not recognised.
    virtual Reading Analyse(const util::Text& word) = 0;
};

// An analysis that knows more readings of a word than the best one.
class AlternativeReadings {
public:
    virtual ~AlternativeReadings() = default;
    // The readings besides the best one, best first, at most `most`.
    virtual std::vector<Reading> OtherReadings(const util::Text& word, std::size_t most) = 0;
};

}  // namespace morvelin::analysis
