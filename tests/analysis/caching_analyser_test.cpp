// SPDX-License-Identifier: GPL-3.0-or-later
// The cache in front of an analyser: a word met again gets the same reading
// without a search, and the cache stays within its bound of words.
#include "analysis/caching_analyser.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/grammar_analyser.h"
#include "analysis/rules_search.h"
#include "analysis/word_grammar.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

// Puts a cache in front of analysers that look up roots through one shared RootLookup, whose count
// of lookups tells whether a repeated word was searched again. The fixture's members are built in
// the order declared, so the lookup must follow the roots and the grammar the affixes. A second
// test feeds in more distinct words than the cache may hold.
class CachingAnalyserTest : public ::testing::Test {
protected:
    const Roots roots{{{"hund", "dog", RootWithAffixes}, {"kaj", "and", RootAlone}}};
    const RootLookup lookup{roots.Dictionary, "aeo", false};
    const AffixTable affixes = MakeAffixes({{"o", SuffixKind, AffixOuter, 0}, {"mal", PrefixKind, AffixInner, 0}});
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
};

TEST_F(CachingAnalyserTest, RepeatedWordsAreAnsweredWithoutASearch) {
    RulesSearch rules(lookup, affixes);
    GrammarAnalyser best(lookup, grammar);
    for (Analyser* inner : {static_cast<Analyser*>(&rules), static_cast<Analyser*>(&best)}) {
        CachingAnalyser cached(*inner);
        const Reading first = cached.Analyse("malhundo");
        // Taken after the first call, since the count already includes that search and, in the
        // second pass, the other analyser's.
        const std::uint64_t before = lookup.Lookups();
        const Reading again = cached.Analyse("malhundo");
        EXPECT_EQ(lookup.Lookups(), before);
        EXPECT_EQ(BracketedForm(FormOf(again)).Str(), "mal-[dog]-o");
        EXPECT_EQ(again.Word, first.Word);
        ASSERT_EQ(again.Parts.size(), 3u);
        EXPECT_EQ(again.Parts[1].Gloss, "dog");
        EXPECT_TRUE(cached.Analyse("xyz").Empty());
        // Three calls leave two entries: the repeat adds none, and xyz is kept though it has no
        // reading.
        EXPECT_EQ(cached.CachedWords(), 2u);
    }
}

TEST_F(CachingAnalyserTest, StaysBounded) {
    RulesSearch rules(lookup, affixes);
    CachingAnalyser cached(rules);
    for (std::size_t i = 0; i < CachingAnalyser::WordCapacity + 1000; ++i) {
        std::string word = "hund";
        // Writes the digits of i, lowest first, as letters a to j, so no word repeats: 120 gives
        // hundacbo, 0 gives hundo.
        for (std::size_t n = i; n > 0; n /= 10) word += static_cast<char>('a' + n % 10);
        cached.Analyse(Text(word + "o"));
        ASSERT_LE(cached.CachedWords(), CachingAnalyser::WordCapacity);
    }
    EXPECT_EQ(BracketedForm(FormOf(cached.Analyse("malhundo"))).Str(), "mal-[dog]-o");
}

}  // namespace
