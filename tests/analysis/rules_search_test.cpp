// SPDX-License-Identifier: GPL-3.0-or-later
// Affix stripping and word analysis: marks, levels, passes, the trace, the
// bound on the search and the agreement of the remembering analyser (no
// trace) with the literal one (trace).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/rules_search.h"
#include "analysis_fixture.h"
#include "util/cp866.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

AffixEntry Affix(const char* text, std::uint8_t kind, std::uint8_t mark, std::int16_t level) {
    AffixEntry entry;
    entry.Affix = text;
    entry.Kind = kind;
    entry.Mark = mark;
    entry.Level = level;
    return entry;
}

TEST(TryStripAffix, HonoursKindMarkAndLevel) {
    struct Case {
        const char* Word;
        AffixEntry Entry;
        std::int16_t PrefixLimit, SuffixLimit;
        bool NoSuffixYet;
        std::optional<std::string_view> Expected;
    };
    const Case cases[] = {
        {"hundo", Affix("o", SuffixKind, AffixOuter, 0), 0, 0, true, "hund"},
        {"hundo", Affix("o", SuffixKind, AffixOuter, 0), 0, 0, false, std::nullopt},
        {"hundet", Affix("et", SuffixKind, AffixInner, 1), 0, 0, true, std::nullopt},
        {"hundet", Affix("et", SuffixKind, AffixInner, 1), 0, 0, false, "hund"},
        {"hundet", Affix("et", SuffixKind, AffixAny, 1), 0, 1, true, "hund"},
        {"hundet", Affix("et", SuffixKind, AffixAny, 1), 0, 1, false, "hund"},
        {"hundet", Affix("et", SuffixKind, AffixAny, 1), 0, 2, true, std::nullopt},
        {"hundet", Affix("et", SuffixKind, 3, 1), 0, 0, true, std::nullopt},  // unknown mark
        {"hundet", Affix("et", SuffixKind, 3, 1), 0, 0, false, std::nullopt},
        {"hunde", Affix("et", SuffixKind, AffixAny, 0), 0, 0, true, std::nullopt},
        {"et", Affix("et", SuffixKind, AffixAny, 0), 0, 0, true, ""},
        {"t", Affix("et", SuffixKind, AffixAny, 0), 0, 0, true, std::nullopt},
        // Prefixes: text and level only; the prefix limit, not the suffix limit.
        {"malhundo", Affix("mal", PrefixKind, AffixOuter, 0), 0, 5, false, "hundo"},
        {"malhundo", Affix("mal", PrefixKind, AffixInner, 1), 1, 0, true, "hundo"},
        {"malhundo", Affix("mal", PrefixKind, AffixAny, 0), 1, 0, true, std::nullopt},
        {"hundmal", Affix("mal", PrefixKind, AffixAny, 0), 0, 0, true, std::nullopt},
        // An empty affix never matches.
        {"hundo", Affix("", SuffixKind, AffixAny, 0), 0, 0, true, std::nullopt},
        {"hundo", Affix("", PrefixKind, AffixAny, 0), 0, 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Word) + " - " + c.Entry.Affix.Str());
        EXPECT_EQ(TryStripAffix(c.Word, c.Entry, c.PrefixLimit, c.SuffixLimit, c.NoSuffixYet), c.Expected);
    }
}

struct WordCase {
    const char* Word;
    std::int16_t PrefixLimit, SuffixLimit;
    const char* Prefixes;
    const char* Root;
    const char* Suffixes;
};

void ExpectAnalyses(const RootLookup& lookup, const AffixTable& affixes, const std::vector<WordCase>& cases) {
    for (const WordCase& c : cases) {
        SCOPED_TRACE(std::string(c.Word) + " limits " + std::to_string(c.PrefixLimit) + "/" +
                     std::to_string(c.SuffixLimit));
        RulesSearch analyser(lookup, affixes);
        const AnalysisResult result = AnalyseWord(analyser, c.Word, c.PrefixLimit, c.SuffixLimit);
        EXPECT_EQ(result.PrefixChain.Str(), c.Prefixes);
        EXPECT_EQ(result.Root.Str(), c.Root);
        EXPECT_EQ(result.SuffixChain.Str(), c.Suffixes);
    }
}

