// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the grammar mode on the words of the fuzz bytes, before the
// first form feed the affix file (suffixes; every line also as a prefix),
// after it the words, against a small fixed root dictionary. Every reading
// must cover its word exactly, morpheme after morpheme; the analysis with a
// trace, without one, from the cache and over the table searched without
// its index must agree.
#include "analysis/grammar_analyser.h"
#include "analysis/caching_analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/word_grammar.h"
#include "dict/affix_loader.h"
#include "dict/root_loader.h"
#include "fuzz_support.h"
#include "platform/errors.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

constexpr std::string_view kRoots =
    "bon good\r\ndek:\tten\r\ndu:\ttwo\r\nhund dog\r\nkaj.\tand\r\nkiu:\twho\r\nmi:\tI\r\nsxip ship\r\n"
    "tie:\tthere\r\nvapor steam\r\nvort word\r\n";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || c == '\''; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [affixText, words] = SplitAtFormFeed(AsText(data, size));
    MemoryFile roots(kRoots), suffixes(affixText), prefixes(affixText);
    NullConsole console;
    FileUtilities files(console.Get());
    const Configuration config = DictionariesIn(roots, suffixes, prefixes);
    RootDictionary dictionary;
    LoadRootDictionaries(dictionary, config, files, console.Get());
    AffixTable affixes;
    try {
        LoadAffixDictionaries(affixes, config, files, console.Get());
    } catch (const FatalStop&) {
        return 0;  // more than 100 affixes: the run stops, as it should
    }
    const RootLookup lookup(dictionary, "aeo", false);
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
    TextFile trace;
    if (trace.CreateForWriting("/dev/null") != 0) return 0;
    FileTraceSink sink(trace);
    GrammarAnalyser traced(lookup, grammar, &sink), search(lookup, grammar);
    const RootLookup searchedLookup(dictionary, "aeo", false, false);
    GrammarAnalyser unindexed(searchedLookup, grammar);
    CachingAnalyser cached(search);

    std::size_t at = 0;
    while (at < words.size()) {
        while (at < words.size() && !IsLetter(words[at])) ++at;
        std::size_t end = at;
        while (end < words.size() && IsLetter(words[end])) ++end;
        if (end == at) break;
        const Text word(words.substr(at, end - at));
        at = end;

        const GrammarReading reading = search.Read(word);
        std::size_t covered = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(reading.PartCount); ++i) {
            if (reading.Parts[i].Begin != covered || reading.Parts[i].Length == 0) __builtin_trap();
            covered += reading.Parts[i].Length;
        }
        if (reading.PartCount > 0 && covered != word.Size()) __builtin_trap();

        const Reading first = cached.Analyse(word), again = cached.Analyse(word);
        const Reading written = traced.Analyse(word);
        const Reading withoutIndex = unindexed.Analyse(word);
        const Text form = BracketedForm(FormOf(first));
        for (const Reading* other : {&again, &written, &withoutIndex})
            if (BracketedForm(FormOf(*other)) != form || other->Parts.size() != first.Parts.size()) __builtin_trap();
        if (first.Empty() != (reading.PartCount == 0)) __builtin_trap();
    }
    trace.Close();
    return 0;
}
