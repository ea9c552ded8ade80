// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of an annotation run, in the order the run goes
// through them.
#include "app/annotation_run.h"

#include "analysis/grammar_analyser.h"
#include "analysis/rules_search.h"
#include "annotate/annotate_text.h"
#include "dict/affix_loader.h"
#include "dict/gloss_language.h"
#include "dict/root_loader.h"
#include "platform/errors.h"

namespace morvelin::app {

namespace {


void ShowDictionarySizes(platform::Console& console, const dict::RootDictionary& roots,
                         const dict::AffixTable& affixes) {
    console.Write(console.Text(platform::Msg::DictionarySizes));
    console.WriteNumber(roots.RootCount());
    console.Write("/");
    console.WriteNumber(affixes.PrefixCount());
    console.Write("/");
    console.WriteNumber(affixes.SuffixCount());
    console.WriteLine();
}

}  // namespace

AnnotationRun::AnnotationRun(const RunSettings& settings, const dict::Configuration& config, platform::FileUtilities& files, platform::Console& console)
    : settings_(settings),
      files_(files),
      console_(console),
      substitutions_(analysis::BuildSubstitutionTable(config.SubstitutionRules)),
      roots_(dict::RootCapacity(config)) {
    // A capacity that is not a number the program takes is said before the
    // roots load, since the default limit may then stop the load.
    if (!dict::KnowsRootCapacity(config))
        platform::ShowWarning(console, {{console.Text(platform::Msg::UnknownCapacity)}, {config.RootCapacity, true},
                               {console.Text(platform::Msg::DefaultCapacityUsed)}},
                              static_cast<std::int32_t>(dict::kDefaultRootCapacity),
                              console.Text(platform::Msg::RootsTail));
    dict::LoadRootDictionaries(roots_, config, files, console);
    dict::LoadAffixDictionaries(affixes_, config, files, console);
    if (!settings.Quiet) ShowDictionarySizes(console, roots_, affixes_);
    // The trace replaces debug.log only when it is closed, or when the run
    // stops: what was traced then is kept, unless the listing was refused
    // for naming debug.log.
    if (settings.DebugMode) {
        files.Protected().AddOwnOutput(settings.TraceName, &trace_);
        files.CreateReplacement(trace_, settings.TraceName, true);
    }
    if (settings.WriteUnknown) files.Protected().AddOwnOutput(unknown::ListFileName);
    lookup_.emplace(roots_, config.LinkingVowels, settings.NoCompounds);
    analysis::TraceSink* trace = Trace();
    // A misspelt mode is said, not silently taken for the rules' search; the
    // value is shown as the configuration file has it.
    if (!dict::KnowsAnalysisMode(config))
        platform::ShowWarning(console,
                              {{console.Text(platform::Msg::UnknownMode)},
                               {config.AnalysisMode, true},
                               {console.Text(platform::Msg::RulesSearchUsed)}},
                              -1, {});
    if (dict::UsesGrammarMode(config)) {
        grammar_ = analysis::BuildWordGrammar(affixes_, config.LinkingVowels);
        auto grammar = std::make_unique<analysis::GrammarAnalyser>(*lookup_, grammar_, trace);
        alternatives_ = grammar.get();
        analyser_ = std::move(grammar);
    } else {
        // The debug mode traces the plain search, every step of it.
        analyser_ = std::make_unique<analysis::RulesSearch>(
            *lookup_, affixes_, analysis::SearchOptions{settings.DebugMode, trace});
    }
}

annotate::RunStatistics AnnotationRun::AnnotateAndShutDown() {
    analysis::Analyser& analyser = *analyser_;
    annotate::RunContext run{console_, files_, settings_, substitutions_, analyser, unknownWords_, Trace(),
                             alternatives_,
                             dict::HasCyrillicGlosses(roots_) ? annotate::PageLanguage::Russian
                                                               : annotate::PageLanguage::English};
    run.namesNotCompounds = alternatives_ != nullptr;  // the grammar mode
    const annotate::RunStatistics statistics = annotate::AnnotateText(run);
    if (settings_.DebugMode) trace_.Close();
    if (settings_.WriteUnknown) unknown::WriteUnknownWords(unknownWords_, files_, run.lineEnd);
    return statistics;
}

}  // namespace morvelin::app