// hund (dog) only with affixes, kaj (and) only alone; suffixes o (word-final
// only, level 0) and et (inner only, level 1); prefixes mal (level 0) and re
// (level 1).
class DogTables : public ::testing::Test {
protected:
    const Roots roots{{{"hund", "dog", RootWithAffixes}, {"kaj", "and", RootAlone}}};
    const RootLookup lookup{roots.Dictionary, "aeo", false};
    const AffixTable affixes = MakeAffixes({{"o", SuffixKind, AffixOuter, 0},
                                            {"et", SuffixKind, AffixInner, 1},
                                            {"mal", PrefixKind, AffixInner, 0},
                                            {"re", PrefixKind, AffixInner, 1}});
};

TEST_F(DogTables, RemovesAffixesUnderMarksAndLevels) {
    ExpectAnalyses(lookup, affixes,
                   {
                       {"hundeto", 0, 0, "", "dog", "-et-o"},
                       {"hundo", 0, 0, "", "dog", "-o"},
                       {"hund", 0, 0, "", "", ""},      // usable only with affixes
                       {"hundet", 0, 0, "", "", ""},    // et cannot end the word
                       {"hundoo", 0, 0, "", "", ""},    // o cannot follow another suffix
                       {"malhundo", 0, 0, "mal-", "dog", "-o"},
                       {"malrehundeto", 0, 0, "mal-re-", "dog", "-et-o"},
                       {"remalhundo", 0, 0, "", "", ""},  // mal's level 0 is below re's 1
                       {"kaj", 0, 0, "", "and", ""},
                       {"kajo", 0, 0, "", "", ""},        // usable only alone
                       {"malhundo", 1, 0, "", "", ""},    // limits given by the caller
                       {"rehundo", 1, 0, "re-", "dog", "-o"},
                       {"hundeto", 0, 1, "", "", ""},
                       {"malhundet", 0, 0, "", "", ""},   // failed branches leave no chain behind
                   });
}

TEST(AnalyseWord, SuffixLevelsNeverDecreaseInwards) {
    const Roots roots({{"ab", "AB", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"x", SuffixKind, AffixAny, 1}, {"y", SuffixKind, AffixAny, 0}});
    ExpectAnalyses(lookup, affixes, {{"abxy", 0, 0, "", "AB", "-x-y"}, {"abyx", 0, 0, "", "", ""}});
}

TEST(AnalyseWord, NeverTakesARemovalThatLeavesNothing) {
    const Roots roots({{"", "nil", Both}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"o", SuffixKind, AffixAny, 0}, {"mal", PrefixKind, AffixAny, 0}});
    ExpectAnalyses(lookup, affixes, {{"o", 0, 0, "", "", ""}, {"oo", 0, 0, "", "", ""}, {"malo", 0, 0, "", "", ""}});
}

TEST(AnalyseWord, ExactRootsBeatCompounds) {
    const AffixTable affixes = MakeAffixes({{"o", SuffixKind, AffixOuter, 0}, {"mal", PrefixKind, AffixInner, 0}});
    const Roots compoundOnly({{"malh", "X", Both}, {"undo", "Y", Both}});
    const RootLookup compoundLookup(compoundOnly.Dictionary, "aeo", false);
    ExpectAnalyses(compoundLookup, affixes, {{"malhundo", 0, 0, "", "X~Y", ""}});

    const Roots roots({{"hund", "dog", RootWithAffixes}, {"malh", "X", Both}, {"undo", "Y", Both}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    ExpectAnalyses(lookup, affixes, {{"malhundo", 0, 0, "mal-", "dog", "-o"}});
}

TEST(AnalyseWord, EmptyAffixesNeverMatch) {
    const Roots roots({{"hund", "dog", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"", SuffixKind, AffixAny, 0},
                                            {"o", SuffixKind, AffixOuter, 0},
                                            {"", PrefixKind, AffixAny, 0},
                                            {"mal", PrefixKind, AffixInner, 0}});
    ExpectAnalyses(lookup, affixes,
                   {{"hundo", 0, 0, "", "dog", "-o"}, {"malhundo", 0, 0, "mal-", "dog", "-o"}, {"xyz", 0, 0, "", "", ""}});
    EXPECT_EQ(TraceOf(lookup, affixes, {"xy"}), CrLf({"xy", " ~xy"}));
}

TEST_F(DogTables, TraceOfSuffixesFoundInTheFirstPass) {
    std::vector<AnalysisResult> results;
    EXPECT_EQ(TraceOf(lookup, affixes, {"hundeto", "kaj", "hundeto"}, &results),
              CrLf({"hundeto", " hundet-o", " hund-et-o", " [dog]-et-o",  //
                    "kaj", " [and]",                                     //
                    "hundeto", " hundet-o", " hund-et-o", " [dog]-et-o"}));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].SuffixChain.Str(), "-et-o");
    EXPECT_EQ(results[0].Root.Str(), "dog");
}

