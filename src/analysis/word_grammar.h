// SPDX-License-Identifier: GPL-3.0-or-later
// The word grammar of the grammar mode: the shapes an Esperanto word may
// take, written as one table of steps. A reading of a word walks from the
// point Start through the table, one morpheme per step, and must end the word
// at an accepting point:
//
//   prefixes, then one root or a compound of two (a linking vowel between
//   them allowed), then derivational suffixes with at most one participle
//   (another only after ig or igx has made a new verb stem: kon-at-igx-int-a),
//   then at most one ending (o a e i as is os us u, or the elision '), j only
//   after o or a, n only after o, a or j, the direction ending en where e
//   may stand (hejm-en); or a root standing alone, or
//   two numerals joined (dudek), which may also be the first member of a
//   compound (du-dek~jar-a), the one reading of three roots.
//
// Roots are checked by what the step needs of them (their usage bits, and for
// the few grammatical words that take j and n directly, a small table). The
// suffixes and prefixes of the affix files are sorted into morpheme kinds by
// their text once, at start-up, together with their weights.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dict/affix_table.h"
#include "util/short_string.h"

namespace morvelin::analysis {

enum class MorphemeKind : std::uint8_t {
    Prefix,
    InLawPrefix,    // bo: only before a kinship root (bo-frat-o, bo-ge-patr-oj)
    Root,
    Link,           // the linking vowel between the two roots of a compound
    Suffix,         // a derivational suffix that stands before further suffixes or an ending
    VerbSuffix,     // ig igx: a derivational suffix that makes a new verb stem
    NounSuffix,     // a suffix that makes a noun of a person, place, group or part (ist, ej, ar, er...)
    CountrySuffix,  // i of a country's name: Franc-i-o, takes only o, a, e or the elision
    NumeralSuffix,  // on obl op: only after a numeral or a word of quantity (du-on-o, mult-obl-a)
    AdjectivalSuffix,  // a suffix that may follow a participle directly (konat-ec-o, amat-in-o)
    FinalSuffix,    // a derivational suffix that its file lets end the word
    Participle,     // ant int ont at it ot
    MemberSuffix,   // a suffix that a compound's first root may carry: ad il ist... (ag-ad~plan)
    MemberPrefix,   // a prefix that a compound's second root may carry: mal kun... (sxton~mal-san-o)
    NominalEnding,  // o a
    AdverbEnding,   // e
    VerbEnding,     // i as is os us u
    Elision,        // '
    Plural,         // j
    Accusative,     // n
    DirectionEnding,  // en: the adverb's e and the n of direction as one morpheme (hejm-en, supr-en~ir-i)
    InfinitiveLink,   // i of the infinitive joining a verb to pov or vol (leg-i~pov-a "able to read")
    PeopleSuffix,     // an ism ist ul: what may follow the i of a country (Kanad-i-an-o, franc-i-ist-o)
    AdjectiveLink,    // the linking vowel a, an adjective's ending: blu-a~okul-a
    AdjectiveEnding,  // a, the ending of an adjective alone (o and a are both NominalEnding)
};

// The points between morphemes that a reading passes.
enum class WordPoint : std::uint8_t {
    Start,
    Prefixed,       // after one or more prefixes
    Stem,           // after the first root, which takes affixes
    Linked,         // after the linking vowel of a compound
    Compound,       // after the second root of a compound
    Derived,        // after a derivational suffix, no participle yet
    Participle,     // right after the participle suffix
    AfterParticiple,  // after derivational suffixes that follow the participle
    Nominal,        // after o or a
    Adverbial,      // after e
    Closed,         // after an ending that nothing may follow
    Plural,         // after j
    Accusative,     // after n
    WholeRoot,      // the word is a root standing alone (after its prefixes, if any)
    TakesPluralAndAccusative,  // a grammatical word such as kiu, which takes j and n
    TakesAccusative,           // a grammatical word such as mi or tie, which takes n
    Numeral,                   // a numeral that a second one may join: du-dek, tri-cent
    InLaw,                     // after bo (and any prefixes after it): a kinship root must follow
    QuantityStem,              // after a numeral or a word of quantity that takes affixes: du-, mult-
    Country,                   // after the i of a country's name: Franc-i-
    Noun,                      // after a suffix that makes a noun: lern-ej-, sxip-ar-
    SecondPrefixed,            // after a prefix of a compound's second root: mem~mal-
    AccusativeWord,            // after the n of a word such as mi or tie: mi-n, si-n-
    MemberStem,                // after a compound's first root that may carry suffixes: komput-
    MemberInner,               // after such a root's suffix that may not end the member: vent-um-
    Member,                    // after the member's last suffix, before the second root: komput-il-
    GrammaticalMember,         // after a grammatical word as a first member: en- of en-ig~dosier-o
    DirectionStem,             // after a root of place that takes the direction: supr-
    BareStem,                  // the word is prefixes and a root without an ending: el-sxut (of el-sxut-ligil-o)
    PronounStem,               // after a personal pronoun that takes affixes: mi- of mi-a, li- of li-a-part-e
    NumeralPair,               // after two numerals joined, a compound's first member: du-dek- of du-dek~jar-a
    InfinitiveLinked,          // after a verb and the i of its infinitive, before pov or vol: leg-i- of leg-i~pov-a
    AdjectiveLinked,           // after a first root and the linking vowel a: blu-a- of blu-a~okul-a
    AdjectiveCompound,         // after the second root that follows the linking a: blu-a~okul-
    Ordinal,                   // after a numeral and the a of its ordinal, before a suffix: du-a- of du-a-ec-o
    // A new point goes above this line: the count below is taken from the last one.
};
// The points there are, which size the tables kept per point. The shape
// table is checked against it at compile time (word_grammar.cpp).
inline constexpr int WordPointCount = static_cast<int>(WordPoint::Ordinal) + 1;

// What a root step needs of the root.
enum class RootNeed : std::uint8_t {
    None,                    // not a root step
    WithAffixes,             // usable with affixes
    Alone,                   // usable alone
    PrefixedWord,            // usable alone and listed as taking a prefix bare (mal-antaux, post-morgaux)
    Ordinary,                // usable with affixes and not alone: no grammatical word (komput, not de)
    Grammatical,             // usable with affixes and alone: a grammatical word (en, de, antaux)
    Direction,               // usable with affixes and listed as a place a direction is taken to (supr)
    NoPronoun,               // usable with affixes and no personal pronoun (mi, li...: no bare compound member)
    Pronoun,                 // usable with affixes and a personal pronoun: mi-a, li-a-part-e
    PluralAndAccusative,     // usable alone and listed as taking j and n directly
    Accusative,              // usable alone and listed as taking n directly
    Numeral,                 // usable alone and listed as a numeral
    Kinship,                 // usable with affixes and listed as a kinship root (after bo)
    Quantity,                // usable with affixes and listed as a numeral or a word of quantity
    Indefinite,              // usable with affixes and an indefinite number that joins a numeral (kelk: dek-kelk)
    AbilityOrWill,           // usable with affixes and pov or vol, which an infinitive joins (leg-i~pov-a)
};

struct ShapeStep {
    WordPoint From;
    MorphemeKind Kind;
    RootNeed Need;
    WordPoint To;
    // A marked shape, taken only where no ordinary reading is as short: the
    // step counts as this many morphemes more in the choice.
    std::int8_t ExtraMorphemes = 0;
};

// Every step the grammar allows; a reader checks this table against a grammar.
std::span<const ShapeStep> ShapeTable();

// Whether the root builds names of countries and towns as a compound's
// second member (Rus~land-o, Akademi~urb-o): such a compound is read as a
// name, where other compounds of a capitalised word inside a sentence are
// not.
bool BuildsNames(std::string_view root);

// Whether the morpheme is a prefix of any kind (bo, a compound member's).
bool IsPrefixKind(MorphemeKind kind);

// Whether a reading may end the word at the point.
bool IsAccepting(WordPoint point);

// Whether the grammatical word (a root usable alone) takes j and n directly
// (kiu-j-n), or n only (mi-n, tie-n); the small table of such words.
bool TakesPluralDirectly(std::string_view root);
bool TakesAccusativeDirectly(std::string_view root);
// Whether the root is a numeral that joins another without an ending (dudek).
bool IsNumeral(std::string_view root);
// Whether the grammatical word stands bare after a prefix (mal-antaux,
// mal-pli, post-morgaux); the small table of such words.
bool TakesPrefixBare(std::string_view root);
// Whether the root names a relative that bo- makes an in-law of (frat, patr).
bool IsKinship(std::string_view root);
// Whether the root is a numeral or a word of quantity that takes on, obl
// and op (du-on-o, kvar-op-e, mult-obl-a).
bool IsQuantity(std::string_view root);
// Whether the root is an indefinite number that joins a numeral as a
// numeral does (kelk: dek-kelk~metr-a "of some ten metres").
bool IsIndefiniteNumeral(std::string_view root);
// Whether the root is a personal pronoun (mi vi li sxi gxi ni ili ci si; not
// oni, which joins bare: oni-dir-o).
bool IsPersonalPronoun(std::string_view root);
// Whether a root step takes the root as one usable with affixes (else as one
// standing alone): what its translation is looked up with.
bool TakesAffixes(RootNeed need);
// Whether a root with these usages meets the need of a root step.
bool RootMeetsNeed(RootNeed need, std::string_view root, bool alone, bool withAffixes);

// One affix as the grammar sees it: its text, its kind and its cost in the
// choice among readings, 10 less its weight (0 to 9, a higher weight counts
// as 9): a common affix costs little, one without a weight 10.
struct GrammarAffix {
    util::RootText Text;
    MorphemeKind Kind;
    std::int16_t Cost;
    // The descriptions of its first line that lets it stand inside the word
    // and of its first line that lets it end the word (the two lines of o
    // say "before j or n" and not), as the affix table holds them.
    std::string_view InnerDescription;
    std::string_view FinalDescription;

