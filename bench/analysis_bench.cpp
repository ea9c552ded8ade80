// SPDX-License-Identifier: GPL-3.0-or-later
// Word analysis speed: words per second over a large generated text and a
// generated dictionary of 5000 roots, the cost of words never seen before,
// and the time for a 255-byte word whose affixes can be removed in almost
// any order (the search remembers failed states; the literal search, which
// runs with a trace, is timed on shorter words of the same shape). The
// first three are timed for the rules' search (argument 0) and for the
// grammar mode (argument 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/caching_analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/rules_search.h"
#include "analysis/word_grammar.h"
#include "dict/affix_table.h"
#include "dict/root_dictionary.h"
#include "platform/text_file.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

struct Tables {
    RootDictionary Dictionary;
    AffixTable Affixes;
    WordGrammar Grammar;
    std::vector<std::string> RootTexts;
};

void AddAffix(AffixTable& table, const char* text, std::uint8_t kind, std::uint8_t mark, std::int16_t level) {
    table.Add(AffixEntry{text, {}, mark, kind, level});
}

// 5000 roots of two to four syllables, mostly usable with affixes only; an
// affix table shaped like the usual one: word-final endings, inner suffixes
// with levels, and prefixes.
void BuildTables(Tables& tables) {
    std::mt19937 random(42);
    const std::string consonants = "bcdfghjklmnprstvz";
    const std::string vowels = "aeiou";
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::set<std::string> roots;
    while (roots.size() < 5000) {
        std::string root;
        for (std::size_t n = 2 + pick(3); n > 0; --n) {
            root += consonants[pick(consonants.size())];
            root += vowels[pick(vowels.size())];
            if (pick(3) == 0) root += consonants[pick(consonants.size())];
        }
        roots.insert(root.substr(0, 12));
    }
    int number = 0;
    for (const std::string& root : roots) {
        const std::size_t kind = pick(10);
        const std::uint8_t usage = kind < 8 ? RootWithAffixes : (kind == 8 ? RootAlone : RootWithAffixes | RootAlone);
        std::string translation = "w";
        translation += std::to_string(number++);
        tables.Dictionary.Append(RootEntry{root, translation, usage});
        tables.RootTexts.push_back(root);
    }

    AffixTable& a = tables.Affixes;
    for (const char* ending : {"o", "a", "e", "i", "u", "as", "is", "os", "us"})
        AddAffix(a, ending, SuffixKind, AffixOuter, 0);
    for (const char* ending : {"j", "n"}) AddAffix(a, ending, SuffixKind, AffixAny, 0);
    for (const char* inner : {"ad", "ec", "eg", "et", "ej", "ar", "an", "ul", "in", "ist", "ism", "ebl", "ind", "ig", "igx"})
        AddAffix(a, inner, SuffixKind, AffixInner, 1);
    for (const char* prefix : {"mal", "re", "ge", "dis", "ek", "eks", "bo", "pra", "fi", "mis"})
        AddAffix(a, prefix, PrefixKind, AffixInner, 0);
    tables.Grammar = BuildWordGrammar(a, "aeo");
}

// A vocabulary of word forms: roots with inner suffixes and an ending, some
// with prefixes, compounds, bare roots, and letter strings that mean nothing.
std::vector<std::string> BuildVocabulary(const Tables& tables, std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const AffixTable& a = tables.Affixes;
    auto affix = [&](int first, int last) { return a.At(first + static_cast<int>(pick(static_cast<std::size_t>(last - first + 1)))).Affix.Str(); };
    auto root = [&] { return tables.RootTexts[pick(tables.RootTexts.size())]; };
    std::vector<std::string> words;
    while (words.size() < size) {
        std::string word;
        switch (pick(10)) {
            case 0: word.append(affix(27, 36)).append(root()).append(affix(1, 9)); break;
            case 1: word.append(root()).append("o").append(root()).append(affix(1, 4)); break;
            case 2: word = root(); break;
            case 3: case 4: {
                for (std::size_t n = 5 + pick(8); n > 0; --n) word += static_cast<char>('a' + pick(26));
                break;
            }
            default: {
                word = root();
                for (std::size_t n = pick(3); n > 0; --n) word += affix(12, 26);
                if (pick(3) == 0) {
                    word += affix(4, 9);  // a verb ending
                } else {
                    word += affix(1, 3);  // o, a or e, then maybe j and n
                    if (pick(3) == 0) word += "j";
                    if (pick(3) == 0) word += "n";
                }
            }
        }
        words.push_back(word.substr(0, 255));
    }
    return words;
}