TEST(AnalyseWord, TraceOfACompoundFoundInTheSecondPass) {
    const Roots roots({{"sxip", "ship", RootWithAffixes}, {"vapor", "steam", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"o", SuffixKind, AffixOuter, 0}});
    std::vector<AnalysisResult> results;
    EXPECT_EQ(TraceOf(lookup, affixes, {"vaporsxipo", "vaporosxipo"}, &results),
              CrLf({"vaporsxipo", " vaporsxip-o", " ~vaporsxipo", " ~vaporsxip-o", " [steam~ship]-o",  //
                    "vaporosxipo", " vaporosxip-o", " ~vaporosxipo", " ~vaporosxip-o", " [steam~ship]-o"}));
    ASSERT_EQ(results.size(), 2u);
    for (const AnalysisResult& result : results) {
        EXPECT_EQ(result.PrefixChain.Str(), "");
        EXPECT_EQ(result.Root.Str(), "steam~ship");
        EXPECT_EQ(result.SuffixChain.Str(), "-o");
    }
}

TEST_F(DogTables, SecondPassIsTracedAlsoWithoutCompounds) {
    const RootLookup noCompounds(roots.Dictionary, "aeo", true);
    EXPECT_EQ(TraceOf(noCompounds, affixes, {"malhundet"}),
              CrLf({"malhundet", " mal-hundet", " ~malhundet", " ~mal-hundet"}));
}

TEST_F(DogTables, ResultsDependOnTheLimits) {
    RulesSearch analyser(lookup, affixes);
    EXPECT_EQ(AnalyseWord(analyser, "malhundo", 0, 0).Root.Str(), "dog");
    EXPECT_EQ(AnalyseWord(analyser, "malhundo", 1, 0).Root.Str(), "");
    EXPECT_EQ(AnalyseWord(analyser, "malhundo", 0, 1).Root.Str(), "");
    const AnalysisResult again = ChainsOf(analyser.Analyse("malhundo"));
    EXPECT_EQ(again.PrefixChain.Str(), "mal-");
    EXPECT_EQ(again.Root.Str(), "dog");
    EXPECT_EQ(again.SuffixChain.Str(), "-o");
}

