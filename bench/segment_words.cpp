// SPDX-License-Identifier: GPL-3.0-or-later
// segment_words: the morphemes that the analysis finds in each word, for the
// segmentation measurement (bench/segmentation). Reads one word a line from
// standard input and writes "word TAB morphemes joined by '" to standard
// output, with nothing after the tab for a word that is not recognised.
//
//   segment_words CONFIG       (run in the directory of the dictionaries)
//
// The configuration decides the mode, as for the program. The grammar mode
// gives its reading directly. For the rules' search the morphemes come from
// the listing's own form: the prefix and suffix chains, the stem between
// them, and for a compound the split that the compound lookup makes (the
// shortest first root after which the rest, or the rest after one linking
// vowel, is a root).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/best_reading.h"
#include "analysis/root_lookup.h"
#include "analysis/word_analysis.h"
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
using analysis::WordAnalyser;

namespace {

std::vector<std::string> SplitChain(std::string_view chain) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : chain) {
        if (c != '-') part += c;
        else if (!part.empty()) parts.push_back(std::move(part)), part.clear();
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// The stem of a compound as the compound lookup splits it: first root,
// linking vowel (if one was skipped), second root.
std::vector<std::string> SplitStem(const RootLookup& lookup, std::string_view stem, std::uint8_t usage,
                                   std::string_view linkingVowels) {
    for (std::size_t k = 1; k < stem.size(); ++k) {
        if (lookup.LookupRoot(stem.substr(0, k), 255).Empty()) continue;
        const std::string_view rest = stem.substr(k);
        if (!lookup.LookupRoot(rest, usage).Empty()) return {std::string(stem.substr(0, k)), std::string(rest)};
        if (linkingVowels.find(rest.front()) != std::string_view::npos && rest.size() > 1 &&
            !lookup.LookupRoot(rest.substr(1), usage).Empty())
            return {std::string(stem.substr(0, k)), std::string(rest.substr(0, 1)), std::string(rest.substr(1))};
    }
    return {std::string(stem)};
}

std::string RulesSegmentation(WordAnalyser& analyser, const RootLookup& lookup, const util::Text& word,
                              std::string_view linkingVowels) {
    const analysis::AnalysisResult result = analyser.AnalyseWord(word, 0, 0);
    if (result.Root.Empty()) return {};
    const std::vector<std::string> prefixes = SplitChain(result.PrefixChain);
    const std::vector<std::string> suffixes = SplitChain(result.SuffixChain);
    std::size_t front = 0, back = 0;
    for (const std::string& p : prefixes) front += p.size();
    for (const std::string& s : suffixes) back += s.size();
    const std::string_view stem = word.View().substr(front, word.Size() - front - back);
    std::vector<std::string> parts = prefixes;
    const std::uint8_t usage = prefixes.empty() && suffixes.empty() ? dict::RootAlone : dict::RootWithAffixes;
    const bool compound = result.Root.View().find('~') != std::string_view::npos && lookup.LookupRoot(stem, usage).Empty();
    for (std::string& part : compound ? SplitStem(lookup, stem, usage, linkingVowels) : std::vector{std::string(stem)})
        parts.push_back(part);
    parts.insert(parts.end(), suffixes.begin(), suffixes.end());
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "'") + part;
    return joined;
}

std::string GrammarSegmentation(GrammarAnalyser& analyser, std::string_view word) {
    const analysis::Reading reading = analyser.Read(word);
    std::string joined;
    for (std::size_t i = 0; i < static_cast<std::size_t>(reading.PartCount); ++i) {
        const analysis::ReadingPart& part = reading.Parts[i];
        if (i > 0) joined += '\'';
        joined += word.substr(part.Begin, part.Length);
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
    WordAnalyser rules(lookup, affixes, nullptr);
    auto grammarAnalyser = std::make_unique<GrammarAnalyser>(lookup, grammar, nullptr);
    const bool grammarMode = dict::UsesGrammarMode(config);

    std::string line;
    while (std::getline(std::cin, line)) {
        const util::Text word = util::LowerString(line);
        std::cout << line << '\t'
                  << (grammarMode ? GrammarSegmentation(*grammarAnalyser, word)
                                  : RulesSegmentation(rules, lookup, word, config.LinkingVowels))
                  << '\n';
    }
    return 0;
}
