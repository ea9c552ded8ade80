// RunSettings: the run's file names, unknown-word mark and switches, filled
// once from the command line and read-only afterwards. The part the
// annotation reads is its AnnotateSettings; the rest shapes start-up and
// shutdown.
#pragma once

#include "annotate/annotate_settings.h"
#include "util/short_string.h"

struct RunSettings : AnnotateSettings {
    Text ConfigName = "morvelin.ini";
    Text TraceName = "debug.log";    // the trace file of debug mode
    bool NoCompounds = false;        // /c
    bool WriteUnknown = false;       // /u
    bool DebugMode = false;          // /d
    bool HelpRequested = false;      // /h, /?
};
