// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode's other readings of a word: asked right after the word
// was analysed, they come from that search (only the glosses are looked up)
// and are those a search of their own gives; asked of another word, it is
// searched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/word_grammar.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

std::string Shown(const std::vector<Reading>& readings) {
    std::string shown;
    for (const Reading& reading : readings) shown += BracketedForm(FormOf(reading)).Str() + " ";
    return shown;
}

TEST(OtherReadings, TheWordJustAnalysedIsNotSearchedAgain) {
    // Words of one reading and of several (kat-o or ka~t-o).
    const Roots roots({{"do", "give", RootWithAffixes},
                       {"dom", "house", RootWithAffixes},
                       {"ka", "ka", RootWithAffixes},
                       {"kat", "cat", RootWithAffixes},
                       {"m", "em", RootWithAffixes},
                       {"t", "tee", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"j", SuffixKind, AffixAny, 0}, {"o", SuffixKind, AffixAny, 1}});
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
    GrammarAnalyser analyser(lookup, grammar);
    // The first question searches (the searches begin keeping their endings then).
    analyser.Analyse(Text("kato"));
    EXPECT_EQ(Shown(analyser.OtherReadings(Text("kato"), 5)), "[ka~tee]-o ");
    const std::vector<std::string> words = {"domoj", "kato", "domoj", "dom", "katoj", "kato"};
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        GrammarAnalyser fresh(lookup, grammar);
        std::uint64_t before = lookup.Lookups();
        const std::string expected = Shown(fresh.OtherReadings(Text(word), 5));
        const std::uint64_t searched = lookup.Lookups() - before;
        analyser.Analyse(Text(word));
        before = lookup.Lookups();
        EXPECT_EQ(Shown(analyser.OtherReadings(Text(word), 5)), expected);
        EXPECT_LT(lookup.Lookups() - before, searched);  // the glosses only
        EXPECT_EQ(Shown(analyser.OtherReadings(Text(word), 5)), expected);  // asked twice
    }
    // Another word than the one analysed last is searched for its own readings.
    analyser.Analyse(Text("domoj"));
    EXPECT_EQ(Shown(analyser.OtherReadings(Text("kato"), 5)), "[ka~tee]-o ");
    EXPECT_EQ(Shown(analyser.OtherReadings(Text("domoj"), 5)), "");
}

}  // namespace
