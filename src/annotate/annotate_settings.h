// SPDX-License-Identifier: GPL-3.0-or-later
// AnnotateSettings: what the annotation needs to know of the command line,
// the file names, the unknown-word mark and the switches that shape the
// listing. Filled once at start-up and read-only afterwards.
#pragma once

#include <cstdint>

#include "util/file_name.h"
#include "util/short_string.h"

namespace morvelin::annotate {

// How the annotated text is written: the interlinear listing, or one of the
// views for programs and learners.
enum class OutputFormat {
    Listing,     // the default
    Tsv,         // --format=tsv: one line per word occurrence
    Json,        // --format=json: JSON Lines, one object per word occurrence
    Html,        // --format=html: one self-contained page
    Vocabulary,  // --vocabulary: each root once, most frequent first (TSV)
    Unknown,     // --unknown: the unknown words, one per line as they occur
};

struct AnnotateSettings {
    util::FileName InputName;              // empty: standard input
    util::FileName OutputName;             // empty: standard output
    util::MarkText UnknownMark;            // shown after an unknown word
    bool NoSourceLines = false;      // /1, and console input
    bool NoAlignment = false;        // /a
    bool NoLineSplitting = false;    // /l
    bool ShowProgress = true;        // off with /p, for a standard stream and off a terminal
    bool SmartSubstitution = true;   // off with /s
    bool BlankLines = true;          // off with /x and with NoSourceLines
    OutputFormat Format = OutputFormat::Listing;
    std::int64_t WrapColumn = 80;    // --width: a pair is wrapped before this column
    bool Quiet = false;              // -q: no statistics line (nor banner, sizes, progress)
};

}  // namespace morvelin::annotate
