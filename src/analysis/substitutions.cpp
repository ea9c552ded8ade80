// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling substitutions: the rule text is cut into at most 20 "from/to"
// rules at start-up; every word is then rewritten by each rule in turn.
#include "analysis/substitutions.h"

#include <string>

#include "util/letters.h"

namespace morvelin::analysis {

SubstitutionTable BuildSubstitutionTable(std::string_view rules) {
    SubstitutionTable table;
    std::string_view rest = rules;
    while (!rest.empty()) {
        const std::size_t ampersand = rest.find('&');
        const std::string_view rule = rest.substr(0, ampersand);
        rest = ampersand == std::string_view::npos ? std::string_view() : rest.substr(ampersand + 1);

        const std::size_t slash = rule.find('/');
        SubstitutionRule& entry = table.Rules[static_cast<std::size_t>(table.RuleCount)];
        entry.From = rule.substr(0, slash);
        entry.To = slash == std::string_view::npos ? std::string_view() : rule.substr(slash + 1);
        if (!entry.From.Empty()) table.FirstBytes[entry.From.Byte(0)] = true;
        ++table.RuleCount;
        if (table.RuleCount == SubstitutionTable::Capacity) break;
    }
    return table;
}

bool ApplySubstitutionRule(util::Text& word, std::string_view from, std::string_view to, bool smart) {
    if (from.empty()) return false;
    bool replaced = false;
    std::size_t scanStart = 0;
    for (;;) {
        const std::size_t at = word.View().find(from, scanStart);
        if (at == std::string_view::npos) return replaced;
        // Smart: an occurrence that already reads as the replacement ends the rule.
        if (smart && at + to.size() <= word.Size() && word.View().substr(at, to.size()) == to) return replaced;
        word.Erase(at, from.size());
        word.Insert(at, to);
        replaced = true;
        // The inserted text is never scanned again by the same rule.
        scanStart = at + to.size();
    }
}

namespace {

// The rules of the table, then the trace line from `original` to the result.
bool ApplyRulesAndTrace(util::Text& word, const util::Text& original, const SubstitutionTable& table, bool smart,
                        TraceSink* trace) {
    bool replaced = false;
    // No rule finds its From in a word without any of their first bytes.
    bool mayChange = false;
    for (std::size_t i = 0; i < word.Size() && !mayChange; ++i) mayChange = table.FirstBytes[word.Byte(i)];
    for (int i = 0; mayChange && i < table.RuleCount; ++i) {
        const SubstitutionRule& rule = table.Rules[static_cast<std::size_t>(i)];
        replaced = ApplySubstitutionRule(word, rule.From, rule.To, smart) || replaced;
    }
    if (trace != nullptr && word != original) {
        std::string line(original.View());
        line += " -> ";
        line += word.View();
        trace->WriteLine(line);
    }
    return replaced;
}

}  // namespace

bool ApplySubstitutions(util::Text& word, const SubstitutionTable& table, bool smart, TraceSink* trace) {
    util::Text original;
    if (trace != nullptr) original = word;
    return ApplyRulesAndTrace(word, original, table, smart, trace);
}

bool ApplyUtf8Substitutions(util::Text& word, const SubstitutionTable& table, bool smart, TraceSink* trace) {
    util::Text original;
    if (trace != nullptr) original = word;
    util::ToXSpelling(word);
    return ApplyRulesAndTrace(word, original, table, smart, trace);
}

}  // namespace morvelin::analysis
