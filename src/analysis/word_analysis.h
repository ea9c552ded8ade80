// Word analysis: a word is explained as a chain of prefixes, a root (or a
// compound) and a chain of suffixes, found by a depth-first removal of affixes
// under their position marks and levels; exact roots are tried in a first
// pass, compounds in a second.
#pragma once

#include <cstdint>

#include "analysis/root_lookup.h"
#include "dict/affix_table.h"
#include "platform/text_file.h"
#include "util/short_string.h"

struct AnalysisResult {
    Text Root;         // translation(s); empty when the word is not recognised
    Text PrefixChain;  // "a-b-"
    Text SuffixChain;  // "-c-d"
};

class WordAnalyser {
public:
    // With a trace file (debug mode) every step of the search is written to it.
    WordAnalyser(const RootLookup& lookup, const AffixTable& affixes, TextFile* trace);

    AnalysisResult AnalyseWord(const Text& word, std::int16_t PrefixLimit, std::int16_t SuffixLimit);

private:
    const RootLookup& lookup_;
    const AffixTable& affixes_;
    TextFile* trace_;
};
