// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed root lookup against the searched one on random tables: every
// lookup, the compound split, the roots at every position, and the readings
// and traces of both analysers (the plain rules' search with its trace, the
// remembering one, the grammar mode with its trace) are the same; and so are
// the rules' search's with the affixes it tries found by the affix index and
// tried every one in turn.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/rules_search.h"
#include "analysis/word_grammar.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

// The trace lines, kept in memory.
class LinesSink : public TraceSink {
public:
    void WriteLine(std::string_view line) override { Lines.append(line).append("\n"); }
    std::string Lines;
};

std::string Shown(const Reading& reading) {
    const ReadingForm form = FormOf(reading);
    std::string shown = form.Prefixes.Str() + "[" + form.Stem.Str() + "]" + form.Suffixes.Str();
    for (const Morpheme& part : reading.Parts)
        shown += " " + std::to_string(static_cast<int>(part.Kind)) + "/" + std::to_string(part.Begin) + "/" +
                 std::to_string(part.Length) + "/" + std::string(part.Gloss);
    return shown;
}

std::string ShownMatch(const RootMatch& match) {
    const auto text = [](const RootEntry* entry) {
        return entry == nullptr ? std::string("-") : entry->Root.Str() + ":" + entry->Translation.Str();
    };
    return text(match.First) + " " + text(match.Second) + " " + std::to_string(match.FirstLength) +
           (match.Linked ? " linked" : "");
}

struct RandomTables {
    RootDictionary Dictionary{20000};
    AffixTable Affixes;
    std::vector<std::string> Roots;
};

// Short roots over the letters of the affixes as well, so that words split
// in many ways; some roots written twice with other usages, some without a
// translation.
void Fill(RandomTables& tables, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string letters = "abdeijlmnorst";
    std::set<std::string> texts;
    while (texts.size() < 1500) {
        std::string text;
        for (std::size_t n = 1 + pick(6); n > 0; --n) text += letters[pick(letters.size())];
        texts.insert(text);
    }
    int number = 0;
    for (const std::string& text : texts) {
        const std::size_t copies = pick(6) == 0 ? 2 : 1;
        for (std::size_t i = 0; i < copies; ++i) {
            const auto usage = static_cast<std::uint8_t>(1 + pick(3));
            const std::string gloss = pick(10) == 0 ? "" : "g" + std::to_string(number++);
            tables.Dictionary.Append(RootEntry{text, gloss, usage});
        }
        tables.Roots.push_back(text);
    }
    for (const char* ending : {"o", "a", "e", "i", "as", "is"})
        tables.Affixes.Add(AffixEntry{ending, {}, AffixOuter, SuffixKind, 0});
    for (const char* ending : {"j", "n"}) tables.Affixes.Add(AffixEntry{ending, {}, AffixAny, SuffixKind, 0});
    for (const char* inner : {"ad", "et", "ej", "ist", "ebl", "ig"})
        tables.Affixes.Add(AffixEntry{inner, {}, AffixInner, SuffixKind, 1});
    for (const char* prefix : {"mal", "re", "dis", "ek"})
        tables.Affixes.Add(AffixEntry{prefix, {}, AffixInner, PrefixKind, 0});
    // Affixes longer than the letters the affix index keys by, after the
    // prefixes, and one of them a suffix.
    for (const char* prefix : {"inter", "ekster"})
        tables.Affixes.Add(AffixEntry{prefix, {}, AffixInner, PrefixKind, 0});
    tables.Affixes.Add(AffixEntry{"estr", {}, AffixInner, SuffixKind, 1});
}

std::vector<std::string> Words(const RandomTables& tables, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto root = [&] { return tables.Roots[pick(tables.Roots.size())]; };
    const auto affix = [&](int first, int last) {
        return tables.Affixes.At(first + static_cast<int>(pick(static_cast<std::size_t>(last - first + 1)))).Affix.Str();
    };
    std::vector<std::string> words;
    for (int i = 0; i < 1500; ++i) {
        std::string word;
        if (pick(3) == 0) word += affix(15, 20);
        word += root();
        if (pick(2) == 0) word += (pick(2) == 0 ? "o" : "") + root();
        for (std::size_t n = pick(3); n > 0; --n) word += pick(5) == 0 ? affix(21, 21) : affix(9, 14);
        word += affix(1, 6);
        if (pick(3) == 0) word += "j";
        if (pick(3) == 0) word += "n";
        if (pick(10) == 0) word += "abdeijlmnorst" + word;  // past 16 letters
        words.push_back(word);
    }
    return words;
}

