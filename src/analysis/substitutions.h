// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling substitutions: rules "from/to" joined by "&" bring the ASCII
// spellings of the accented letters ("^", "u~", "w") to the x-spelling of the
// dictionaries before a word is analysed.
#pragma once

#include <array>
#include <string_view>

#include "analysis/trace_sink.h"
#include "util/short_string.h"

namespace morvelin::analysis {

struct SubstitutionRule {
    util::RuleText From;
    util::RuleText To;
};

struct SubstitutionTable {
    static constexpr int Capacity = 20;
    std::array<SubstitutionRule, Capacity> Rules{};
    int RuleCount = 0;
    // The first bytes of the rules' From texts: a word that holds none of
    // them is left as it is by every rule.
    std::array<bool, 256> FirstBytes{};
};

// Cuts the rule text, "from/to" rules joined by "&", into at most 20 rules (the
// rest is ignored); a rule without "/" replaces its from by nothing.
SubstitutionTable BuildSubstitutionTable(std::string_view rules);

// Rewrites every occurrence of from by to; with smart set, an occurrence that
// already reads as to ends the rule for the word. True when anything was
// replaced.
bool ApplySubstitutionRule(util::Text& word, std::string_view from, std::string_view to, bool smart);

// Applies every rule in table order. With a trace file, a changed word leaves
// the line "OLD -> NEW" in it. True when any rule replaced anything.
bool ApplySubstitutions(util::Text& word, const SubstitutionTable& table, bool smart, TraceSink* trace);

// The same for a word of a line read as UTF-8: first the built-in step, which
// no rule text can change and which /s leaves on, writes ĉ ĝ ĥ ĵ ŝ ŭ as cx gx
// hx jx sx ux; then the rules. The trace line shows the word before the
// built-in step and after the rules. True when any rule replaced anything.
bool ApplyUtf8Substitutions(util::Text& word, const SubstitutionTable& table, bool smart, TraceSink* trace);

}  // namespace morvelin::analysis
