// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for the analysis tests, built in memory: a root dictionary (entries
// given in sorted order), and an affix table (suffixes
// listed before prefixes, as the loader stores them).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/rules_search.h"
#include "dict/affix_table.h"
#include "dict/root_dictionary.h"
#include "platform/text_file.h"
#include "support/test_support.h"

// The usage of a root marked ":": alone and with affixes.
constexpr std::uint8_t Both = morvelin::dict::RootWithAffixes | morvelin::dict::RootAlone;

struct RootRow {
    std::string Root;
    std::string Translation;
    std::uint8_t Usage;
};

struct AffixRow {
    std::string Affix;
    std::uint8_t Kind;
    std::uint8_t Mark;
    std::int16_t Level;
};

struct Roots {
    explicit Roots(const std::vector<RootRow>& entries) {
        for (const RootRow& row : entries)
            EXPECT_FALSE(Dictionary.Append(morvelin::dict::RootEntry{row.Root, row.Translation, row.Usage}))
                << "fixture roots out of order at " << row.Root;
    }

    morvelin::dict::RootDictionary Dictionary;
};

inline morvelin::dict::AffixTable MakeAffixes(const std::vector<AffixRow>& entries) {
    morvelin::dict::AffixTable table;
    for (const AffixRow& row : entries)
        table.Add(morvelin::dict::AffixEntry{row.Affix, {}, row.Mark, row.Kind, row.Level});
    return table;
}

// The 255-byte word "re" x 100, "et" x 27, "o" and the table of its three
// affixes: a search that tries every reading of it takes exponential time.
inline std::string PathologicalWord() {
    std::string word;
    for (int i = 0; i < 100; ++i) word += "re";
    for (int i = 0; i < 27; ++i) word += "et";
    return word + "o";
}
inline morvelin::dict::AffixTable PathologicalAffixes() {
    using namespace morvelin::dict;
    return MakeAffixes({{"o", SuffixKind, AffixAny, 0}, {"et", SuffixKind, AffixAny, 0}, {"re", PrefixKind, AffixAny, 0}});
}

// A reading in the three pieces of its listing form, for comparing: the
// stem (the root's translation; empty when not recognised) and the chains.
struct AnalysisResult {
    morvelin::util::Text Root;
    morvelin::util::Text PrefixChain;
    morvelin::util::Text SuffixChain;
};
inline AnalysisResult ChainsOf(const morvelin::analysis::Reading& reading) {
    const morvelin::analysis::ReadingForm form = morvelin::analysis::FormOf(reading);
    return {form.Stem, form.Prefixes, form.Suffixes};
}
// The rules' search with the limits, the grammar mode (which has none).
inline AnalysisResult AnalyseWord(morvelin::analysis::RulesSearch& analyser, std::string_view word,
                                  std::int16_t prefixLimit, std::int16_t suffixLimit) {
    return ChainsOf(analyser.Search(word, prefixLimit, suffixLimit));
}
inline AnalysisResult AnalyseWord(morvelin::analysis::Analyser& analyser, std::string_view word) {
    return ChainsOf(analyser.Analyse(morvelin::util::Text(word)));
}

// Analyses the words in order with the traced plain search and returns the
// trace; the results go to *results when asked for.
inline std::string TraceOf(const morvelin::analysis::RootLookup& lookup, const morvelin::dict::AffixTable& affixes, const std::vector<std::string>& words,
                           std::vector<AnalysisResult>* results = nullptr) {
    ScratchDir scratch;
    morvelin::platform::TextFile trace;
    EXPECT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
    morvelin::analysis::FileTraceSink sink(trace);
    morvelin::analysis::RulesSearch analyser(lookup, affixes, {true, &sink});
    for (const std::string& word : words) {
        AnalysisResult result = AnalyseWord(analyser, word, 0, 0);
        if (results != nullptr) results->push_back(result);
    }
    trace.Close();
    return scratch.Read("debug.log");
}
