// SPDX-License-Identifier: GPL-3.0-or-later
// RunContext: everything the annotation loop consumes, built by start-up and
// handed over by reference. The tables are read-only once built; only the
// analyser's cache, the unknown-word list and the statistics change.
#pragma once

#include <cstdint>

#include "analysis/analyser.h"
#include "analysis/substitutions.h"
#include "analysis/trace_sink.h"
#include "annotate/annotate_settings.h"
#include "platform/console.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"
#include "unknown/unknown_words.h"

namespace morvelin::annotate {

struct RunStatistics {
    std::int64_t Recognised = 0;
    std::int64_t Unknown = 0;
    std::int64_t DistinctUnknown = 0;
    std::int64_t Total = 0;
};

// The language of the glosses, which the HTML page takes as its own.
enum class PageLanguage { Russian, English };

struct RunContext {
    platform::Console& console;
    platform::FileUtilities& files;
    const AnnotateSettings& settings;
    const analysis::SubstitutionTable& substitutions;
    analysis::Analyser& analyser;  // the rules' search or the grammar mode, as configured
    unknown::UnknownWordList& unknownWords;
    analysis::TraceSink* trace;  // the debug trace in debug mode, else null
    // The grammar mode's other readings of a word, best first, for the views
    // that show them; null in the rules' search.
    analysis::AlternativeReadings* alternatives = nullptr;
    PageLanguage pageLanguage = PageLanguage::English;
    // The grammar mode: a capitalised word inside a sentence that reads only
    // as a compound is a name the dictionaries lack, shown as unknown
    // (Kornvalo, not horn~valley).
    bool namesNotCompounds = false;
    RunStatistics statistics{};
    // How the input's lines end, found by AnnotateText: the listing, the
    // trace and the unknown-word file end theirs the same way.
    platform::LineEnd lineEnd = platform::LineEnd::CrLf;
};

}  // namespace morvelin::annotate
