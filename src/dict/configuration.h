// Configuration: the dictionary file names, the linking vowels of compounds
// and the spelling substitution rules, from an optional key=value file.
#pragma once

#include <string_view>

#include "util/file_utils.h"
#include "util/short_string.h"

struct Configuration {
    Text MainDictName = "cxefa.dic";             // key "cxefa"
    Text PrefixDictName = "prefikso.dic";        // key "prefiksoj"
    Text SuffixDictName = "sufikso.dic";         // key "sufiksoj"
    Text AdditionDictName;                       // key "aldono"; empty: none
    Text LinkingVowels = "aeo";                  // key "separiloj"
    Text SubstitutionRules = "^/x&u~/ux&w/ux";   // key "substutuoj", lower-cased
    Text AnalysisMode;                           // key "analizo": "reguloj" (or empty) or "gramatiko"
};

// Whether the configuration asks for the grammar mode of the analysis (the
// value gramatiko, in any case); every other value keeps the rules' search.
bool UsesGrammarMode(const Configuration& config);

// The defaults, then every line of the file named configName that can be
// applied. A file that cannot be opened leaves the defaults; nothing is shown.
Configuration ReadConfiguration(std::string_view configName, FileUtilities& files);