class IndexedLookup : public ::testing::TestWithParam<unsigned> {};

TEST_P(IndexedLookup, AnswersAsTheSearchedTable) {
    RandomTables tables;
    Fill(tables, GetParam());
    const RootLookup indexed(tables.Dictionary, "aeo", false);
    const RootLookup searched(tables.Dictionary, "aeo", false, false);
    for (const std::string& word : Words(tables, GetParam())) {
        SCOPED_TRACE(word);
        for (std::size_t begin = 0; begin < word.size(); ++begin) {
            const std::string_view rest = std::string_view(word).substr(begin);
            RootLookup::RootsByLength fromIndex{};
            RootLookup::RootsByLength fromSearch{};
            ASSERT_EQ(indexed.FindRootsFrom(rest, fromIndex), searched.FindRootsFrom(rest, fromSearch));
            for (std::size_t length = 1; length < fromIndex.size(); ++length) {
                ASSERT_EQ(fromIndex[length].Usage, fromSearch[length].Usage) << begin << "+" << length;
                ASSERT_EQ(fromIndex[length].Longer, fromSearch[length].Longer) << begin << "+" << length;
            }
            for (const std::uint8_t usage : {RootWithAffixes, RootAlone}) {
                ASSERT_EQ(indexed.FindRoot(rest, usage), searched.FindRoot(rest, usage));
                ASSERT_EQ(ShownMatch(indexed.LookupRootOrCompound(rest, usage)),
                          ShownMatch(searched.LookupRootOrCompound(rest, usage)));
            }
        }
    }
}

TEST_P(IndexedLookup, BothAnalysersReadAndTraceAlike) {
    RandomTables tables;
    Fill(tables, GetParam());
    const WordGrammar grammar = BuildWordGrammar(tables.Affixes, "aeo");
    for (const bool noCompounds : {false, true}) {
        const RootLookup indexed(tables.Dictionary, "aeo", noCompounds);
        const RootLookup searched(tables.Dictionary, "aeo", noCompounds, false);
        LinesSink indexedTrace, searchedTrace, indexedGrammarTrace, searchedGrammarTrace;
        RulesSearch plainIndexed(indexed, tables.Affixes, {true, &indexedTrace});
        RulesSearch plainSearched(searched, tables.Affixes, {true, &searchedTrace});
        RulesSearch remembering(indexed, tables.Affixes);
        // Made before its table grows, a search tries every affix in turn
        // (its affix index stands aside); the affix added matches no word.
        AffixTable grown = tables.Affixes;
        LinesSink everyAffixTrace;
        RulesSearch plainEveryAffix(indexed, grown, {true, &everyAffixTrace});
        grown.Add(AffixEntry{"", {}, AffixAny, SuffixKind, 0});
        GrammarAnalyser grammarIndexed(indexed, grammar, &indexedGrammarTrace);
        GrammarAnalyser grammarSearched(searched, grammar, &searchedGrammarTrace);
        for (const std::string& word : Words(tables, GetParam() + 100)) {
            SCOPED_TRACE(word);
            const Text text(word);
            const std::string expected = Shown(plainSearched.Analyse(text));
            ASSERT_EQ(Shown(plainIndexed.Analyse(text)), expected);
            ASSERT_EQ(Shown(remembering.Analyse(text)), expected);
            ASSERT_EQ(Shown(plainEveryAffix.Analyse(text)), expected);
            ASSERT_EQ(Shown(grammarIndexed.Analyse(text)), Shown(grammarSearched.Analyse(text)));
        }
        EXPECT_EQ(indexedTrace.Lines, searchedTrace.Lines);
        EXPECT_EQ(everyAffixTrace.Lines, searchedTrace.Lines);
        EXPECT_EQ(indexedGrammarTrace.Lines, searchedGrammarTrace.Lines);
        EXPECT_GT(indexedTrace.Lines.size(), 10000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, IndexedLookup, ::testing::Values(11u, 12u, 13u));

}  // namespace
