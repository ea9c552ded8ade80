// SPDX-License-Identifier: GPL-3.0-or-later
// What the annotation asks of a word analysis, whichever one the run uses:
// the rules' search (WordAnalyser) or the grammar mode (GrammarAnalyser).
#pragma once

#include <cstdint>

#include "util/short_string.h"

namespace morvelin::analysis {

struct AnalysisResult {
    util::Text Root;         // translation(s); empty when the word is not recognised
    util::Text PrefixChain;  // "a-b-"
    util::Text SuffixChain;  // "-c-d"
};

class Analyser {
public:
    virtual ~Analyser() = default;

    // The analysis of one word, lower-cased and with its spellings substituted;
    // the limits are the lowest levels of prefixes and suffixes that may be
    // removed (the annotation passes 0 and 0).
    virtual AnalysisResult AnalyseWord(const util::Text& word, std::int16_t PrefixLimit, std::int16_t SuffixLimit) = 0;
};

}  // namespace morvelin::analysis
