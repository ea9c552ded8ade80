// SPDX-License-Identifier: GPL-3.0-or-later
// The reading as data, in both modes: for a table of words, every morpheme
// with its kind, text, gloss and share of the stem; and the listing form
// made from it, the joins and brackets included.
#include "analysis/reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/grammar_analyser.h"
#include "analysis/rules_search.h"
#include "analysis/word_grammar.h"
#include "analysis_fixture.h"

using namespace morvelin::util;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

// "kind:text:gloss:share" for each morpheme, joined by blanks.
std::string PartsOf(const Reading& reading) {
    // Indexed by the enumerator's numeric value with no bounds check, so the names must stay in
    // the order of PartKind, and a new kind needs its name here.
    static constexpr const char* kKinds[] = {"prefix", "root", "link", "suffix", "ending"};
    // The same rule holds for StemShare: "out" stands for Outside, "1" for First, "2" for Second.
    static constexpr const char* kShares[] = {"out", "1", "2"};
    std::string parts;
    for (const Morpheme& part : reading.Parts) {
        if (!parts.empty()) parts += ' ';
        parts += std::string(kKinds[static_cast<int>(part.Kind)]) + ":" + std::string(reading.TextOf(part)) + ":" +
                 std::string(part.Gloss) + ":" + kShares[static_cast<int>(part.Share)];
    }
    return parts;
}

// Builds one affix row. The description must not be empty and must begin with a digit: "9 plural"
// gives Weight 9, while the expected glosses show "plural" alone.
AffixEntry Affix(const char* text, std::uint8_t kind, std::uint8_t mark, std::int16_t level, const char* description) {
    AffixEntry entry;
    entry.Affix = text;
    entry.Kind = kind;
    entry.Mark = mark;
    entry.Level = level;
    entry.Description = description;
    // Takes the first character alone, so a weight of two digits would lose its second one.
    entry.Weight = static_cast<std::int16_t>(description[0] - '0');
    return entry;
}

// Tables shared by the tests that compare whole readings. Members are initialised in the order
// they are declared, so roots must stay above lookup, which is built from its dictionary.
class ReadingTest : public ::testing::Test {
protected:
    ReadingTest() {
        // Suffix levels must not fall on the way inwards: hundojn loses n (0), j (1) and then o
        // (2). The two rows for o differ in mark and level; the inner one serves behind j or n,
        // the outer one at the end of the word.
        for (const AffixEntry& entry :
             {Affix("n", SuffixKind, AffixOuter, 0, "9 accusative"), Affix("j", SuffixKind, AffixAny, 1, "9 plural"),
              Affix("o", SuffixKind, AffixInner, 2, "9 noun before j or n"), Affix("o", SuffixKind, AffixOuter, 3, "9 noun"),
              Affix("a", SuffixKind, AffixOuter, 3, "9 adjective"), Affix("ul", SuffixKind, AffixInner, 4, "6 person"),
              Affix("ej", SuffixKind, AffixInner, 4, "7 place"), Affix("in", SuffixKind, AffixInner, 4, "8 female"),
              Affix("mal", PrefixKind, AffixInner, 1, "9 opposite"), Affix("bo", PrefixKind, AffixInner, 1, "3 in-law")})
            affixes.Add(entry);
        // Built last, from the filled table; rows added afterwards would not have been there when
        // the grammar was made.
        grammar = BuildWordGrammar(affixes, "aeo");
    }

    // Rows stand in ascending order of root; the random-table test also sorts its rows before it
    // builds a dictionary.
    const Roots roots{{{"bon", "good", RootWithAffixes},
                       {"frat", "brother", RootWithAffixes},
                       {"hund", "dog", RootWithAffixes},
                       {"kaj", "and", RootAlone},
                       {"mem", "self", Both},
                       {"san", "healthy", RootWithAffixes},
                       {"sxip", "ship", RootWithAffixes},
                       {"vapor", "steam", RootWithAffixes}}};
    // False leaves compounds on, and the vowels let the o of vaporosxipo link its two roots.
    const RootLookup lookup{roots.Dictionary, "aeo", false};
    AffixTable affixes;
    WordGrammar grammar;
};

