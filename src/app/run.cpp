// StartUp, the annotation and ShutDown, in the order the run goes through them.
#include "app/run.h"

#include <memory>
#include <new>

#include "analysis/best_reading.h"
#include "analysis/root_lookup.h"
#include "analysis/substitutions.h"
#include "analysis/word_analysis.h"
#include "analysis/word_grammar.h"
#include "annotate/annotate_text.h"
#include "app/command_line.h"
#include "app/errors.h"
#include "app/run_context.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "dict/sorted_index.h"
#include "unknown/unknown_words.h"
#include "util/cp866.h"
#include "util/file_utils.h"

namespace {

constexpr auto kBanner = "Morvelin, v." MORVELIN_VERSION ", 2002";
constexpr auto kSizes = Cp866("Размеры словарей: ");

struct SearchIndexes {
    std::unique_ptr<RootIndex> Roots;
    std::unique_ptr<UnknownIndex> Unknown;
};

SearchIndexes CreateSearchIndexes(const RootDictionary& roots, const UnknownWordList& unknown) {
    return {std::make_unique<RootIndex>(roots, 0), std::make_unique<UnknownIndex>(unknown, 0)};
}

void ShowDictionarySizes(Console& console, const RootDictionary& roots, const AffixTable& affixes) {
    console.Write(kSizes);
    console.WriteNumber(roots.RootCount());
    console.Write("/");
    console.WriteNumber(affixes.PrefixCount);
    console.Write("/");
    console.WriteNumber(affixes.SuffixCount);
    console.WriteLine();
}

}  // namespace

int RunMorvelin(Console& console, const std::vector<std::string>& args) {
    // StartUp
    FileUtilities files(console);
    files.QuietFileMessages = true;
    std::set_new_handler(OnHeapExhausted);
    console.WriteLine(kBanner);

    const RunSettings settings = ParseCommandLine(args, console);
    if (settings.HelpRequested) {
        ShowHelp(console);
        return 0;
    }
    const Configuration config = ReadConfiguration(settings.ConfigName, files);
    const SubstitutionTable substitutions = BuildSubstitutionTable(config.SubstitutionRules);

    RootDictionary roots;
    UnknownWordList unknownWords;
    const SearchIndexes indexes = CreateSearchIndexes(roots, unknownWords);
    LoadRootDictionaries(roots, *indexes.Roots, config, files, console);
    AffixTable affixes;
    LoadAffixDictionaries(affixes, config, files, console);
    ShowDictionarySizes(console, roots, affixes);

    TextFile debugTrace;
    if (settings.DebugMode) files.CreateTextForWriting(debugTrace, "debug.log");
    TextFile* trace = settings.DebugMode ? &debugTrace : nullptr;

    const RootLookup lookup(roots, *indexes.Roots, config.LinkingVowels, settings.NoCompounds);
    // The rules' search unless the configuration asks for the grammar mode.
    const WordGrammar grammar = BuildWordGrammar(affixes, config.LinkingVowels);
    std::unique_ptr<Analyser> analyser;
    if (UsesGrammarMode(config)) analyser = std::make_unique<GrammarAnalyser>(lookup, grammar, trace);
    else analyser = std::make_unique<WordAnalyser>(lookup, affixes, trace);
    RunContext run{console, files, settings, substitutions, *analyser, unknownWords, *indexes.Unknown, trace};

    AnnotateText(run);

    // ShutDown
    if (settings.DebugMode) debugTrace.Close();
    if (settings.WriteUnknown) WriteUnknownWords(unknownWords, files);
    return 0;
}
