// RunSettings: the run's file names, unknown-word mark and switches, filled
// once from the command line and read-only afterwards.
#pragma once

#include "util/short_string.h"

struct RunSettings {
    Text InputName;                  // empty: standard input
    Text OutputName;                 // empty: standard output
    Text ConfigName = "morvelin.ini";
    MarkText UnknownMark;            // shown after an unknown word
    bool NoSourceLines = false;      // /1, and console input
    bool NoAlignment = false;        // /a
    bool NoCompounds = false;        // /c
    bool NoLineSplitting = false;    // /l
    bool WriteUnknown = false;       // /u
    bool DebugMode = false;          // /d
    bool ShowProgress = true;        // off with /p and for console files
    bool SmartSubstitution = true;   // off with /s
    bool BlankLines = true;          // off with /x and with NoSourceLines
    bool HelpRequested = false;      // /h, /?
};