// An empty expected string means that the mode finds no reading. The rules join two bare roots, so
// an affix inside a compound, as in memmalbona, defeats them but not the grammar mode.
TEST_F(ReadingTest, EveryMorphemeWithItsKindGlossAndShareInBothModes) {
    struct Case {
        const char* Word;
        const char* Rules;    // the rules' search
        const char* Grammar;  // the grammar mode
    };
    // A linking vowel has no gloss, hence the two colons in "link:o::1", and it counts with the
    // first root. With a single root the affixes are "out"; inside a compound, mal of memmalbona
    // shares the 2 of bon.
    const Case cases[] = {
        {"hundo", "root:hund:dog:1 ending:o:noun:out", "root:hund:dog:1 ending:o:noun:out"},
        // The o before j or n is described by its inner line.
        {"hundojn", "root:hund:dog:1 ending:o:noun before j or n:out ending:j:plural:out ending:n:accusative:out",
         "root:hund:dog:1 ending:o:noun before j or n:out ending:j:plural:out ending:n:accusative:out"},
        {"vaporsxipo", "root:vapor:steam:1 root:sxip:ship:2 ending:o:noun:out",
         "root:vapor:steam:1 root:sxip:ship:2 ending:o:noun:out"},
        {"vaporosxipo", "root:vapor:steam:1 link:o::1 root:sxip:ship:2 ending:o:noun:out",
         "root:vapor:steam:1 link:o::1 root:sxip:ship:2 ending:o:noun:out"},
        {"malsanulejo",
         "prefix:mal:opposite:out root:san:healthy:1 suffix:ul:person:out suffix:ej:place:out ending:o:noun:out",
         "prefix:mal:opposite:out root:san:healthy:1 suffix:ul:person:out suffix:ej:place:out ending:o:noun:out"},
        {"bofratino", "prefix:bo:in-law:out root:frat:brother:1 suffix:in:female:out ending:o:noun:out",
         "prefix:bo:in-law:out root:frat:brother:1 suffix:in:female:out ending:o:noun:out"},
        {"kaj", "root:kaj:and:1", "root:kaj:and:1"},
        // The grammar mode keeps the affixes of a compound's roots with them.
        {"memmalbona", "", "root:mem:self:1 prefix:mal:opposite:2 root:bon:good:2 ending:a:adjective:out"},
        {"sanulsxipo", "", "root:san:healthy:1 suffix:ul:person:1 root:sxip:ship:2 ending:o:noun:out"},
        {"xyz", "", ""},
        {"", "", ""},
    };
    // One analyser of each mode serves all rows, so nothing kept from one word may change the
    // reading of the next.
    RulesSearch rules(lookup, affixes);
    GrammarAnalyser best(lookup, grammar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        const Reading byRules = rules.Analyse(c.Word);
        const Reading byGrammar = best.Analyse(c.Word);
        EXPECT_EQ(PartsOf(byRules), c.Rules);
        EXPECT_EQ(PartsOf(byGrammar), c.Grammar);
        for (const Reading* reading : {&byRules, &byGrammar}) {
            // Words without a reading have no morphemes to cover them; the comparison of parts
            // above has already checked them.
            if (reading->Empty()) continue;
            EXPECT_EQ(reading->Word, c.Word);
            // The morphemes cover the word, one after another.
            std::size_t covered = 0;
            for (const Morpheme& part : reading->Parts) {
                // Equality rules out both gaps and overlaps: in hundojn the parts begin at 0, 4, 5
                // and 6, and the lengths add up to 7.
                EXPECT_EQ(part.Begin, covered);
                covered += part.Length;
            }
            EXPECT_EQ(covered, reading->Word.size());
        }
    }
}

