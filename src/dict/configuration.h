// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration: the dictionary file names, the root capacity, the linking
// vowels of compounds and the spelling substitution rules, from an optional key=value file, and
// the folders where the dictionaries are looked for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dict/root_dictionary.h"
#include "platform/file_utils.h"
#include "util/file_name.h"
#include "util/short_string.h"

namespace morvelin::dict {

struct Configuration {
    util::Text MainDictName = "cxefa.dic";             // key "cxefa"
    util::Text PrefixDictName = "prefikso.dic";        // key "prefiksoj"
    util::Text SuffixDictName = "sufikso.dic";         // key "sufiksoj"
    util::Text AdditionDictName;                       // key "aldono"; empty: none
    util::Text FurtherDictName;                        // key "kroma"; empty: none
    util::Text RootCapacity;                           // key "radikoj"; empty: 6000
    util::Text LinkingVowels = "aeo";                  // key "separiloj"
    util::Text SubstitutionRules = "^/x&u~/ux&w/ux";   // key "substituoj" or "substutuoj", lower-cased
    util::Text AnalysisMode;                           // key "analizo": "reguloj" (or empty) or "gramatiko"
    // The folders in which the dictionaries' relative names are looked for,
    // in order ("" is the current directory); none: the names as given.
    std::vector<std::string> SearchFolders;
};

// Whether the configuration asks for the grammar mode of the analysis (the
// value gramatiko, in any case); every other value keeps the rules' search.
bool UsesGrammarMode(const Configuration& config);
// Whether the value of analizo is one the program knows: empty, reguloj or
// gramatiko, in any case.
bool KnowsAnalysisMode(const Configuration& config);

// Whether the value of radikoj is one the program takes: empty, or a whole
// number from 1 to kMostRootCapacity written in digits alone.
bool KnowsRootCapacity(const Configuration& config);
// The number of roots that may load: the value of radikoj when the program
// takes it, else kDefaultRootCapacity.
std::size_t RootCapacity(const Configuration& config);

// Whether the file sets any key: a file of comments (every line without a
// known key before its "="), an empty one or one that cannot be opened sets
// nothing. Nothing is shown.
bool HoldsSettings(std::string_view configName);

// The defaults, then every line of the file named configName that can be
// applied. A file that cannot be opened leaves the defaults; nothing is shown.
Configuration ReadConfiguration(const util::FileName& configName, platform::FileUtilities& files);

}  // namespace morvelin::dict
