// SPDX-License-Identifier: GPL-3.0-or-later
// RunSettings: the run's file names, unknown-word mark and switches, filled
// once from the command line and read-only afterwards. The part the
// annotation reads is its AnnotateSettings; the rest shapes start-up and
// shutdown.
#pragma once

#include <optional>

#include "annotate/annotate_settings.h"
#include "platform/messages.h"
#include "util/file_name.h"
#include "util/short_string.h"

namespace morvelin::app {

struct RunSettings : annotate::AnnotateSettings {
    util::FileName ConfigName = "morvelin.ini";
    bool ConfigGiven = false;        // /i: ConfigName is used as given, not searched for
    util::Text TraceName = "debug.log";    // the trace file of debug mode
    bool NoCompounds = false;        // /c
    bool WriteUnknown = false;       // /u
    bool DebugMode = false;          // /d
    bool HelpRequested = false;      // /h, /?, --help, -h
    bool HelpOnStandardOutput = false;  // --help, -h
    bool VersionRequested = false;   // --version, -V
    bool ConsoleInput = false;       // the text comes from the keyboard
    // --lang: the gloss set of the data folder's own configuration; none:
    // the console's language.
    std::optional<platform::Language> GlossLanguage;
};

}  // namespace morvelin::app
