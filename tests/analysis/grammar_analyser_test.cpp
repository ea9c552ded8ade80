// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode: the readings it chooses for words whose first-found
// reading is wrong, the non-words it rejects, what the rules' search gives
// for the same words, the trace, the cache and the bound on the search.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/word_grammar.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

// Roots chosen so that each word below has a wrong reading besides the right one.
const std::vector<RootRow> kRoots = {
    {"antaux", "before", Both},         {"ating", "reach", RootWithAffixes},    {"bon", "good", RootWithAffixes},
    {"dek", "ten", Both},               {"du", "two", Both},                    {"duon", "half", RootWithAffixes},
    {"fork", "fork", RootWithAffixes},  {"franc", "French", RootWithAffixes},
    {"frat", "brother", RootWithAffixes}, {"gant", "glove", RootWithAffixes},  {"gej", "gay", RootWithAffixes},
    {"hund", "dog", RootWithAffixes},   {"ir", "go", RootWithAffixes},          {"jar", "year", RootWithAffixes},
    {"kant", "sing", RootWithAffixes},  {"kat", "cat", RootWithAffixes},        {"kelk", "some", RootWithAffixes},
    {"kiu", "who", Both},               {"kol", "neck", RootWithAffixes},       {"koleg", "colleague", RootWithAffixes},
    {"leg", "read", RootWithAffixes},   {"lern", "learn", RootWithAffixes},     {"malv", "mallow", RootWithAffixes},
    {"mem", "self", Both},              {"mi", "I", Both},                      
    {"nord", "north", RootWithAffixes},
    {"ol", "than", RootAlone},          {"ord", "order", RootWithAffixes},      {"patr", "father", RootWithAffixes},
    {"patri", "fatherland", RootWithAffixes}, {"pli", "more", Both},           {"pov", "can", RootWithAffixes},
    {"real", "real", RootWithAffixes},
    {"reg", "rule", RootWithAffixes},   {"rel", "rail", RootWithAffixes},       {"sent", "feel", RootWithAffixes},   {"si", "oneself", Both},
    {"star", "stand", RootWithAffixes}, {"supr", "top", RootWithAffixes},       {"sxip", "ship", RootWithAffixes},      {"tar", "tare", RootWithAffixes},
    {"temp", "time", RootWithAffixes},  {"ten", "hold", RootWithAffixes},
    {"tie", "there", Both},             {"tig", "stalk", RootWithAffixes},             {"vapor", "steam", RootWithAffixes},    {"ver", "true", RootWithAffixes},
};

// The shipped suffix file's layout in small: marks and levels as there, and
// weights after "#" for the affixes that compete here.
std::vector<AffixEntry> SuffixAndPrefixEntries(std::int16_t reWeight, std::int16_t egWeight) {
    struct Row {
        const char* Text;
        std::uint8_t Kind, Mark;
        std::int16_t Level, Weight;
    };
    const Row rows[] = {
        {"n", SuffixKind, AffixOuter, 0, 9},  {"j", SuffixKind, AffixAny, 1, 9},   {"o", SuffixKind, AffixInner, 2, 9},
        {"a", SuffixKind, AffixInner, 2, 9},  {"e", SuffixKind, AffixInner, 2, 9}, {"o", SuffixKind, AffixOuter, 3, 9},
        {"a", SuffixKind, AffixOuter, 3, 9},  {"e", SuffixKind, AffixOuter, 3, 9}, {"i", SuffixKind, AffixOuter, 3, 9},
        {"as", SuffixKind, AffixOuter, 3, 9}, {"ant", SuffixKind, AffixInner, 4, 7}, {"at", SuffixKind, AffixInner, 4, 7},
        {"it", SuffixKind, AffixInner, 4, 7}, {"ig", SuffixKind, AffixInner, 4, 9},
        {"eg", SuffixKind, AffixInner, 4, egWeight},
        {"et", SuffixKind, AffixInner, 4, 7}, {"ar", SuffixKind, AffixInner, 4, 7},
        {"ec", SuffixKind, AffixInner, 4, 8}, {"ej", SuffixKind, AffixInner, 4, 8}, {"ist", SuffixKind, AffixInner, 4, 8}, {"on", SuffixKind, AffixInner, 4, 3},
        {"ing", SuffixKind, AffixInner, 4, 3}, {"an", SuffixKind, AffixInner, 4, 6},
        {"i", SuffixKind, AffixInner, 4, 2}, {"er", SuffixKind, AffixInner, 4, 4},
        {"bo", PrefixKind, AffixInner, 1, 3},
        {"mal", PrefixKind, AffixInner, 2, 9}, {"re", PrefixKind, AffixInner, 2, reWeight},
        {"eks", PrefixKind, AffixInner, 1, 3}, {"ek", PrefixKind, AffixInner, 2, 7},
        {"for", PrefixKind, AffixInner, 3, 6}, {"al", PrefixKind, AffixInner, 3, 4},
        {"sen", PrefixKind, AffixInner, 3, 5},
    };
    std::vector<AffixEntry> entries;
    for (const Row& row : rows) {
        AffixEntry entry;
        entry.Affix = row.Text;
        entry.Kind = row.Kind;
        entry.Mark = row.Mark;
        entry.Level = row.Level;
        entry.Weight = row.Weight;
        entries.push_back(entry);
    }
    return entries;
}