// Parts with a share of the stem go inside the brackets, the others outside. Roots show their
// gloss and affixes their text; a linking vowel is dropped, leaving just the "~".
TEST_F(ReadingTest, ListingFormJoinsAndBrackets) {
    GrammarAnalyser best(lookup, grammar);
    const std::pair<const char*, const char*> cases[] = {
        {"malsanulejo", "mal-[healthy]-ul-ej-o"},
        {"vaporosxipo", "[steam~ship]-o"},
        {"memmalbona", "[self~mal-good]-a"},
        {"sanulsxipo", "[healthy-ul~ship]-o"},
        {"kaj", "[and]"},
    };
    for (const auto& [word, form] : cases) EXPECT_EQ(BracketedForm(FormOf(best.Analyse(word))).Str(), form) << word;
    EXPECT_EQ(BracketedForm(FormOf(Reading{})).Str(), "[]");
    // A third root, after a first member of two numerals, is joined as well.
    Reading number;
    // Built by hand, since the fixture has no numerals. Begin and Length count bytes of Word: du
    // 0-1, dek 2-4, jar 5-7, a 8. The last two roots share Second, so the join must follow each
    // new root and not a change of share.
    number.Word = "dudekjara";
    number.Parts = {{PartKind::Root, StemShare::First, 0, 2, "two"},
                    {PartKind::Root, StemShare::Second, 2, 3, "ten"},
                    {PartKind::Root, StemShare::Second, 5, 3, "year"},
                    {PartKind::Ending, StemShare::Outside, 8, 1, {}}};
    EXPECT_EQ(BracketedForm(FormOf(number)).Str(), "[two~ten~year]-a");
}

// Each piece is cut at a line's capacity as it grows, and so is the whole.
TEST(ReadingForm, PiecesKeepALinesCapacity) {
    // The word has 255 bytes: 200 for the prefixes, 5 for the root and 50 for the ending. The last
    // prefix begins at 198, which still fits the 8-bit offset.
    Reading reading;
    reading.Word = std::string(200, 'p') + std::string(55, 's');
    const std::string gloss(30, 'g');
    for (int i = 0; i < 100; ++i)
        reading.Parts.push_back({PartKind::Prefix, StemShare::Outside, static_cast<std::uint8_t>(2 * i), 2, {}});
    reading.Parts.push_back({PartKind::Root, StemShare::First, 200, 5, gloss});
    reading.Parts.push_back({PartKind::Ending, StemShare::Outside, 205, 50, {}});
    const ReadingForm form = FormOf(reading);
    EXPECT_EQ(form.Prefixes.Size(), 255u);  // 100 x "pp-" cut at 255 bytes
    EXPECT_EQ(form.Stem.Str(), gloss);
    EXPECT_EQ(form.Suffixes.Str(), "-" + std::string(50, 's'));
    // Uncut, the whole would take 255 + 32 + 51 = 338 bytes.
    EXPECT_EQ(BracketedForm(form).Size(), 255u);
}

// Leading digits go together with the blank or tab behind them; a text without digits stays whole,
// and a bare number leaves nothing.
TEST(AffixGloss, TheWeightInFrontIsNoPartOfTheGloss) {
    EXPECT_EQ(AffixGloss("9 plural"), "plural");
    EXPECT_EQ(AffixGloss("12\tx"), "x");
    EXPECT_EQ(AffixGloss("place"), "place");
    EXPECT_EQ(AffixGloss("9"), "");
    EXPECT_EQ(AffixGloss(""), "");
}

// The grammatical endings, and texts that are near them and no ending.
TEST(IsEndingText, TheEndingsAndNoOtherText) {
    for (const char* ending : {"o", "a", "e", "i", "u", "j", "n", "'", "as", "is", "os", "us"})
        EXPECT_TRUE(IsEndingText(ending)) << ending;
    // Near misses: two endings in a row (aj, on), an ending with a letter too many (ass) and
    // capitals, which do not match.
    for (const char* other : {"", "s", "es", "ss", "aj", "on", "ass", "ist", "ul", "x", "O", "As"})
        EXPECT_FALSE(IsEndingText(other)) << other;
}

}  // namespace
