// SPDX-License-Identifier: GPL-3.0-or-later
// Reading: what an analyser finds a word to be, as data. The morphemes stand
// in word order, each with its kind, its place in the analysed word and its
// gloss (a root's translation, an affix's description); each also says which
// share of the stem it belongs to, which is how a compound is grouped. An
// empty reading means the word was not recognised. The listing form, the
// views and the traces are all made from this one record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/short_string.h"

namespace morvelin::analysis {

enum class PartKind : std::uint8_t {
    Prefix,
    Root,
    Link,    // the linking vowel between the two roots of a compound
    Suffix,  // a derivational suffix
    Ending,  // a grammatical ending: o a e i as is os us u, j, n, the elision '
};

// Which share of the word a morpheme belongs to: the prefixes and suffixes
// of the whole word stand outside the stem; inside it, a compound's first
// root with its own affixes, then the second root with its own.
enum class StemShare : std::uint8_t {
    Outside,
    First,   // the root (of a single-root word), or a compound's first root and its affixes
    Second,  // a compound's second root and its affixes
};

struct Morpheme {
    PartKind Kind = PartKind::Root;
    StemShare Share = StemShare::Outside;
    std::uint8_t Begin = 0;   // in the analysed word
    std::uint8_t Length = 0;
    // The root's translation or the affix's description, held by the tables
    // of the run (valid as long as they are); empty for a linking vowel.
    std::string_view Gloss;
};

struct Reading {
    std::string Word;               // the analysed form (lower-cased, x-spelling)
    std::vector<Morpheme> Parts;    // in word order; none when not recognised

    bool Empty() const { return Parts.empty(); }
    std::string_view TextOf(const Morpheme& part) const {
        return std::string_view(Word).substr(part.Begin, part.Length);
    }
    // The number of roots: 1, or 2 for a compound (0 when empty).
    int Roots() const;
};

// The reading as the listing and the traces write it, its three pieces with
// the capacity of a line applied as each grows: the prefixes "a-b-", the
// stem between the brackets (the root's translation; a compound's two joined
// by "~", each with the affixes of its share; a linking vowel is not shown)
// and the suffixes "-c-d".
struct ReadingForm {
    util::Text Prefixes;
    util::Text Stem;
    util::Text Suffixes;
};
ReadingForm FormOf(const Reading& reading);

// "a-b-[stem]-c-d", cut to a line's capacity.
util::Text BracketedForm(const ReadingForm& form);

// The description of an affix as its line has it, without the weight that
// may stand in front ("9 plural" is "plural").
std::string_view AffixGloss(std::string_view description);

// Whether a suffix's text is a grammatical ending (o a e i as is os us u j n ').
bool IsEndingText(std::string_view suffix);

}  // namespace morvelin::analysis