// "re" x 100, "et" x 27, "o": 255 bytes. Each of the 100 + 27 + 1 affixes can
// be removed in nearly any order, so the literal search meets every stem
// through a number of paths that grows like a binomial coefficient. Every
// stem is re^a et^b with or without the o: at most 101 * 28 * 2 stems, and
// with fixed limits at most two states each (a suffix removed or not) per
// pass. A state is searched at most once per pass; that costs its lookup and
// one lookup for each of the 3 affixes, and each lookup in the compound pass
// costs at most 3 root searches (the stem, then the one root r followed by
// the rest with and without the linking vowel).
TEST(AnalyseWord, PathologicalWordNeedsPolynomiallyManyLookups) {
    const int prefixes = 100, suffixes = 27;  // the re and et of the word
    const std::string word = PathologicalWord();
    ASSERT_EQ(word.size(), 255u);

    const Roots roots({{"r", "R", Both}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = PathologicalAffixes();
    RulesSearch analyser(lookup, affixes);
    EXPECT_EQ(AnalyseWord(analyser, word, 0, 0).Root.Str(), "");

    const std::uint64_t states = (prefixes + 1) * (suffixes + 1) * 2 * 2;
    const std::uint64_t bound = 2 * states * static_cast<std::uint64_t>(1 + affixes.Count()) * 3;
    EXPECT_LT(lookup.Lookups(), bound);
    EXPECT_GT(lookup.Lookups(), static_cast<std::uint64_t>(prefixes + suffixes));  // it did search in depth
}

// 255 a's that lose an a at either end: the stems are the 32640 parts of the
// word, but only 255 different texts, and a stem fares the same wherever it
// stands. At most 2 * 255 states per pass (a suffix removed or not), each
// costing at most 1 + 2 lookups of one root search (no root begins with a).
TEST(AnalyseWord, RepeatedStemTextsAreSearchedOnce) {
    const std::string word(255, 'a');
    const Roots roots({{"b", "B", Both}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = MakeAffixes({{"a", SuffixKind, AffixAny, 0}, {"a", PrefixKind, AffixAny, 0}});
    RulesSearch analyser(lookup, affixes);
    EXPECT_EQ(AnalyseWord(analyser, word, 0, 0).Root.Str(), "");
    EXPECT_LT(lookup.Lookups(), 2u * (2 * 255) * (1 + 2));
}

// A word whose literal search is exponential (every "a" may be the prefix or
// the suffix a): its trace stops after the bound with the cut line, the word
// is still analysed as without a trace, and the next word is traced whole.
TEST(AnalyseWord, TraceOfOneWordIsBounded) {
    const Roots roots({{"hund", "dog", RootWithAffixes}});
    const AffixTable affixes = MakeAffixes({{"a", SuffixKind, AffixAny, 0}, {"a", PrefixKind, AffixAny, 0}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    ScratchDir scratch;
    TextFile trace;
    ASSERT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
    FileTraceSink sink(trace);
    RulesSearch traced(lookup, affixes, {true, &sink, 50});
    RulesSearch untraced(lookup, affixes);
    for (const std::string& word : {std::string(24, 'a'), std::string(12, 'a') + "x" + std::string(12, 'a')}) {
        const AnalysisResult expected = AnalyseWord(untraced, word, 0, 0);
        const AnalysisResult actual = AnalyseWord(traced, word, 0, 0);
        EXPECT_EQ(actual.Root.Str(), expected.Root.Str());
        EXPECT_EQ(actual.PrefixChain.Str(), expected.PrefixChain.Str());
        EXPECT_EQ(actual.SuffixChain.Str(), expected.SuffixChain.Str());
    }
    AnalyseWord(traced, "hunda", 0, 0);
    trace.Close();
    static constexpr auto kCut = Cp866(" *** ТРАССА СЛОВА УРЕЗАНА ***");
    const std::string cutLine = std::string(kCut.View()) + "\r\n";
    const std::string text = scratch.Read("debug.log");
    const std::string firstWord = text.substr(0, text.find(cutLine) + cutLine.size());
    EXPECT_EQ(std::count(firstWord.begin(), firstWord.end(), '\n'), 51);
    EXPECT_EQ(firstWord.substr(0, 26), std::string(24, 'a') + "\r\n");
    // The second word is cut too, the third traced whole.
    EXPECT_EQ(text.substr(text.size() - 26), "hunda\r\n hund-a\r\n [dog]-a\r\n");
    std::size_t cuts = 0;
    for (std::size_t at = text.find(cutLine); at != std::string::npos; at = text.find(cutLine, at + 1)) ++cuts;
    EXPECT_EQ(cuts, 2u);
}

// Random small tables and words: the analyser without a trace (remembered
// failures, cached words) and one whose trace is cut after a few lines give
// exactly the results of the literal search that writes the whole trace.
TEST(AnalyseWord, RememberingAnalyserAgreesWithTheLiteralSearch) {
    std::mt19937 random(1234567);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string letters = "abo";
    auto randomText = [&](int minLength, int maxLength) {
        std::string text;
        for (int n = pick(minLength, maxLength); n > 0; --n) text += letters[static_cast<std::size_t>(pick(0, 2))];
        return text;
    };
    const char* vowelSets[] = {"aeo", "", "b"};
    ScratchDir scratch;
    int recognised = 0, total = 0;

    for (int round = 0; round < 300; ++round) {
        std::vector<RootRow> rootSpecs;
        for (int i = pick(0, 8); i > 0; --i)
            rootSpecs.push_back({randomText(0, 3), std::string(static_cast<std::size_t>(i), 't'),
                                 static_cast<std::uint8_t>(pick(1, 3))});
        std::sort(rootSpecs.begin(), rootSpecs.end(), [](const RootRow& a, const RootRow& b) {
            return std::tie(a.Root, a.Usage) < std::tie(b.Root, b.Usage);
        });
        std::vector<AffixRow> affixSpecs;
        for (int i = pick(0, 4); i > 0; --i)
            affixSpecs.push_back({randomText(0, 2), SuffixKind, static_cast<std::uint8_t>(pick(0, 3)),
                                  static_cast<std::int16_t>(pick(0, 2))});
        for (int i = pick(0, 4); i > 0; --i)
            affixSpecs.push_back({randomText(0, 2), PrefixKind, static_cast<std::uint8_t>(pick(0, 2)),
                                  static_cast<std::int16_t>(pick(0, 2))});

        const Roots roots(rootSpecs);
        const AffixTable affixes = MakeAffixes(affixSpecs);
        const RootLookup lookup(roots.Dictionary, vowelSets[pick(0, 2)], pick(0, 3) == 0);

        // Random words, and words put together from the tables' own pieces;
        // each word comes twice so that the second occurrence meets the cache.
        std::vector<std::tuple<std::string, std::int16_t, std::int16_t>> words;
        for (int i = 0; i < 20; ++i) {
            std::string word;
            if (i % 2 == 0 || rootSpecs.empty()) {
                word = randomText(1, 8);
            } else {
                for (int n = pick(0, 2); n > 0 && affixes.PrefixCount() > 0; --n)
                    word += affixes.At(affixes.SuffixCount() + pick(1, affixes.PrefixCount())).Affix.Str();
                word += rootSpecs[static_cast<std::size_t>(pick(0, static_cast<int>(rootSpecs.size()) - 1))].Root;
                for (int n = pick(0, 3); n > 0 && affixes.SuffixCount() > 0; --n)
                    word += affixes.At(pick(1, affixes.SuffixCount())).Affix.Str();
                if (word.empty() || word.size() > 9) word = randomText(1, 8);
            }
            const bool limited = pick(0, 4) == 0;
            words.emplace_back(word, limited ? pick(0, 2) : 0, limited ? pick(0, 2) : 0);
        }
        const std::size_t distinct = words.size();
        for (std::size_t i = 0; i < distinct; ++i) words.push_back(words[i]);

        TextFile trace;
        ASSERT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
        TextFile cutTrace;
        ASSERT_EQ(cutTrace.CreateForWriting(scratch.File("cut.log")), 0);
        FileTraceSink sink(trace);
        FileTraceSink cutSink(cutTrace);
        RulesSearch literal(lookup, affixes, {true, &sink, std::size_t(-1)});
        RulesSearch plain(lookup, affixes, {true, nullptr});
        RulesSearch remembering(lookup, affixes);
        RulesSearch cut(lookup, affixes, {true, &cutSink, static_cast<std::size_t>(pick(0, 6))});
        for (const auto& [word, prefixLimit, suffixLimit] : words) {
            SCOPED_TRACE(testing::Message() << "round " << round << " word " << word);
            const AnalysisResult expected = AnalyseWord(literal, word, prefixLimit, suffixLimit);
            for (RulesSearch* analyser : {&remembering, &plain, &cut}) {
                const AnalysisResult actual = AnalyseWord(*analyser, word, prefixLimit, suffixLimit);
                EXPECT_EQ(actual.Root.Str(), expected.Root.Str());
                EXPECT_EQ(actual.PrefixChain.Str(), expected.PrefixChain.Str());
                EXPECT_EQ(actual.SuffixChain.Str(), expected.SuffixChain.Str());
            }
            recognised += expected.Root.Empty() ? 0 : 1;
            ++total;
        }
        trace.Close();
        cutTrace.Close();
    }
    // The generated cases must exercise both outcomes.
    EXPECT_GT(recognised, total / 5);
    EXPECT_LT(recognised, total * 4 / 5);
}

}  // namespace
