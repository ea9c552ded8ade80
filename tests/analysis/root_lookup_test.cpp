// SPDX-License-Identifier: GPL-3.0-or-later
// Root lookup: usage requests, the 16-byte key, compound splitting and the
// switch that turns compounds off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/root_lookup.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

// A match as the listing's stem shows it: "first~second", or the
// translation of one root (empty when none was found).
std::string Shown(const RootMatch& match) {
    if (!match.Found()) return "";
    std::string shown = match.First->Translation.Str();
    if (match.Second != nullptr) shown += "~" + match.Second->Translation.Str();
    return shown;
}


// FindRoots: the usage bits of all entries equal to the text (two entries of
// one root included) and whether a longer root begins with it.
TEST(FindRoots, GivesTheUsagesAndWhetherLongerRootsFollow) {
    const Roots roots({{"ab", "x", RootWithAffixes},
                       {"ab", "y", RootAlone},
                       {"abc", "z", RootWithAffixes},
                       {"b", "b", RootAlone},
                       {"bd", "bd", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    struct Case {
        const char* Text;
        std::uint8_t Usage;
        bool Longer;
    };
    const Case cases[] = {
        {"a", 0, true},           {"ab", RootWithAffixes | RootAlone, true}, {"abc", RootWithAffixes, false},
        {"abd", 0, false},        {"b", RootAlone, true},                    {"bd", RootWithAffixes, false},
        {"bc", 0, false},         {"c", 0, false},                           {"0", 0, false},
    };
    for (const Case& c : cases) {
        const RootLookup::RootsFound found = lookup.FindRoots(c.Text);
        EXPECT_EQ(found.Usage, c.Usage) << c.Text;
        EXPECT_EQ(found.Longer, c.Longer) << c.Text;
    }
    const Roots empty({});
    EXPECT_EQ(RootLookup(empty.Dictionary, "aeo", false).FindRoots("a").Usage, 0);
}

TEST(LookupRoot, FindsTheEntryWhoseUsageFitsTheRequest) {
    const Roots roots({{"abcdefghijklmnop", "sixteen", RootWithAffixes},
                       {"hund", "dog", RootWithAffixes},
                       {"kaj", "and", RootAlone},
                       {"ses", "six-with", RootWithAffixes},
                       {"ses", "six-alone", RootAlone},
                       {"tag", "day", RootWithAffixes | RootAlone}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    struct Case {
        const char* Text;
        std::uint8_t Usage;
        const char* Expected;
    };
    const Case cases[] = {
        {"hund", RootWithAffixes, "dog"},
        {"hund", RootAlone, ""},
        {"kaj", RootAlone, "and"},
        {"kaj", RootWithAffixes, ""},
        {"tag", RootWithAffixes, "day"},
        {"tag", RootAlone, "day"},
        {"ses", RootWithAffixes, "six-with"},
        {"ses", RootAlone, "six-alone"},
        {"abcdefghijklmnopqrst", RootWithAffixes, "sixteen"},  // looked up by its first 16 letters
        {"abcdefghijklmno", RootWithAffixes, ""},
        {"hun", RootWithAffixes, ""},
        {"hundo", RootWithAffixes, ""},
        {"", RootWithAffixes, ""},
        {"zzz", RootWithAffixes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " usage " + std::to_string(c.Usage));
        EXPECT_EQ(lookup.LookupRoot(c.Text, c.Usage).Str(), c.Expected);
    }
    EXPECT_EQ(lookup.Lookups(), std::size(cases));
}

TEST(LookupRoot, EmptyDictionaryFindsNothing) {
    const Roots roots({});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    EXPECT_EQ(lookup.LookupRoot("", RootAlone).Str(), "");
    EXPECT_EQ(Shown(lookup.LookupRootOrCompound("hundo", RootWithAffixes)), "");
}

struct SplitCase {
    std::vector<RootRow> Dictionary;
    const char* Vowels;
    const char* Word;
    std::uint8_t Usage;
    const char* Expected;
};

TEST(SplitCompound, SplitsIntoTwoRoots) {
    const std::vector<RootRow> steamship = {{"sxip", "ship", RootWithAffixes}, {"vapor", "steam", RootWithAffixes}};
    const std::uint8_t both = RootWithAffixes | RootAlone;
    const SplitCase cases[] = {
        {steamship, "aeo", "vaporsxip", RootWithAffixes, "steam~ship"},
        {steamship, "aeo", "vaporosxip", RootWithAffixes, "steam~ship"},
        {steamship, "aeo", "sxipvapor", RootWithAffixes, "ship~steam"},
        {steamship, "aeo", "vaporisxip", RootWithAffixes, ""},  // i is no linking vowel
        {steamship, "i", "vaporisxip", RootWithAffixes, "steam~ship"},
        {steamship, "", "vaporosxip", RootWithAffixes, ""},
        {steamship, "AEO", "vaporosxip", RootWithAffixes, ""},
        {steamship, "aeo", "vaporoosxip", RootWithAffixes, ""},  // one linking vowel at most
        {steamship, "aeo", "vaporsxip", RootAlone, ""},          // the second root must fit the request
        {steamship, "aeo", "vapor", RootWithAffixes, ""},        // word equal to a root
        {steamship, "aeo", "xyz", RootWithAffixes, ""},
        {steamship, "aeo", "a", RootWithAffixes, ""},
        // A shorter first root is tried first.
        {{{"ab", "AB", both}, {"abc", "ABC", both}, {"cd", "CD", both}, {"d", "D", both}},
         "aeo", "abcd", RootWithAffixes, "AB~CD"},
        // The linking vowel is skipped only when the plain remainder is no root.
        {{{"ab", "AB", both}, {"c", "C", both}, {"oc", "OC", both}}, "aeo", "aboc", RootWithAffixes, "AB~OC"},
        // The first root's usage is never tested.
        {{{"flor", "flower", RootWithAffixes}, {"sun", "sun", RootAlone}},
         "aeo", "sunflor", RootWithAffixes, "sun~flower"},
        // An empty root completes a word that equals a root.
        {{{"", "nil", both}, {"al", "to", both}, {"ali", "other", both}}, "aeo", "al", RootWithAffixes, "to~nil"},
        {{{"", "nil", both}, {"al", "to", both}, {"ali", "other", both}}, "aeo", "alix", RootWithAffixes, ""},
        // The search for "b" meets the third "b"; the scan starts one entry
        // before it, so the first "b" is never tried.
        {{{"a", "A", both},
          {"b", "p", RootWithAffixes},
          {"b", "q", RootWithAffixes},
          {"b", "r", RootWithAffixes},
          {"c", "C", both},
          {"d", "D", both},
          {"e", "E", both}},
         "aeo", "bc", RootWithAffixes, "q~C"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.Word) + " vowels '" + c.Vowels + "' usage " + std::to_string(c.Usage));
        const Roots roots(c.Dictionary);
        const RootLookup lookup(roots.Dictionary, c.Vowels, false);
        EXPECT_EQ(Shown(lookup.SplitCompound(c.Word, c.Usage)), c.Expected);
    }
}

TEST(SplitCompound, TellsWhereTheFirstRootEndsAndWhetherAVowelLinks) {
    const Roots roots({{"sxip", "ship", RootWithAffixes}, {"vapor", "steam", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const RootMatch plain = lookup.SplitCompound("vaporsxip", RootWithAffixes);
    EXPECT_EQ(plain.FirstLength, 5u);
    EXPECT_FALSE(plain.Linked);
    const RootMatch linked = lookup.SplitCompound("vaporosxip", RootWithAffixes);
    EXPECT_EQ(linked.FirstLength, 5u);
    EXPECT_TRUE(linked.Linked);
    EXPECT_EQ(linked.Second->Root.Str(), "sxip");
}

TEST(LookupRootOrCompound, SplitsOnlyWhenCompoundsAreOn) {
    const Roots roots({{"sxip", "ship", RootWithAffixes}, {"vapor", "steam", RootWithAffixes}});
    const RootLookup withCompounds(roots.Dictionary, "aeo", false);
    const RootLookup noCompounds(roots.Dictionary, "aeo", true);
    EXPECT_EQ(Shown(withCompounds.LookupRootOrCompound("vapor", RootWithAffixes)), "steam");
    EXPECT_EQ(Shown(withCompounds.LookupRootOrCompound("vaporsxip", RootWithAffixes)), "steam~ship");
    EXPECT_EQ(Shown(noCompounds.LookupRootOrCompound("vapor", RootWithAffixes)), "steam");
    EXPECT_EQ(Shown(noCompounds.LookupRootOrCompound("vaporsxip", RootWithAffixes)), "");
}

}  // namespace
