// RunContext: everything a run builds at start-up, handed by reference to the
// annotation loop and to shutdown. The tables are read-only once built; only
// the analyser's cache, the unknown-word list and the statistics change.
#pragma once

#include "analysis/analyser.h"
#include "analysis/substitutions.h"
#include "annotate/annotate_text.h"
#include "app/run_settings.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "unknown/unknown_words.h"
#include "util/file_utils.h"

struct RunContext {
    Console& console;
    FileUtilities& files;
    const RunSettings& settings;
    const SubstitutionTable& substitutions;
    Analyser& analyser;  // the rules' search or the grammar mode, as configured
    UnknownWordList& unknownWords;
    const UnknownIndex& unknownIndex;
    TextFile* trace;  // DebugTrace in debug mode, else null
    RunStatistics statistics{};
};