AffixTable TableOf(const std::vector<AffixEntry>& entries) {
    AffixTable table;
    for (const AffixEntry& entry : entries) table.Add(entry);
    return table;
}

std::string Listing(const AnalysisResult& result) {
    if (result.Root.Empty()) return "";
    return result.PrefixChain.Str() + "[" + result.Root.Str() + "]" + result.SuffixChain.Str();
}

class GrammarModeTest : public ::testing::Test {
protected:
    std::string Grammar(const std::string& word) {
        GrammarAnalyser analyser(lookup, grammar);
        return Listing(AnalyseWord(analyser, word));
    }
    std::string Rules(const std::string& word) {
        RulesSearch analyser(lookup, affixes);
        return Listing(AnalyseWord(analyser, word));
    }

    Roots roots{kRoots};
    RootLookup lookup{roots.Dictionary, "aeo", false};
    AffixTable affixes = TableOf(SuffixAndPrefixEntries(8, 7));
    WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
};

// Each word with its grammar-mode reading and, unchanged, the rules' first
// reading found (suffixes before prefixes, the first success wins).
TEST_F(GrammarModeTest, ChoosesTheBestGrammaticalReading) {
    struct Case {
        const char* Word;
        const char* Grammar;
        const char* Rules;
    };
    const Case cases[] = {
        // Longer roots: ek-star-i, not eks-tar-i.
        {"ekstari", "ek-[stand]-i", "eks-[tare]-i"},
        // Equal length; the more common affix (re before eg).
        {"relegi", "re-[read]-i", "[rail]-eg-i"},
        // A participle with a verb ending, the compound tense in one word, is
        // marked: it yields to an ordinary reading as short (for-kant-i, not
        // fork-ant-i) and stands where there is none.
        {"forkanti", "for-[sing]-i", "[fork]-ant-i"},
        {"forkantas", "for-[sing]-as", "[fork]-ant-as"},
        {"katatas", "[cat]-at-as", "[cat]-at-as"},
        {"legitas", "[read]-it-as", "[read]-it-as"},
        // Fewer morphemes: one root koleg, not kol-eg.
        {"kolegoj", "[colleague]-o-j", "[colleague]-o-j"},
        // ... also when the shorter reading is a compound: real~temp-e, not re-al-temp-e.
        {"realtempe", "[real~time]-e", "re-al-[time]-e"},
        // The common affix before one letter more in a root: mal-ver-a, not malv-er-a.
        {"malvera", "mal-[true]-a", "[mallow]-er-a"},
        // Equal in all else, the root that begins earlier: reg-ej-o, not re-gej-o.
        {"regejo", "[rule]-ej-o", "[rule]-ej-o"},
        // Grammatical words that take j and n themselves.
        {"kiujn", "[who]-j-n", "[who]-j-n"},
        {"min", "[I]-n", "[I]-n"},
        {"tien", "[there]-n", "[there]-n"},
        // ... and may begin a compound so: si-n-ten-o.
        {"sinteno", "[oneself-n~hold]-o", ""},
        // A personal pronoun joins after a linking vowel: mi-a-kat-o.
        {"miakato", "[I~cat]-o", "[I~cat]-o"},
        // A root usable alone stands bare after a prefix.
        {"malantaux", "mal-[before]", "mal-[before]"},
        // So does a root usable with affixes, when nothing else reads the
        // word: the first part of a word written with a hyphen (malkat-...).
        {"malkat", "mal-[cat]", "mal-[cat]"},
        {"rekat", "re-[cat]", "re-[cat]"},
        // A root in i that takes affixes only joins a second root bare as a
        // marked shape: patr-ig-ant-a, not patri~gant-a, but patri~sxip-o
        // where nothing else reads the word; a grammatical word in i joins
        // bare as ever (pli~sent-ig-i, not pli~sen-tig-i).
        {"patriganta", "[father]-ig-ant-a", "[father]-ig-ant-a"},
        {"patrisxipo", "[fatherland~ship]-o", "[fatherland~ship]-o"},
        {"plisentigi", "[more~feel]-ig-i", "[more~feel]-ig-i"},
        // Compounds, with and without the linking vowel, and their suffixes.
        {"vaporsxipo", "[steam~ship]-o", "[steam~ship]-o"},
        {"vaporosxipetojn", "[steam~ship]-et-o-j-n", "[steam~ship]-et-o-j-n"},
        // The first root of a compound with suffixes of its own, the last of
        // them one that makes a person, a thing, a verb...; a grammatical word
        // takes ig only.
        {"kantistokolego", "[sing-ist~colleague]-o", ""},
        {"katetarsxipo", "[cat-et-ar~ship]-o", ""},
        {"antauxigsxipo", "[before-ig~ship]-o", ""},
        // ... and the second with prefixes of its own, of the short list.
        {"memmalbona", "[self~mal-good]-a", ""},
        {"memsenkata", "[self~sen-cat]-a", ""},
        // Joined by an adjective's a, a compound is an adjective or an
        // adverb, or a suffix makes it a noun; an ordinal keeps its a before
        // such a suffix.
        {"bonatempe", "[good~time]-e", "[good~time]-e"},
        {"bonatempeco", "[good~time]-ec-o", "[good~time]-ec-o"},
        {"duaeco", "[two]-a-ec-o", ""},
        // A verb joins pov through the i of its infinitive.
        {"legipova", "[read~can]-a", ""},
        // A root of place with the direction as the first member.
        {"supreniri", "[top-en~go]-i", ""},
        // Regular endings, j and n.
        {"katejn", "", "[cat]-e-j-n"},
        {"katen", "[cat]-en", "[cat]-e-n"},
        {"katigita", "[cat]-ig-it-a", "[cat]-ig-it-a"},
        // A second participle after ig has made a new verb stem.
        {"katatigita", "[cat]-at-ig-it-a", "[cat]-at-ig-it-a"},
        // Two numerals stand together without an ending.
        {"dudek", "[two~ten]", "[two~ten]"},
        {"dudeka", "[two~ten]-a", "[two~ten]-a"},
        // ... and such a number, also of a numeral and kelk, may be the first
        // member of a compound: the one shape with three roots.
        {"dudekjara", "[two~ten~year]-a", ""},
        {"dekkelkhundoj", "[ten~some~dog]-o-j", ""},
        // bo only before a kinship root: bon~ord-a, not bo-nord-a.
        {"bonorda", "[good~order]-a", "bo-[north]-a"},
        {"bofrato", "bo-[brother]-o", "bo-[brother]-o"},
        // on, obl, op only after a numeral: du-on-o, and dek-on-o beside dek-o.
        {"duono", "[two]-on-o", "[half]-o"},
        // ... which the grammar reads in its parts also where a dictionary
        // holds the root duon.
        {"duonkato", "[two-on~cat]-o", "[half~cat]-o"},
        {"dekono", "[ten]-on-o", "[ten]-on-o"},
        // Right after a participle only a suffix that takes an adjective or
        // a person: kat-at-ec-o, but lern~ating-i, not lern-at-ing-i.
        {"katateco", "[cat]-at-ec-o", "[cat]-at-ec-o"},
        {"lernatingi", "[learn~reach]-i", "[learn]-at-ing-i"},
        // The i of a country's name takes a noun's or an adjective's ending.
        {"francio", "[French]-i-o", "[French]-i-o"},
        {"francia", "[French]-i-a", "[French]-i-a"},
        {"francianoj", "[French]-i-an-o-j", "[French]-i-an-o-j"},
        // A numeral as the second root of a compound takes on as well.
        {"dudekono", "[two~ten]-on-o", "[two~ten]-on-o"},
        // A noun-making suffix takes the ending of a noun or an adjective.
        {"katara", "[cat]-ar-a", "[cat]-ar-a"},
        {"katarigi", "[cat]-ar-ig-i", "[cat]-ar-ig-i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(Grammar(c.Word), c.Grammar);
        EXPECT_EQ(Rules(c.Word), c.Rules);
    }
}

// Words that the rules' search accepts and no grammar does.
TEST_F(GrammarModeTest, RejectsNonWords) {
    struct Case {
        const char* Word;
        const char* Rules;
    };
    const Case cases[] = {
        {"katn", "[cat]-n"},             // n without a vowel before it
        {"kataoj", "[cat]-a-o-j"},       // two endings
        {"katatita", "[cat]-at-it-a"},   // two participles
        {"katatetita", "[cat]-at-et-it-a"},  // ... also with a suffix between that makes no verb
        {"mij", "[I]-j"},                // mi takes n, not j
        {"tiej", "[there]-j"},           // nor does tie
        {"olkato", "[than~cat]-o"},      // a root that stands alone only is no compound member
        {"vaporsxip", ""},               // a compound needs its ending
        {"hundkatsxipo", ""},            // three roots
        {"katdekjaro", ""},              // ... the first two no numerals
        {"dukatjaro", ""},
        {"dudektrijaro", ""},            // four roots
        {"hundet", ""},                  // a derivational suffix does not end the word
        {"bokato", "bo-[cat]-o"},        // bo before a root that names no relative
        {"katono", "[cat]-on-o"},        // on after a root that is no numeral
        {"katitingo", "[cat]-it-ing-o"},  // ing right after a participle
        {"katatecas", "[cat]-at-ec-as"},  // a participle made a noun takes no verb ending
        {"francii", "[French]-i-i"},     // a country's name as a verb
        {"francieto", "[French]-i-et-o"},  // ... or with a further suffix
        {"franciero", "[French]-i-er-o"},  // ... but one of the person who lives there
        {"katari", "[cat]-ar-i"},         // a noun-making suffix takes no verb ending
        {"malmi", "mal-[I]"},             // a grammatical word takes no prefix bare...
        {"formi", "for-[I]"},
        {"katatsxipo", ""},              // a passive participle ends no compound member
        {"antauxetsxipo", ""},           // a grammatical word as a member takes ig only
        {"kateksbona", ""},              // eks is no prefix of a second member
        {"katenirio", ""},               // the direction only after a root of place
        {"legikato", ""},                // the infinitive joins pov and vol only
        {"bonatempo", "[good~time]-o"},  // an adjective's a makes no noun compound
        {"mikato", "[I~cat]-o"},         // a personal pronoun is no bare compound member
        {"katmio", "[cat~I]-o"},         // ... and no second member at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(Grammar(c.Word), "");
        EXPECT_EQ(Rules(c.Word), c.Rules);
    }
}

// The weights decide between readings that tie on everything else.
TEST_F(GrammarModeTest, AffixWeightsBreakTies) {
    const AffixTable egFirst = TableOf(SuffixAndPrefixEntries(5, 8));
    const WordGrammar egGrammar = BuildWordGrammar(egFirst, "aeo");
    GrammarAnalyser analyser(lookup, egGrammar, nullptr);
    EXPECT_EQ(Listing(AnalyseWord(analyser, "relegi")), "[rail]-eg-i");
    EXPECT_EQ(Grammar("relegi"), "re-[read]-i");
}

// on, obl and op follow a numeral only, and there they are what one expects:
// they cost as a common suffix whatever their weight, so that a rare
// numeral suffix does not yield to a prefix before another root.
TEST(GrammarModeChoice, NumeralSuffixesAfterANumeral) {
    const Roots roots({{"dek", "ten", Both}, {"kon", "know", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = TableOf({AffixEntry{"o", {}, AffixOuter, SuffixKind, 3, 9},
                                        AffixEntry{"on", {}, AffixInner, SuffixKind, 4, 3},
                                        AffixEntry{"de", {}, AffixInner, PrefixKind, 3, 4}});
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
    GrammarAnalyser analyser(lookup, grammar);
    EXPECT_EQ(Listing(AnalyseWord(analyser, "dekono")), "[ten]-on-o");
    // A root made of a numeral and on is read in its parts where the grammar
    // has on, and taken as it is where the grammar has not.
    const Roots withHalf({{"dek", "ten", Both}, {"dekon", "tithe", RootWithAffixes}});
    const RootLookup halfLookup(withHalf.Dictionary, "aeo", false);
    GrammarAnalyser parts(halfLookup, grammar);
    EXPECT_EQ(Listing(AnalyseWord(parts, "dekono")), "[ten]-on-o");
    const AffixTable withoutOn = TableOf({AffixEntry{"o", {}, AffixOuter, SuffixKind, 3, 9}});
    const WordGrammar noFractions = BuildWordGrammar(withoutOn, "aeo");
    GrammarAnalyser whole(halfLookup, noFractions);
    EXPECT_EQ(Listing(AnalyseWord(whole, "dekono")), "[tithe]-o");
}

// With compounds switched off (/c) only readings with one root remain.
TEST_F(GrammarModeTest, NoCompoundsLeavesOneRoot) {
    const RootLookup single(roots.Dictionary, "aeo", true);
    GrammarAnalyser analyser(single, grammar, nullptr);
    EXPECT_EQ(Listing(AnalyseWord(analyser, "vaporsxipo")), "");
    EXPECT_EQ(Listing(AnalyseWord(analyser, "dudek")), "");
    EXPECT_EQ(Listing(AnalyseWord(analyser, "relegi")), "re-[read]-i");
    EXPECT_EQ(Grammar("vaporsxipo"), "[steam~ship]-o");
}

// A compound keeps its join when a root has no translation.
TEST(GrammarModeListing, CompoundJoinDoesNotDependOnTheTranslation) {
    const Roots roots({{"kat", "", RootWithAffixes}, {"sxip", "ship", RootWithAffixes}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = TableOf(SuffixAndPrefixEntries(8, 7));
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
    GrammarAnalyser analyser(lookup, grammar);
    EXPECT_EQ(Listing(AnalyseWord(analyser, "katsxipo")), "[~ship]-o");
    EXPECT_EQ(Listing(AnalyseWord(analyser, "sxipkato")), "[ship~]-o");
}

TEST_F(GrammarModeTest, ReadingGivesTheMorphemes) {
    GrammarAnalyser analyser(lookup, grammar);
    const GrammarReading reading = analyser.Read("vaporosxipetojn");
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < static_cast<std::size_t>(reading.PartCount); ++i)
        parts.push_back(std::string("vaporosxipetojn").substr(reading.Parts[i].Begin, reading.Parts[i].Length));
    EXPECT_EQ(parts, (std::vector<std::string>{"vapor", "o", "sxip", "et", "o", "j", "n"}));
    EXPECT_EQ(reading.Parts[1].Kind, MorphemeKind::Link);
    EXPECT_EQ(analyser.Read("katn").PartCount, 0);
    EXPECT_EQ(analyser.Read("").PartCount, 0);
}

TEST_F(GrammarModeTest, TraceShowsTheReadingsConsideredAndTheChoice) {
    ScratchDir scratch;
    TextFile trace;
    ASSERT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
    FileTraceSink sink(trace);
    GrammarAnalyser analyser(lookup, grammar, &sink);
    EXPECT_EQ(Listing(AnalyseWord(analyser, "relegi")), "re-[read]-i");
    EXPECT_EQ(Listing(AnalyseWord(analyser, "katn")), "");
    trace.Close();
    EXPECT_EQ(scratch.Read("debug.log"),
              "relegi\r\n"
              " ? re-[read]-i re'leg'i {3 0 3 3 2}\r\n"
              " ? [rail]-eg-i rel'eg'i {3 0 4 3 0}\r\n"
              " = re-[read]-i re'leg'i {3 0 3 3 2}\r\n"
              "katn\r\n"
              " = (none)\r\n");
}

// The word of the rules' bound test, "re" x 100, "et" x 27, "o" (255 bytes):
// each text of the word is looked up at most once, so at most 16 lookups per
// position, however many readings the prefixes allow.
TEST(GrammarModeBound, PathologicalWordLooksUpEachTextOnce) {
    const std::string word = PathologicalWord();
    ASSERT_EQ(word.size(), 255u);
    const Roots roots({{"r", "R", Both}});
    const RootLookup lookup(roots.Dictionary, "aeo", false);
    const AffixTable affixes = PathologicalAffixes();
    const WordGrammar grammar = BuildWordGrammar(affixes, "aeo");
    GrammarAnalyser analyser(lookup, grammar);
    EXPECT_EQ(AnalyseWord(analyser, word).Root.Str(), "");
    EXPECT_LE(lookup.Lookups(), RootText::Capacity * word.size());
    EXPECT_GT(lookup.Lookups(), 100u);  // roots were looked up after every prefix
}

// Every reading that the shape table allows, by plain enumeration, for small
// random tables and words: the search's choice is one of them and none is
// cheaper. (Ties may be broken either way; only the cost is compared.)
struct Enumeration {
    const std::map<std::string, std::uint8_t>& Usages;  // root text: its usage bits
    const WordGrammar& Grammar;
    std::string Word;
    std::optional<ReadingCost> Best;
    std::set<std::string> Readings;  // morphemes joined by "'"

    bool RootFits(RootNeed need, const std::string& root) const {
        const auto found = Usages.find(root);
        if (found == Usages.end()) return false;
        return RootMeetsNeed(need, root, (found->second & RootAlone) != 0, (found->second & RootWithAffixes) != 0) &&
               !Grammar.BuildsRoot(root);
    }

    void Walk(std::size_t at, WordPoint point, ReadingCost cost, int roots, const std::string& joined) {
        if (at == Word.size()) {
            if (!IsAccepting(point) || at == 0) return;
            cost.Compound = roots > 1 ? 1 : 0;
            Readings.insert(joined);
            if (!Best || cost < *Best) Best = cost;
            return;
        }
        for (const ShapeStep& step : ShapeTable()) {
            if (step.From != point) continue;
            auto next = [&](std::size_t length, std::int32_t affixCost, int root, int marked = 0) {
                ReadingCost more = cost;
                more.Morphemes = static_cast<std::int16_t>(more.Morphemes + 1 + step.ExtraMorphemes + marked);
                more.AffixCost += affixCost;
                if (root != 0) more.RootLetters = static_cast<std::int16_t>(more.RootLetters - static_cast<int>(length));
                if (IsPrefixKind(step.Kind))
                    more.PrefixLetters = static_cast<std::int16_t>(more.PrefixLetters + static_cast<int>(length));
                Walk(at + length, step.To, more, roots + root, joined + (joined.empty() ? "" : "'") + Word.substr(at, length));
            };
            if (step.Kind == MorphemeKind::Root) {
                // A bare join after a first root in i that takes affixes
                // only counts one morpheme more.
                const std::string first = joined.substr(joined.rfind('\'') + 1);
                const auto firstUsage = Usages.find(first);
                const int marked = point == WordPoint::Stem && first.back() == 'i' && firstUsage != Usages.end() &&
                                   (firstUsage->second & RootAlone) == 0;
                for (std::size_t length = 1; at + length <= Word.size() && length <= 16; ++length)
                    if ((roots < 2 || point == WordPoint::NumeralPair) && RootFits(step.Need, Word.substr(at, length)))
                        next(length, 0, 1, marked);
            } else if (step.Kind == MorphemeKind::Link || step.Kind == MorphemeKind::AdjectiveLink) {
                // a links as an adjective's ending, any other linking vowel as a plain one.
                const bool adjective = Word[at] == 'a';
                if (Grammar.LinkingVowels.View().find(Word[at]) != std::string_view::npos &&
                    adjective == (step.Kind == MorphemeKind::AdjectiveLink))
                    next(1, 0, 0);
            } else {
                for (const GrammarAffix& affix : Grammar.Affixes)
                    if (affix.Kind == step.Kind && std::string_view(Word).substr(at).starts_with(affix.Text.View()))
                        next(affix.Text.Size(), affix.Cost, 0);
            }
        }
    }
};

TEST(GrammarModeSearch, FindsACheapestReadingOfAllThatTheTableAllows) {
    std::mt19937 random(20021);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string letters = "abeijnot";
    auto text = [&](std::size_t shortest, std::size_t longest) {
        std::string t;
        for (std::size_t n = shortest + pick(longest - shortest + 1); n > 0; --n) t += letters[pick(letters.size())];
        return t;
    };
    const char* suffixes[] = {"o", "a", "e", "i", "j", "n", "as", "at", "it", "ig", "et", "ab", "ar", "ec"};
    const char* prefixes[] = {"re", "be", "ab", "e"};
    int withReading = 0, total = 0;
    for (int table = 0; table < 60; ++table) {
        std::map<std::string, std::uint8_t> usages;
        for (std::size_t n = 3 + pick(8); n > 0; --n) usages[text(1, 3)] |= static_cast<std::uint8_t>(1 + pick(3));
        std::vector<RootRow> rows;
        for (const auto& [root, usage] : usages) rows.push_back({root, root, usage});
        const Roots roots(rows);
        const RootLookup lookup(roots.Dictionary, "o", false);
        AffixTable affixes;
        for (const char* suffix : suffixes)
            if (pick(4) != 0)
                affixes.Add(AffixEntry{suffix, {}, static_cast<std::uint8_t>(pick(3)), SuffixKind, 0,
                                       static_cast<std::int16_t>(pick(4))});
        for (const char* prefix : prefixes)
            if (pick(2) != 0)
                affixes.Add(AffixEntry{prefix, {}, 0, PrefixKind, 0, static_cast<std::int16_t>(pick(4))});
        const WordGrammar grammar = BuildWordGrammar(affixes, "o");
        GrammarAnalyser analyser(lookup, grammar);
        std::vector<std::string> rootTexts;
        for (const auto& entry : usages) rootTexts.push_back(entry.first);
        for (int w = 0; w < 60; ++w) {
            // Half the words are built from the tables' pieces, half are letters.
            std::string word = text(1, 9);
            if (w % 2 == 0) {
                word = pick(3) == 0 ? prefixes[pick(4)] : "";
                word += rootTexts[pick(rootTexts.size())];
                if (pick(3) == 0) word += rootTexts[pick(rootTexts.size())];
                for (std::size_t n = pick(4); n > 0; --n) word += suffixes[pick(14)];
            }
            Enumeration all{usages, grammar, word, std::nullopt, {}};
            all.Walk(0, WordPoint::Start, {}, 0, "");
            const GrammarReading reading = analyser.Read(word);
            std::string joined;
            for (std::size_t i = 0; i < static_cast<std::size_t>(reading.PartCount); ++i)
                joined += (i > 0 ? "'" : "") + word.substr(reading.Parts[i].Begin, reading.Parts[i].Length);
            SCOPED_TRACE(word + " -> " + joined);
            ++total;
            ASSERT_EQ(reading.PartCount > 0, all.Best.has_value());
            if (!all.Best) continue;
            ++withReading;
            EXPECT_EQ(all.Readings.count(joined), 1u);
            EXPECT_TRUE(reading.Cost == *all.Best);
        }
    }
    // The generated cases must exercise both outcomes.
    EXPECT_GT(withReading, total / 10);
    EXPECT_LT(withReading, total * 9 / 10);
}

TEST(WordGrammar, SortsAffixesIntoKinds) {
    const AffixTable table = MakeAffixes({{"o", SuffixKind, AffixInner, 2},
                                          {"o", SuffixKind, AffixOuter, 3},
                                          {"i", SuffixKind, AffixOuter, 3},
                                          {"i", SuffixKind, AffixInner, 4},
                                          {"ant", SuffixKind, AffixInner, 4},
                                          {"ist", SuffixKind, AffixInner, 4},
                                          {"ajn", SuffixKind, AffixAny, 4},
                                          {"", SuffixKind, AffixAny, 4},
                                          {"mal", PrefixKind, AffixAny, 2}});
    const WordGrammar grammar = BuildWordGrammar(table, "o");
    std::vector<std::pair<std::string, MorphemeKind>> kinds;
    for (const GrammarAffix& affix : grammar.Affixes) kinds.emplace_back(affix.Text.Str(), affix.Kind);
    using K = MorphemeKind;
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, MorphemeKind>>{{"o", K::NominalEnding},
                                                                        {"i", K::VerbEnding},
                                                                        {"i", K::InfinitiveLink},
                                                                        {"i", K::CountrySuffix},
                                                                        {"ant", K::Participle},
                                                                        {"ant", K::MemberSuffix},
                                                                        {"ist", K::MemberSuffix},
                                                                        {"ist", K::NounSuffix},
                                                                        {"ist", K::AdjectivalSuffix},
                                                                        {"ist", K::PeopleSuffix},
                                                                        {"ajn", K::Suffix},
                                                                        {"ajn", K::FinalSuffix},
                                                                        {"mal", K::Prefix},
                                                                        {"mal", K::MemberPrefix}}));
}

// The direction ending en is made of e and n: it costs what the two cost, so
// that it is chosen where they were, and is described as n is.
TEST_F(GrammarModeTest, DirectionEndingCostsWhatEAndNCost) {
    std::vector<AffixEntry> entries = SuffixAndPrefixEntries(8, 7);
    for (AffixEntry& entry : entries)
        if (entry.Affix == "n") entry.Description = "accusative, direction";
    const AffixTable table = TableOf(entries);
    const WordGrammar described = BuildWordGrammar(table, "aeo");
    std::map<std::pair<std::string, MorphemeKind>, const GrammarAffix*> byKind;
    for (const GrammarAffix& affix : described.Affixes) byKind[{affix.Text.Str(), affix.Kind}] = &affix;
    const GrammarAffix* direction = byKind[{"en", MorphemeKind::DirectionEnding}];
    const GrammarAffix* e = byKind[{"e", MorphemeKind::AdverbEnding}];
    const GrammarAffix* n = byKind[{"n", MorphemeKind::Accusative}];
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(direction->Cost, e->Cost + n->Cost);
    EXPECT_EQ(described.DescriptionOf("en", MorphemeKind::DirectionEnding, true), "accusative, direction");
    EXPECT_EQ(described.DescriptionOf("en", MorphemeKind::DirectionEnding, false), "accusative, direction");
}

// Every point can be reached from Start, and from every point a reading can
// still end the word: the table has no dead rows.
TEST(WordGrammar, EveryPointOfTheTableIsReachableAndLeadsToAnEnd) {
    auto index = [](WordPoint point) { return static_cast<std::size_t>(point); };
    std::array<bool, WordPointCount> reached{}, ends{};
    reached[index(WordPoint::Start)] = true;
    for (std::size_t point = 0; point < ends.size(); ++point) ends[point] = IsAccepting(static_cast<WordPoint>(point));
    for (bool grew = true; grew;) {
        grew = false;
        for (const ShapeStep& step : ShapeTable()) {
            if (reached[index(step.From)] && !reached[index(step.To)]) reached[index(step.To)] = grew = true;
            if (ends[index(step.To)] && !ends[index(step.From)]) ends[index(step.From)] = grew = true;
        }
    }
    for (std::size_t point = 0; point < ends.size(); ++point) {
        EXPECT_TRUE(reached[point]) << point;
        EXPECT_TRUE(ends[point]) << point;
    }
}

}  // namespace
