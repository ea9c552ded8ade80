// SPDX-License-Identifier: GPL-3.0-or-later
// segment_words: the morphemes that the analysis finds in each word, for the
// segmentation measurement (bench/segmentation). Reads one word a line from
// standard input and writes "word TAB morphemes joined by '" to standard
// output, with nothing after the tab for a word that is not recognised.
//
//   segment_words CONFIG       (run in the directory of the dictionaries)
//
// The configuration decides the mode, as for the program; either gives the
// morphemes of its reading directly (a compound's linking vowel is one).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/rules_search.h"
#include "analysis/word_grammar.h"
#include "dict/affix_loader.h"
#include "dict/configuration.h"
#include "dict/root_loader.h"
#include "platform/console.h"
#include "platform/file_utils.h"
#include "util/ascii_case.h"

using namespace morvelin;
using analysis::GrammarAnalyser;
using analysis::RootLookup;
using analysis::RulesSearch;

namespace {

// The morphemes of the reading joined by "'" (a compound's linking vowel is one).
std::string Segmentation(analysis::Analyser& analyser, const util::Text& word) {
    const analysis::Reading reading = analyser.Analyse(word);
    std::string joined;
    for (const analysis::Morpheme& part : reading.Parts) {
        if (!joined.empty()) joined += '\'';
        joined += reading.TextOf(part);
    }
    return joined;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: segment_words CONFIG < words > segmentations\n";
        return 2;
    }
    platform::Console console;
    platform::FileUtilities files(console);
    const dict::Configuration config = dict::ReadConfiguration(argv[1], files);
    dict::RootDictionary roots(dict::RootCapacity(config));
    dict::LoadRootDictionaries(roots, config, files, console);
    dict::AffixTable affixes;
    dict::LoadAffixDictionaries(affixes, config, files, console);
    const RootLookup lookup(roots, config.LinkingVowels, false);
    const analysis::WordGrammar grammar = analysis::BuildWordGrammar(affixes, config.LinkingVowels);
    RulesSearch rules(lookup, affixes);
    auto grammarAnalyser = std::make_unique<GrammarAnalyser>(lookup, grammar);
    const bool grammarMode = dict::UsesGrammarMode(config);

    std::string line;
    while (std::getline(std::cin, line)) {
        const util::Text word = util::LowerString(line);
        std::cout << line << '\t'
                  << (grammarMode ? Segmentation(*grammarAnalyser, word) : Segmentation(rules, word))
                  << '\n';
    }
    return 0;
}
