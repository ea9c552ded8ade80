// SPDX-License-Identifier: GPL-3.0-or-later
// AnnotationRun: the tables and services one annotation run builds at start-up, in the
// order the run needs them, and the shutdown after the annotation. The
// program's run and the annotation fuzz target both start this way.
#pragma once

#include <memory>
#include <optional>

#include "analysis/analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/substitutions.h"
#include "analysis/trace_sink.h"
#include "analysis/word_grammar.h"
#include "annotate/run_context.h"
#include "app/run_settings.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "platform/console.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"
#include "unknown/unknown_words.h"

namespace morvelin::app {

class AnnotationRun {
public:
    // Start-up after the command line and the configuration: the spelling
    // rules, the root and affix dictionaries with the sizes line, the debug
    // trace in debug mode, the analyser (the grammar mode when the
    // configuration asks for it, else the rules' search). Stops as the
    // loaders stop.
    AnnotationRun(const RunSettings& settings, const dict::Configuration& config, platform::FileUtilities& files,
        platform::Console& console);
    AnnotationRun(const AnnotationRun&) = delete;
    AnnotationRun& operator=(const AnnotationRun&) = delete;

    // The annotation, then shutdown: the trace is closed and, with /u, the
    // unknown words are written out.
    annotate::RunStatistics AnnotateAndShutDown();

private:
    // The debug trace in debug mode, else none.
    analysis::TraceSink* Trace() { return settings_.DebugMode ? &traceSink_ : nullptr; }

    const RunSettings& settings_;
    platform::FileUtilities& files_;
    platform::Console& console_;
    const analysis::SubstitutionTable substitutions_;
    dict::RootDictionary roots_;
    dict::AffixTable affixes_;
    unknown::UnknownWordList unknownWords_;
    platform::TextFile trace_;
    analysis::FileTraceSink traceSink_{trace_};
    std::optional<analysis::RootLookup> lookup_;      // built once the roots are loaded
    analysis::WordGrammar grammar_;                   // built once the affixes are loaded
    std::unique_ptr<analysis::Analyser> analyser_;    // the rules' search or the grammar mode
    analysis::AlternativeReadings* alternatives_ = nullptr;  // the grammar mode's
    // No cache of readings stands in front of the analyser: the annotation
    // keeps the shown words, with their readings, by the word as written,
    // and a word that misses them is nearly always new to the analysis too.
};

}  // namespace morvelin::app
