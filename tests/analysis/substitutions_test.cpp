// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling substitutions: building the rule table and rewriting words.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/substitutions.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::analysis;

namespace {

// Checks both stages of respelling: a rule string is split into a table of From and To texts, and
// the table then rewrites a word in place, one rule after another. Results are compared for smart
// and plain substitution. The limits on rule count, rule text and word length are covered too, as
// is the optional trace.
constexpr const char* kDefaultRules = "^/x&u~/ux&w/ux";

// ApplySubstitutions changes text itself, so the result is read back from it after the call. The
// null sink leaves tracing off.
std::string Substituted(const char* rules, bool smart, const char* word) {
    const SubstitutionTable table = BuildSubstitutionTable(rules);
    Text text(word);
    ApplySubstitutions(text, table, smart, nullptr);
    return text.Str();
}

TEST(BuildSubstitutionTable, SplitsRulesAtAmpersandAndFirstSlash) {
    struct Case {
        const char* Rules;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // Leading ampersands give empty rules that still count, so "&&^/x" makes three, while one at
    // the end adds none. The first slash alone divides a rule, and a rule without a slash gets an
    // empty To. Each side keeps its first 8 characters: abcdefghij becomes abcdefgh.
    const Case cases[] = {
        {kDefaultRules, {{"^", "x"}, {"u~", "ux"}, {"w", "ux"}}},
        {"&&^/x", {{"", ""}, {"", ""}, {"^", "x"}}},
        {"^/x&", {{"^", "x"}}},
        {"a/b/c&ab", {{"a", "b/c"}, {"ab", ""}}},
        {"abcdefghij/x&q/abcdefghij", {{"abcdefgh", "x"}, {"q", "abcdefgh"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rules);
        const SubstitutionTable table = BuildSubstitutionTable(c.Rules);
        // A wrong count has to stop the test here, since the loop below indexes Rules by the
        // expected size.
        ASSERT_EQ(table.RuleCount, static_cast<int>(c.Expected.size()));
        for (std::size_t i = 0; i < c.Expected.size(); ++i) {
            EXPECT_EQ(table.Rules[i].From.Str(), c.Expected[i].first);
            EXPECT_EQ(table.Rules[i].To.Str(), c.Expected[i].second);
        }
    }
}

TEST(BuildSubstitutionTable, KeepsTheFirstTwentyRules) {
    std::string rules;
    for (int i = 0; i < 25; ++i) rules += std::string(i == 0 ? "" : "&") + static_cast<char>('a' + i) + "/x";
    const SubstitutionTable table = BuildSubstitutionTable(rules);
    ASSERT_EQ(table.RuleCount, 20);
    // Rules run from a to y, so index 19 is t, the last one kept. The rules for u and v fall past
    // the limit, and both letters stay as they are in "tuv".
    EXPECT_EQ(table.Rules[19].From.Str(), "t");
    EXPECT_EQ(Substituted(rules.c_str(), true, "tuv"), "xuv");
}

TEST(ApplySubstitutions, RewritesWordsRuleByRule) {
    struct Case {
        const char* Rules;
        bool Smart;
        const char* Word;
        const char* Expected;
    };
    // An empty replacement already reads as present at any position, so under smart substitution
    // the first h of hehh ends the rule and nothing is deleted.
    const Case cases[] = {
        {kDefaultRules, true, "c^evalo", "cxevalo"},
        {kDefaultRules, true, "s^ang^o", "sxangxo"},
        {kDefaultRules, false, "s^ang^o", "sxangxo"},
        {kDefaultRules, true, "au~to", "auxto"},
        {kDefaultRules, true, "awto", "auxto"},
        {kDefaultRules, false, "awto", "auxto"},
        {kDefaultRules, true, "hundo", "hundo"},
        // Smart: an occurrence that already reads as the replacement ends the rule.
        {"c/cx", true, "caco", "cxacxo"},
        {"c/cx", true, "cxaco", "cxaco"},
        {"c/cx", false, "cxaco", "cxxacxo"},
        // The inserted text is not scanned again.
        {"a/aa", true, "a", "aa"},
        {"a/aa", false, "aa", "aaaa"},
        {"a/aa", true, "aa", "aa"},
        // A deletion works only without smart substitution.
        {"h/", false, "hehh", "e"},
        {"h", false, "hehh", "e"},
        {"h/", true, "hehh", "hehh"},
        {"h", true, "hehh", "hehh"},
        // Empty rules change nothing; each rule works on the previous result.
        {"&&^/x", true, "c^", "cx"},
        {"x/y&y/z", true, "x", "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Rules) + " " + c.Word + (c.Smart ? " smart" : " /s"));
        EXPECT_EQ(Substituted(c.Rules, c.Smart, c.Word), c.Expected);
    }
}

TEST(ApplySubstitutionRule, KeepsAtMost255Characters) {
    Text word(std::string(255, 'w'));
    ApplySubstitutionRule(word, "w", "ux", true);
    std::string expected;
    // Rewritten in full, 255 w's would give 510 characters. Here 127 pairs fill 254 places, which
    // leaves room for one more character.
    for (int i = 0; i < 127; ++i) expected += "ux";
    expected += "u";  // the last "ux" loses its x to the cap
    EXPECT_EQ(word.Str(), expected);
}

TEST(ApplySubstitutions, TracesOnlyChangedWords) {
    ScratchDir scratch;
    TextFile trace;
    ASSERT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
    FileTraceSink sink(trace);
    const SubstitutionTable table = BuildSubstitutionTable(kDefaultRules);
    // No rule matches hundo, so it leaves no line in the trace.
    for (const char* input : {"c^evalo", "hundo", "awto"}) {
        Text word(input);
        ApplySubstitutions(word, table, true, &sink);
    }
    trace.Close();
    EXPECT_EQ(scratch.Read("debug.log"), CrLf({"c^evalo -> cxevalo", "awto -> auxto"}));
}

}  // namespace
