// Run: the tables and services one annotation run builds at start-up, in the
// order the run needs them, and the shutdown after the annotation. The
// program's run and the annotation fuzz target both start this way.
#pragma once

#include <optional>

#include "analysis/root_lookup.h"
#include "analysis/substitutions.h"
#include "analysis/word_analysis.h"
#include "annotate/run_context.h"
#include "app/run_settings.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "platform/console.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"
#include "unknown/unknown_words.h"

class Run {
public:
    // Start-up after the command line and the configuration: the spelling
    // rules, the root and affix dictionaries with the sizes line, the debug
    // trace in debug mode, the analyser. Stops as the loaders stop.
    Run(const RunSettings& settings, const Configuration& config, FileUtilities& files, Console& console);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The annotation, then shutdown: the trace is closed and, with /u, the
    // unknown words are written out.
    RunStatistics AnnotateAndShutDown();

private:
    const RunSettings& settings_;
    FileUtilities& files_;
    Console& console_;
    const SubstitutionTable substitutions_;
    RootDictionary roots_;
    AffixTable affixes_;
    UnknownWordList unknownWords_;
    TextFile trace_;
    std::optional<RootLookup> lookup_;      // built once the roots are loaded
    std::optional<WordAnalyser> analyser_;
};