// The rules' search (argument 0) or the grammar mode (argument 1), without a trace.
std::unique_ptr<Analyser> MakeAnalyser(const benchmark::State& state, const RootLookup& lookup, const Tables& tables) {
    if (state.range(0) == 1) return std::make_unique<GrammarAnalyser>(lookup, tables.Grammar);
    return std::make_unique<RulesSearch>(lookup, tables.Affixes);
}

const Tables& SharedTables() {
    static Tables* tables = [] {
        auto* built = new Tables;
        BuildTables(*built);
        return built;
    }();
    return *tables;
}

// A running text: 300000 words drawn from 40000 forms with word frequencies
// that fall off as 1/rank, as in natural text.
void BM_AnalyseText(benchmark::State& state) {
    const Tables& tables = SharedTables();
    const std::vector<std::string> vocabulary = BuildVocabulary(tables, 40000, 7);
    std::vector<double> weights(vocabulary.size());
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = 1.0 / static_cast<double>(i + 1);
    std::mt19937 random(11);
    std::discrete_distribution<std::size_t> rank(weights.begin(), weights.end());
    std::vector<Text> text;
    for (int i = 0; i < 300000; ++i) text.emplace_back(vocabulary[rank(random)]);

    const RootLookup lookup(tables.Dictionary, "aeo", false);
    std::int64_t recognised = 0;
    for (auto _ : state) {
        const std::unique_ptr<Analyser> search = MakeAnalyser(state, lookup, tables);
        CachingAnalyser analyser(*search);
        for (const Text& word : text) recognised += analyser.Analyse(word).Empty() ? 0 : 1;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["recognised%"] = 100.0 * static_cast<double>(recognised) /
                                    static_cast<double>(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_AnalyseText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every word new: the full search for each (the cache never answers).
void BM_AnalyseNewWords(benchmark::State& state) {
    const Tables& tables = SharedTables();
    std::vector<Text> words;
    for (const std::string& word : BuildVocabulary(tables, 50000, 13)) words.emplace_back(word);
    const RootLookup lookup(tables.Dictionary, "aeo", false);
    for (auto _ : state) {
        const std::unique_ptr<Analyser> analyser = MakeAnalyser(state, lookup, tables);
        for (const Text& word : words) benchmark::DoNotOptimize(analyser->Analyse(word));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
    state.counters["lookups/word"] = static_cast<double>(lookup.Lookups()) /
                                     static_cast<double>(state.iterations() * static_cast<std::int64_t>(words.size()));
}
BENCHMARK(BM_AnalyseNewWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

Text PathologicalWord(int prefixes, int suffixes) {
    std::string word;
    for (int i = 0; i < prefixes; ++i) word += "re";
    for (int i = 0; i < suffixes; ++i) word += "et";
    word += 'o';
    return Text(word);
}

// "re" x 100, "et" x 27, "o" (255 bytes) with the generated tables, where the
// prefix re, the inner suffix et and the ending o apply; a fresh analyser per
// iteration, so the cache never answers.
void BM_PathologicalWord(benchmark::State& state) {
    const Tables& tables = SharedTables();
    const Text word = PathologicalWord(100, 27);
    const RootLookup lookup(tables.Dictionary, "aeo", false);
    for (auto _ : state) {
        const std::unique_ptr<Analyser> analyser = MakeAnalyser(state, lookup, tables);
        benchmark::DoNotOptimize(analyser->Analyse(word));
    }
    state.counters["lookups"] = static_cast<double>(lookup.Lookups()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathologicalWord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same shape, "re" x k, "et" x k, "o": remembering search (no trace)
// against the literal search (trace to /dev/null).
void PathologicalShape(benchmark::State& state, bool literal) {
    const Tables& tables = SharedTables();
    const int k = static_cast<int>(state.range(0));
    const Text word = PathologicalWord(k, k);
    const RootLookup lookup(tables.Dictionary, "aeo", false);
    TextFile trace;
    if (literal && trace.CreateForWriting("/dev/null") != 0) state.SkipWithError("no /dev/null");
    FileTraceSink sink(trace);
    for (auto _ : state) {
        RulesSearch analyser(lookup, tables.Affixes, {literal, literal ? &sink : nullptr});
        benchmark::DoNotOptimize(analyser.Analyse(word));
    }
    state.counters["lookups"] = static_cast<double>(lookup.Lookups()) / static_cast<double>(state.iterations());
}
void BM_ShapeRemembering(benchmark::State& state) { PathologicalShape(state, false); }
void BM_ShapeLiteral(benchmark::State& state) { PathologicalShape(state, true); }
BENCHMARK(BM_ShapeRemembering)->DenseRange(4, 10, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeLiteral)->DenseRange(4, 10, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
