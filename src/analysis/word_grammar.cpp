// SPDX-License-Identifier: GPL-3.0-or-later
// The table of word shapes, the grammatical words that take j and n
// directly, and the sorting of the affix files into morpheme kinds.
#include "analysis/word_grammar.h"

#include <algorithm>
#include <array>

#include "analysis/reading.h"

namespace morvelin::analysis {

namespace {

using K = MorphemeKind;
using P = WordPoint;
using N = RootNeed;

// The extra morphemes of a shape taken only when there is no other reading.
constexpr std::int8_t kLastResort = 100;

// Read a row as: from this point, a morpheme of this kind (a root that meets
// the need) leads to that point.
constexpr std::array kShapeTable = {
    // Prefixes stand in front of everything.
    ShapeStep{P::Start, K::Prefix, N::None, P::Prefixed},
    ShapeStep{P::Prefixed, K::Prefix, N::None, P::Prefixed},
    // bo makes in-laws: a kinship root follows it, other prefixes may stand
    // between (bo-ge-patr-oj).
    ShapeStep{P::Start, K::InLawPrefix, N::None, P::InLaw},
    ShapeStep{P::Prefixed, K::InLawPrefix, N::None, P::InLaw},
    ShapeStep{P::InLaw, K::Prefix, N::None, P::InLaw},
    ShapeStep{P::InLaw, K::Root, N::Kinship, P::Stem},
    // The word is a root standing alone: kaj, hodiaux. A grammatical word
    // takes a prefix only when the small table says so (mal-antaux,
    // post-morgaux); apud-a-j-n is read, not apud-ajn.
    ShapeStep{P::Start, K::Root, N::Alone, P::WholeRoot},
    ShapeStep{P::Prefixed, K::Root, N::PrefixedWord, P::WholeRoot},
    // Prefixes and a root without an ending, as the first part of a word
    // written with a hyphen (el-sxut of elsxut-ligilo, dis-ig): the last
    // resort, taken only when the word has no other reading.
    ShapeStep{P::Prefixed, K::Root, N::Ordinary, P::BareStem, kLastResort},
    // A grammatical word that takes j and n itself: kiu-j-n, mi-n, tie-n.
    ShapeStep{P::Start, K::Root, N::PluralAndAccusative, P::TakesPluralAndAccusative},
    ShapeStep{P::Start, K::Root, N::Accusative, P::TakesAccusative},
    // Two numerals joined stand without an ending: dudek, tricent.
    ShapeStep{P::Start, K::Root, N::Numeral, P::Numeral},
    ShapeStep{P::Numeral, K::Root, N::Numeral, P::WholeRoot},
    // Two numerals joined, or a numeral and kelk, are one number: the first
    // member of a compound (du-dek~jar-a, kvin-cent~pagx-a,
    // dek-kelk~metr-a), the only place where a word has three roots.
    ShapeStep{P::Numeral, K::Root, N::Numeral, P::NumeralPair},
    ShapeStep{P::Numeral, K::Root, N::Indefinite, P::NumeralPair},
    ShapeStep{P::NumeralPair, K::Root, N::NoPronoun, P::Compound},
    ShapeStep{P::TakesPluralAndAccusative, K::Plural, N::None, P::Plural},
    ShapeStep{P::TakesPluralAndAccusative, K::Accusative, N::None, P::Accusative},
    ShapeStep{P::TakesAccusative, K::Accusative, N::None, P::AccusativeWord},
    // Such a word with its n may begin a compound: si-n-don-o, tie-n-vetur-o.
    ShapeStep{P::AccusativeWord, K::Root, N::NoPronoun, P::Compound},
    // One root that takes affixes, or two joined, the second after an
    // optional linking vowel. A root that stands alone only never joins.
    // A personal pronoun is no bare first member (not si~nod-a, li~mon-it-o):
    // it joins a second root after a linking vowel (li-a-part-e,
    // si-a-vic-e) or with its n (si-n-ten-o); it is never a second member
    // (not kat~mi-o).
    ShapeStep{P::Start, K::Root, N::NoPronoun, P::Stem},
    ShapeStep{P::Start, K::Root, N::Pronoun, P::PronounStem},
    ShapeStep{P::PronounStem, K::Link, N::None, P::Linked},
    ShapeStep{P::PronounStem, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::PronounStem, K::Suffix, N::None, P::Derived},
    ShapeStep{P::PronounStem, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::PronounStem, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::Prefixed, K::Root, N::WithAffixes, P::Stem},
    ShapeStep{P::Stem, K::Link, N::None, P::Linked},
    ShapeStep{P::Stem, K::Root, N::NoPronoun, P::Compound},
    ShapeStep{P::Linked, K::Root, N::NoPronoun, P::Compound},
    // Joined by an adjective's a, the compound is an adjective or an adverb
    // (blu-a~okul-a, nigr-a~har-e), which a suffix may make a noun or a
    // verb (long-a~har-ul-o); it takes no o or verb ending of its own
    // (not bon-a~temp-o). A pronoun's a joins as any linking vowel
    // (mi-a~kat-o).
    ShapeStep{P::Stem, K::AdjectiveLink, N::None, P::AdjectiveLinked},
    ShapeStep{P::PronounStem, K::AdjectiveLink, N::None, P::Linked},
    ShapeStep{P::Member, K::AdjectiveLink, N::None, P::Linked},
    ShapeStep{P::AdjectiveLinked, K::Root, N::NoPronoun, P::AdjectiveCompound},
    ShapeStep{P::AdjectiveCompound, K::Suffix, N::None, P::Derived},
    ShapeStep{P::AdjectiveCompound, K::Participle, N::None, P::Participle},
    ShapeStep{P::AdjectiveCompound, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::AdjectiveCompound, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::AdjectiveCompound, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::AdjectiveCompound, K::AdjectiveEnding, N::None, P::Nominal},
    ShapeStep{P::AdjectiveCompound, K::AdverbEnding, N::None, P::Adverbial},
    // A verb joins pov and vol through the i of its infinitive: leg-i~pov-a
    // "able to read", kant-i~vol-a "wishing to sing".
    ShapeStep{P::Stem, K::InfinitiveLink, N::None, P::InfinitiveLinked},
    ShapeStep{P::InfinitiveLinked, K::Root, N::AbilityOrWill, P::Compound},
    // The second root of a compound may carry prefixes of its own, those of
    // the small list that join a verb inside a compound, and sen that makes
    // an adjective of a noun there: mem-kontraux-dir-a, sxton-mal-san-o,
    // protest-kun-ven-o, tro-sen-zorg-a; not dat~en-baz-o.
    ShapeStep{P::Stem, K::MemberPrefix, N::None, P::SecondPrefixed},
    ShapeStep{P::Linked, K::MemberPrefix, N::None, P::SecondPrefixed},
    ShapeStep{P::SecondPrefixed, K::MemberPrefix, N::None, P::SecondPrefixed},
    ShapeStep{P::SecondPrefixed, K::Root, N::NoPronoun, P::Compound},
    // The first root of a compound may carry suffixes of its own where they
    // make the word it stands for, so that the last of them makes an action,
    // a tool, a thing, a quality, a place, a person or a new verb (ag-ad~plan-o,
    // komput-il~program-o, vent-um-il~form-a, uz-ant-o-nom-o,
    // lern-ej-o-konstru-o); not a passive participle or a suffix that makes a
    // property (bar-at~an-o, anem-o-metr-o are no compounds). A grammatical
    // word as a first member takes only ig or igx (en-ig~dosier-o, not
    // de-ont~log-o or al-eg~ret-o). (Only two roots in all: the search takes
    // no third.)
    ShapeStep{P::Start, K::Root, N::Ordinary, P::MemberStem},
    ShapeStep{P::Prefixed, K::Root, N::Ordinary, P::MemberStem},
    ShapeStep{P::MemberStem, K::Suffix, N::None, P::MemberInner},
    ShapeStep{P::MemberStem, K::NounSuffix, N::None, P::MemberInner},
    ShapeStep{P::MemberStem, K::VerbSuffix, N::None, P::MemberInner},
    ShapeStep{P::MemberStem, K::Participle, N::None, P::MemberInner},
    ShapeStep{P::MemberStem, K::MemberSuffix, N::None, P::Member},
    ShapeStep{P::MemberInner, K::Suffix, N::None, P::MemberInner},
    ShapeStep{P::MemberInner, K::NounSuffix, N::None, P::MemberInner},
    ShapeStep{P::MemberInner, K::VerbSuffix, N::None, P::MemberInner},
    ShapeStep{P::MemberInner, K::Participle, N::None, P::MemberInner},
    ShapeStep{P::MemberInner, K::MemberSuffix, N::None, P::Member},
    ShapeStep{P::Member, K::Suffix, N::None, P::MemberInner},
    ShapeStep{P::Member, K::NounSuffix, N::None, P::MemberInner},
    ShapeStep{P::Member, K::VerbSuffix, N::None, P::MemberInner},
    ShapeStep{P::Member, K::Participle, N::None, P::MemberInner},
    ShapeStep{P::Member, K::MemberSuffix, N::None, P::Member},
    ShapeStep{P::Start, K::Root, N::Grammatical, P::GrammaticalMember},
    ShapeStep{P::Prefixed, K::Root, N::Grammatical, P::GrammaticalMember},
    ShapeStep{P::GrammaticalMember, K::VerbSuffix, N::None, P::Member},
    ShapeStep{P::QuantityStem, K::NumeralSuffix, N::None, P::Member},  // kvar-on~hor-o
    ShapeStep{P::Member, K::Link, N::None, P::Linked},
    ShapeStep{P::Member, K::Root, N::NoPronoun, P::Compound},
    ShapeStep{P::Member, K::MemberPrefix, N::None, P::SecondPrefixed},  // supr-en~re-ven-i
    // A root of place may carry the direction as a first member, in place of
    // a prefix en of the second: supr-en~ir-i, flank-en~met-i (not
    // dat~en-baz-o).
    ShapeStep{P::Start, K::Root, N::Direction, P::DirectionStem},
    ShapeStep{P::Prefixed, K::Root, N::Direction, P::DirectionStem},
    ShapeStep{P::DirectionStem, K::DirectionEnding, N::None, P::Member, 1},
    // on, obl and op follow a numeral or a word of quantity only (du-on-o,
    // kvar-op-e, mult-obl-a); such a root is also an ordinary stem (du-a).
    ShapeStep{P::Start, K::Root, N::Quantity, P::QuantityStem},
    ShapeStep{P::Prefixed, K::Root, N::Quantity, P::QuantityStem},
    ShapeStep{P::Stem, K::Root, N::Quantity, P::QuantityStem},    // dek~kelk-obl-e, du~dek-on-o
    ShapeStep{P::Linked, K::Root, N::Quantity, P::QuantityStem},
    ShapeStep{P::QuantityStem, K::NumeralSuffix, N::None, P::Derived},
    // An ordinal keeps its a before a suffix that makes a noun of it, so
    // that it is not the numeral's: du-a-ec-o "being second" (du-ec-o is
    // "duality").
    ShapeStep{P::QuantityStem, K::AdjectiveEnding, N::None, P::Ordinal},
    ShapeStep{P::Ordinal, K::Suffix, N::None, P::Derived},
    ShapeStep{P::Ordinal, K::NounSuffix, N::None, P::Noun},
    // The i of a country's name follows the people's root and takes the
    // ending of a noun, an adjective or an adverb, or a suffix of a person
    // who lives there or holds to it (an ism ist ul): Franc-i-o, Angl-i-a,
    // Kanad-i-an-o, franc-i-ist-o; not franc-i-er-o or franc-i-in-o.
    ShapeStep{P::Stem, K::CountrySuffix, N::None, P::Country},
    ShapeStep{P::Compound, K::CountrySuffix, N::None, P::Country},
    ShapeStep{P::Country, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Country, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Country, K::Elision, N::None, P::Closed},
    ShapeStep{P::Country, K::PeopleSuffix, N::None, P::Noun},
    // Derivational suffixes, with at most one participle among them; right
    // after the participle only a suffix that takes an adjective or a person
    // (konat-ec-o, amat-in-o, kre-it-ajx-o), not lern-at-ing-i.
    ShapeStep{P::Stem, K::Suffix, N::None, P::Derived},
    ShapeStep{P::Compound, K::Suffix, N::None, P::Derived},
    ShapeStep{P::Derived, K::Suffix, N::None, P::Derived},
    ShapeStep{P::Stem, K::Participle, N::None, P::Participle},
    ShapeStep{P::Compound, K::Participle, N::None, P::Participle},
    ShapeStep{P::Derived, K::Participle, N::None, P::Participle},
    ShapeStep{P::Participle, K::AdjectivalSuffix, N::None, P::AfterParticiple},
    ShapeStep{P::AfterParticiple, K::Suffix, N::None, P::AfterParticiple},
    ShapeStep{P::AfterParticiple, K::AdjectivalSuffix, N::None, P::AfterParticiple},
    // A suffix that makes a noun of a person, a place, a group or a part
    // leaves a noun: it takes further suffixes and the ending of a noun, an
    // adjective or an adverb, but no verb ending and no participle
    // (lern-ej-o, sxip-ar-a, but not alf-ar-i or malv-er-i).
    ShapeStep{P::Stem, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::Compound, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::Derived, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::AfterParticiple, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::Noun, K::NounSuffix, N::None, P::Noun},
    ShapeStep{P::Noun, K::Suffix, N::None, P::Derived},
    ShapeStep{P::Noun, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::Noun, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::Noun, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Noun, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Noun, K::Elision, N::None, P::Closed},
    // ig and igx make a new verb stem, which may take a participle again.
    ShapeStep{P::Stem, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::Compound, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::Derived, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::Participle, K::VerbSuffix, N::None, P::Derived},
    ShapeStep{P::AfterParticiple, K::VerbSuffix, N::None, P::Derived},
    // A suffix that its file lets end the word ends it.
    ShapeStep{P::Stem, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::Compound, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::Derived, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::Participle, K::FinalSuffix, N::None, P::Closed},
    ShapeStep{P::AfterParticiple, K::FinalSuffix, N::None, P::Closed},
    // The ending. A participle takes o, a, e or the elision; so does a
    // participle with a suffix after it, which has made a noun or an
    // adjective of it: konat-ec-o, amat-eg-a, but not konat-ec-as or
    // amat-eg-as (ig or igx make it a verb again: kon-at-ig-i).
    ShapeStep{P::Stem, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Compound, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Derived, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Participle, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::AfterParticiple, K::NominalEnding, N::None, P::Nominal},
    ShapeStep{P::Stem, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Compound, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Derived, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Participle, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::AfterParticiple, K::AdverbEnding, N::None, P::Adverbial},
    ShapeStep{P::Stem, K::VerbEnding, N::None, P::Closed},
    ShapeStep{P::Compound, K::VerbEnding, N::None, P::Closed},
    ShapeStep{P::Derived, K::VerbEnding, N::None, P::Closed},
    // A participle with a verb ending is the compound tense in one word
    // (indik-at-as "is indicated", pens-int-i "to have thought"); marked,
    // it yields to an ordinary reading as short (for-kant-as, not
    // fork-ant-as; tra-bat-i, not trab-at-i).
    ShapeStep{P::Participle, K::VerbEnding, N::None, P::Closed, 1},
    ShapeStep{P::Stem, K::Elision, N::None, P::Closed},
    ShapeStep{P::Compound, K::Elision, N::None, P::Closed},
    ShapeStep{P::Derived, K::Elision, N::None, P::Closed},
    ShapeStep{P::Participle, K::Elision, N::None, P::Closed},
    ShapeStep{P::AfterParticiple, K::Elision, N::None, P::Closed},
    // j after o or a; n after o, a or j.
    ShapeStep{P::Nominal, K::Plural, N::None, P::Plural},
    ShapeStep{P::Nominal, K::Accusative, N::None, P::Accusative},
    ShapeStep{P::Plural, K::Accusative, N::None, P::Accusative},
    // The direction ending en where the adverb's e may stand: one morpheme,
    // counted as the two it is made of, so that it is chosen exactly where
    // e and n would be (hejm-en, lern-ej-en, Franc-i-en).
    ShapeStep{P::Stem, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::Compound, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::Derived, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::Participle, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::AfterParticiple, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::Noun, K::DirectionEnding, N::None, P::Accusative, 1},
    ShapeStep{P::Country, K::DirectionEnding, N::None, P::Accusative, 1},
};

// Every point the table names is counted in WordPointCount, so that the
// arrays sized by it hold every point a reading can pass.
static_assert(std::all_of(kShapeTable.begin(), kShapeTable.end(),
                          [](const ShapeStep& step) {
                              return static_cast<int>(step.From) < WordPointCount &&
                                     static_cast<int>(step.To) < WordPointCount;
                          }),
              "a point of the shape table lies beyond WordPointCount");

constexpr std::array kAccepting = {P::WholeRoot, P::BareStem, P::Nominal,    P::Adverbial,     P::Closed,
                                   P::Plural,    P::Accusative, P::AccusativeWord};

// The grammatical words that take the endings j and n without a vowel.
constexpr std::array<std::string_view, 11> kTakePluralAndAccusative = {
    "cxia", "cxiu", "ia", "iu", "kia", "kiu", "nenia", "neniu", "tia", "tiu", "unu"};
constexpr std::array<std::string_view, 20> kTakeAccusative = {
    "ci", "cxie", "cxio", "gxi", "ie", "ili", "io", "kie", "kio", "li", "mi",
    "nenie", "nenio", "ni", "oni", "si", "sxi", "tie", "tio", "vi"};

// Both word lists are searched by halving.
static_assert(std::is_sorted(kTakePluralAndAccusative.begin(), kTakePluralAndAccusative.end()));
static_assert(std::is_sorted(kTakeAccusative.begin(), kTakeAccusative.end()));

// The numerals that join another to make one word (du-dek, tri-cent).
constexpr std::array<std::string_view, 12> kNumerals = {"cent", "dek", "du", "kvar", "kvin", "mil",
                                                        "naux", "ok", "sep", "ses", "tri", "unu"};
static_assert(std::is_sorted(kNumerals.begin(), kNumerals.end()));

// The numerals and the words of quantity that take on, obl and op.
constexpr std::array<std::string_view, 17> kQuantities = {"cent", "dek", "du", "kelk", "kiom", "kvar",
                                                          "kvin", "mil", "mult", "naux", "ok", "plur",
                                                          "sep", "ses", "tiom", "tri", "unu"};
static_assert(std::is_sorted(kQuantities.begin(), kQuantities.end()));

// The grammatical words that stand bare after a prefix.
constexpr std::array<std::string_view, 5> kPrefixedWords = {"antaux", "hieraux", "morgaux", "plej", "pli"};
static_assert(std::is_sorted(kPrefixedWords.begin(), kPrefixedWords.end()));

// The suffixes that a compound's first root may carry, and the prefixes that
// its second root may carry.
constexpr std::array<std::string_view, 22> kMemberSuffixes = {
    "ad", "ajx", "an", "ant", "ar", "ec", "eg", "ej", "estr", "et", "ig",
    "igx", "il", "in", "int", "ism", "ist", "it", "ont", "uj", "ul", "um"};
static_assert(std::is_sorted(kMemberSuffixes.begin(), kMemberSuffixes.end()));
constexpr std::array<std::string_view, 19> kMemberPrefixes = {
    "al", "cxe", "de", "dis", "ek", "el", "for", "inter", "kontraux", "kun", "mal", "ne", "post", "pri", "re",
    "sen", "sub", "super", "trans"};
static_assert(std::is_sorted(kMemberPrefixes.begin(), kMemberPrefixes.end()));

bool Listed(std::span<const std::string_view> list, std::string_view text) {
    return std::binary_search(list.begin(), list.end(), text);
}

// The personal pronouns, which join a compound only after a vowel or their n.
constexpr std::array<std::string_view, 9> kPersonalPronouns = {"ci", "gxi", "ili", "li", "mi", "ni", "si", "sxi", "vi"};
static_assert(std::is_sorted(kPersonalPronouns.begin(), kPersonalPronouns.end()));

// The roots of place that take the direction as a compound's first member.
constexpr std::array<std::string_view, 5> kDirectionRoots = {"antaux", "dekstr", "flank", "hejm", "supr"};
static_assert(std::is_sorted(kDirectionRoots.begin(), kDirectionRoots.end()));

// The relatives that bo- makes in-laws of.
constexpr std::array<std::string_view, 11> kKinship = {"av", "edz", "famili", "fil", "frat", "kuz",
                                                       "nep", "nev", "onkl", "parenc", "patr"};
static_assert(std::is_sorted(kKinship.begin(), kKinship.end()));

// The suffixes that make a noun of a person, a place, a group or a part.
constexpr std::array<std::string_view, 10> kNounSuffixes = {"an", "ar", "ej", "er", "id",
                                                            "in", "ism", "ist", "uj", "ul"};

// The suffixes that may follow a participle directly: those that make a
// quality, a thing, a group, a place or a person of an adjective.
constexpr std::array<std::string_view, 10> kAdjectivalSuffixes = {"ajx", "ar", "ec", "eg", "ej",
                                                                  "et", "in", "ism", "ist", "ul"};

struct KindByText {
    std::string_view Text;
    MorphemeKind Kind;
};

// The suffixes that the grammar knows by their text.
constexpr std::array<KindByText, 26> kSuffixKinds = {{
    {"o", K::NominalEnding}, {"a", K::NominalEnding}, {"a", K::AdjectiveEnding}, {"e", K::AdverbEnding},
    {"i", K::VerbEnding},    {"i", K::CountrySuffix}, {"i", K::InfinitiveLink}, {"as", K::VerbEnding},
    {"is", K::VerbEnding},   {"os", K::VerbEnding},   {"us", K::VerbEnding},
    {"u", K::VerbEnding},    {"'", K::Elision},       {"j", K::Plural},
    {"n", K::Accusative},    {"ant", K::Participle},  {"int", K::Participle},
    {"ont", K::Participle},  {"at", K::Participle},   {"it", K::Participle},
    {"ot", K::Participle},   {"ig", K::VerbSuffix},   {"igx", K::VerbSuffix},
    {"on", K::NumeralSuffix}, {"obl", K::NumeralSuffix}, {"op", K::NumeralSuffix},
}};

// Adds the affix under the kind, or lowers the cost of the one already there.
// The weight tells how common the affix is anywhere; on, obl and op follow
// a numeral only, where they are what one expects, and cost as the most
// common affix there (dek-on-o "a tenth", not de-kon-o).
void AddAffix(std::vector<GrammarAffix>& affixes, const dict::AffixEntry& entry, MorphemeKind kind) {
    const std::int16_t cost = AffixCostOfWeight(kind == K::NumeralSuffix ? std::int16_t{9} : entry.Weight);
    const std::string_view description = AffixGloss(entry.Description);
    const bool inner = entry.Kind != dict::SuffixKind || entry.Mark != dict::AffixOuter;
    const bool final = entry.Kind != dict::SuffixKind || entry.Mark != dict::AffixInner;
    for (GrammarAffix& known : affixes) {
        if (known.Text == entry.Affix && known.Kind == kind) {
            known.Cost = std::min(known.Cost, cost);
            if (inner && known.InnerDescription.empty()) known.InnerDescription = description;
            if (final && known.FinalDescription.empty()) known.FinalDescription = description;
            return;
        }
    }
    affixes.push_back({entry.Affix, kind, cost, inner ? description : std::string_view{},
                       final ? description : std::string_view{}});
}

void AddSuffix(std::vector<GrammarAffix>& affixes, const dict::AffixEntry& entry) {
    bool known = false;
    const bool inner = entry.Mark == dict::AffixInner || entry.Mark == dict::AffixAny;
    for (const KindByText& byText : kSuffixKinds) {
        if (byText.Text != entry.Affix.View()) continue;
        known = true;
        // The derivational i, ig, igx, on, obl and op come only from a line
        // that lets them stand inside.
        if ((byText.Kind == K::CountrySuffix || byText.Kind == K::VerbSuffix || byText.Kind == K::NumeralSuffix) &&
            !inner)
            continue;
        AddAffix(affixes, entry, byText.Kind);
    }
    if (inner && Listed(kMemberSuffixes, entry.Affix.View())) AddAffix(affixes, entry, K::MemberSuffix);
    if (known) return;
    const bool noun = std::find(kNounSuffixes.begin(), kNounSuffixes.end(), entry.Affix.View()) != kNounSuffixes.end();
    if (inner) AddAffix(affixes, entry, noun ? K::NounSuffix : K::Suffix);
    const bool adjectival = std::find(kAdjectivalSuffixes.begin(), kAdjectivalSuffixes.end(), entry.Affix.View()) !=
                            kAdjectivalSuffixes.end();
    if (inner && adjectival) AddAffix(affixes, entry, K::AdjectivalSuffix);
    if (inner && (entry.Affix == "an" || entry.Affix == "ism" || entry.Affix == "ist" || entry.Affix == "ul"))
        AddAffix(affixes, entry, K::PeopleSuffix);
    if (entry.Mark == dict::AffixOuter || entry.Mark == dict::AffixAny) AddAffix(affixes, entry, K::FinalSuffix);
}

void AddPrefix(std::vector<GrammarAffix>& affixes, const dict::AffixEntry& entry) {
    AddAffix(affixes, entry, entry.Affix.View() == "bo" ? K::InLawPrefix : K::Prefix);
    if (Listed(kMemberPrefixes, entry.Affix.View())) AddAffix(affixes, entry, K::MemberPrefix);
}

// The direction ending en, made of the adverb ending e and n, after the
// last suffix: it costs what the two cost and has the description of n,
// which names the direction.
void AddDirectionEnding(std::vector<GrammarAffix>& affixes) {
    const GrammarAffix* adverb = nullptr;
    const GrammarAffix* accusative = nullptr;
    for (const GrammarAffix& affix : affixes) {
        if (affix.Kind == K::AdverbEnding && affix.Text == "e") adverb = &affix;
        if (affix.Kind == K::Accusative && affix.Text == "n") accusative = &affix;
    }
    if (adverb == nullptr || accusative == nullptr) return;
    const std::string_view description =
        accusative->FinalDescription.empty() ? accusative->InnerDescription : accusative->FinalDescription;
    const GrammarAffix direction{"en", K::DirectionEnding, static_cast<std::int16_t>(adverb->Cost + accusative->Cost),
                                 description, description};
    const auto firstPrefix = std::find_if(affixes.begin(), affixes.end(),
                                          [](const GrammarAffix& affix) { return IsPrefixKind(affix.Kind); });
    affixes.insert(firstPrefix, direction);
}

}  // namespace

std::span<const ShapeStep> ShapeTable() { return kShapeTable; }

std::int16_t AffixCostOfWeight(std::int16_t weight) {
    return static_cast<std::int16_t>(10 - std::clamp<std::int16_t>(weight, 0, 9));
}

bool IsPersonalPronoun(std::string_view root) { return Listed(kPersonalPronouns, root); }

bool TakesAffixes(RootNeed need) {
    switch (need) {
        case RootNeed::Alone:
        case RootNeed::PluralAndAccusative:
        case RootNeed::Accusative:
        case RootNeed::Numeral:
        case RootNeed::PrefixedWord:
        case RootNeed::None: return false;
        default: return true;
    }
}

bool BuildsNames(std::string_view root) { return root == "land" || root == "urb"; }

bool IsPrefixKind(MorphemeKind kind) {
    return kind == K::Prefix || kind == K::InLawPrefix || kind == K::MemberPrefix;
}

bool IsAccepting(WordPoint point) {
    return std::find(kAccepting.begin(), kAccepting.end(), point) != kAccepting.end();
}

bool TakesPluralDirectly(std::string_view root) {
    return std::binary_search(kTakePluralAndAccusative.begin(), kTakePluralAndAccusative.end(), root);
}

bool TakesAccusativeDirectly(std::string_view root) {
    return std::binary_search(kTakeAccusative.begin(), kTakeAccusative.end(), root);
}

bool IsIndefiniteNumeral(std::string_view root) { return root == "kelk"; }

bool IsNumeral(std::string_view root) { return std::binary_search(kNumerals.begin(), kNumerals.end(), root); }

bool TakesPrefixBare(std::string_view root) {
    return std::binary_search(kPrefixedWords.begin(), kPrefixedWords.end(), root);
}

bool IsKinship(std::string_view root) { return std::binary_search(kKinship.begin(), kKinship.end(), root); }

bool IsQuantity(std::string_view root) {
    return std::binary_search(kQuantities.begin(), kQuantities.end(), root);
}

bool RootMeetsNeed(RootNeed need, std::string_view root, bool alone, bool withAffixes) {
    switch (need) {
        case RootNeed::WithAffixes: return withAffixes;
        case RootNeed::Alone: return alone;
        case RootNeed::PrefixedWord: return alone && TakesPrefixBare(root);
        case RootNeed::Ordinary: return withAffixes && !alone;
        case RootNeed::Grammatical: return withAffixes && alone;
        case RootNeed::Direction: return withAffixes && Listed(kDirectionRoots, root);
        case RootNeed::NoPronoun: return withAffixes && !IsPersonalPronoun(root);
        case RootNeed::Pronoun: return withAffixes && IsPersonalPronoun(root);
        case RootNeed::PluralAndAccusative: return alone && TakesPluralDirectly(root);
        case RootNeed::Accusative: return alone && TakesAccusativeDirectly(root);
        case RootNeed::Numeral: return alone && IsNumeral(root);
        case RootNeed::Kinship: return withAffixes && IsKinship(root);
        case RootNeed::Quantity: return withAffixes && IsQuantity(root);
        case RootNeed::Indefinite: return withAffixes && IsIndefiniteNumeral(root);
        case RootNeed::AbilityOrWill: return withAffixes && (root == "pov" || root == "vol");
        case RootNeed::None: break;
    }
    return false;
}

bool WordGrammar::BuildsRoot(std::string_view root) const {
    for (const GrammarAffix& affix : Affixes) {
        const std::string_view suffix = affix.Text.View();
        if (affix.Kind == K::NumeralSuffix && root.size() > suffix.size() && root.ends_with(suffix) &&
            IsQuantity(root.substr(0, root.size() - suffix.size())))
            return true;
    }
    return false;
}

std::string_view WordGrammar::DescriptionOf(std::string_view text, MorphemeKind kind, bool wordFinal) const {
    for (const GrammarAffix& affix : Affixes) {
        if (affix.Kind == kind && affix.Text == text) return affix.Description(wordFinal);
    }
    return {};
}

WordGrammar BuildWordGrammar(const dict::AffixTable& affixes, std::string_view linkingVowels) {
    WordGrammar grammar;
    grammar.LinkingVowels = linkingVowels;
    for (const ShapeStep& step : kShapeTable) {
        const auto from = static_cast<std::size_t>(step.From);
        grammar.StepsFrom[from].push_back(step);
        if (step.Kind == K::Root) grammar.TakesRoot[from] = true;
    }
    for (int position = 1; position <= affixes.Count(); ++position) {
        const dict::AffixEntry& entry = affixes.At(position);
        if (entry.Affix.Empty()) continue;
        if (entry.Kind == dict::SuffixKind) AddSuffix(grammar.Affixes, entry);
        else AddPrefix(grammar.Affixes, entry);
    }
    AddDirectionEnding(grammar.Affixes);
    return grammar;
}

}  // namespace morvelin::analysis