    // Its description as the line that lets it stand there (at the end of
    // the word or inside) has it; the other one when there is none.
    std::string_view Description(bool wordFinal) const {
        const std::string_view preferred = wordFinal ? FinalDescription : InnerDescription;
        return preferred.empty() ? (wordFinal ? InnerDescription : FinalDescription) : preferred;
    }
};

// The cost of an affix of the weight.
std::int16_t AffixCostOfWeight(std::int16_t weight);

// What the grammar mode works with, built once at start-up: the affixes of
// the table, each text once per kind it can have (the cost is the lowest
// of its lines), the suffixes before the prefixes; the linking vowels; and
// the rows of the shape table grouped by the point they leave from. The
// affix table must outlive it (the descriptions are its).
struct WordGrammar {
    std::vector<GrammarAffix> Affixes;
    util::Text LinkingVowels;
    std::array<std::vector<ShapeStep>, WordPointCount> StepsFrom;
    std::array<bool, WordPointCount> TakesRoot{};  // some row from the point takes a root

    // Whether the root is one the grammar builds itself from a numeral or a
    // word of quantity and a numeral suffix it has (duon as du-on): such a
    // root of a dictionary is not taken, the parts are read.
    bool BuildsRoot(std::string_view root) const;

    // The description of the affix of that text and kind, without its
    // weight, as the line that lets it stand there (at the end of the word
    // or inside) has it; another of its lines when none does; empty when the
    // grammar has no such affix.
    std::string_view DescriptionOf(std::string_view text, MorphemeKind kind, bool wordFinal) const;
};

// Sorts the affixes of the table into morpheme kinds: the endings, j, n and
// the participles by their text (i is the verb ending, and also the country
// suffix of Franc-i-o when its line lets it stand inside); every other suffix is derivational, standing inside
// the word when its position mark allows that and ending it when its mark
// allows that; every prefix is a prefix. Empty affixes are left out. When
// the table has the adverb ending e and n, the direction ending en is added
// after the suffixes: it costs what e and n cost, and is glossed as n.
WordGrammar BuildWordGrammar(const dict::AffixTable& affixes, std::string_view linkingVowels);

}  // namespace morvelin::analysis
