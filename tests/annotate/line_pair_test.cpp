// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear line pair: widths, wrapping before column 80, the lines a
// flush writes under each setting, long pieces kept whole; and the padding.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "annotate/line_pair.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::annotate;

namespace {

using Pieces = std::vector<std::pair<std::string, std::string>>;  // source, analysis

// Appends the pieces to a fresh pair, flushes it once and returns the listing.
std::string Listing(const AnnotateSettings& settings, const Pieces& pieces) {
    ScratchDir dir;
    TextFile listing;
    EXPECT_EQ(listing.CreateForWriting(dir.File("listing")), 0);
    LinePair pair(settings, listing);
    // A piece that would reach the wrap column makes the pair write out what it holds during this
    // loop. The flush afterwards writes the rest.
    for (const auto& [source, analysis] : pieces) pair.AppendToLinePair(source, analysis);
    pair.FlushLinePair();
    listing.Close();
    return dir.Read("listing");
}

std::string Repeat(std::size_t count, char c) { return std::string(count, c); }

AnnotateSettings Defaults() { return {}; }
// Blank lines are switched off here as well, so that the listing holds analysis lines and nothing
// else.
AnnotateSettings NoSourceLines() {
    AnnotateSettings s;
    s.NoSourceLines = true;
    s.BlankLines = false;
    return s;
}
AnnotateSettings NoBlankLines() {
    AnnotateSettings s;
    s.BlankLines = false;
    return s;
}
AnnotateSettings NoLineSplitting() {
    AnnotateSettings s;
    s.NoLineSplitting = true;
    return s;
}
AnnotateSettings NoAlignment() {
    AnnotateSettings s;
    s.NoAlignment = true;
    return s;
}

TEST(LinePair, WritesTheWorkedExample) {
    // Both halves of a piece arrive already padded to one width: vidas with three blanks is 8
    // characters, as is [see]-as. The empty first piece adds nothing.
    const Pieces pieces = {{"", ""}, {"Mi ", "[I]"}, {" ", " "}, {"vidas   ", "[see]-as"}, {".", "."}};
    EXPECT_EQ(Listing(Defaults(), pieces), "Mi  vidas   .\r\n[I] [see]-as.\r\n\r\n");
}

TEST(LinePair, WrapsAndWritesAsTheSettingsSay) {
    const std::string a75 = Repeat(75, 'a');
    const std::string b75 = Repeat(75, 'b');
    // 75 + 5 is exactly 80 and wraps, while 75 + 4 = 79 still joins, so a line built from several
    // pieces stays below 80.
    const Pieces wrapAt80 = {{a75, b75}, {"ccccc", "ddddd"}};
    struct Case {
        const char* name;
        AnnotateSettings settings;
        Pieces pieces;
        std::vector<std::string> lines;
    };
    // A wrap needs something in the pair already. A first piece of 80 or 300 characters is
    // therefore written whole with no empty pair before it, and the next piece starts a new pair.
    // With line splitting or alignment off, the width is ignored and 75 + 5 joins. Without
    // alignment the two lines may also differ in length, here 80 characters over 3.
    const std::vector<Case> cases = {
        {"75+5 wraps", Defaults(), wrapAt80, {a75, b75, "", "ccccc", "ddddd", ""}},
        {"75+4 joins", Defaults(), {{a75, b75}, {"cccc", "dddd"}}, {a75 + "cccc", b75 + "dddd", ""}},
        {"a leading rule of 80 dashes writes no empty pair first",
         Defaults(),
         {{Repeat(80, '-'), Repeat(80, '-')}, {"x", "y"}},
         {Repeat(80, '-'), Repeat(80, '-'), "", "x", "y", ""}},
        {"a piece over 255 bytes stays whole",
         Defaults(),
         {{Repeat(300, 'a'), Repeat(300, 'b')}, {"c", "d"}},
         {Repeat(300, 'a'), Repeat(300, 'b'), "", "c", "d", ""}},
        {"/1: analysis lines only", NoSourceLines(), wrapAt80, {b75, "ddddd"}},
        {"/x: no blank lines", NoBlankLines(), wrapAt80, {a75, b75, "ccccc", "ddddd"}},
        {"/l: no wrap", NoLineSplitting(), wrapAt80, {a75 + "ccccc", b75 + "ddddd", ""}},
        {"/l: both lines whole past 255 bytes",
         NoLineSplitting(),
         {{Repeat(200, 'a'), Repeat(200, 'b')}, {Repeat(100, 'c'), Repeat(100, 'd')}},
         {Repeat(200, 'a') + Repeat(100, 'c'), Repeat(200, 'b') + Repeat(100, 'd'), ""}},
        {"/a: no wrap, lines of their own lengths",
         NoAlignment(),
         {{a75, "x"}, {"ccccc", "yy"}},
         {a75 + "ccccc", "xyy", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Listing(c.settings, c.pieces), CrLf(c.lines)) << c.name;
}

TEST(LinePair, AFlushEmptiesThePairAndResetsTheWidth) {
    ScratchDir dir;
    TextFile listing;
    ASSERT_EQ(listing.CreateForWriting(dir.File("listing")), 0);
    AnnotateSettings settings;
    LinePair pair(settings, listing);
    pair.AppendToLinePair(Repeat(70, 'a'), Repeat(70, 'b'));
    // Without the reset, a leftover 70 plus the next 70 would pass 80; without the emptying, the
    // first texts would be written twice.
    pair.FlushLinePair();
    pair.AppendToLinePair(Repeat(70, 'c'), Repeat(70, 'd'));  // 70 + 0: no wrap after the flush
    pair.FlushLinePair();
    listing.Close();
    EXPECT_EQ(dir.Read("listing"), CrLf({Repeat(70, 'a'), Repeat(70, 'b'), "", Repeat(70, 'c'), Repeat(70, 'd'), ""}));
}

// The optional third argument gives the text's width where bytes and characters differ: ĉu is 3
// bytes but 2 characters, so it needs two blanks to reach 4. A text already at the width comes
// back unchanged, and 250 characters can grow to 300.
TEST(PadToWidth, AppendsBlanksUpToTheWidthWithoutACap) {
    EXPECT_EQ(PadToWidth("ab", 5), "ab   ");
    EXPECT_EQ(PadToWidth("abc", 3), "abc");
    EXPECT_EQ(PadToWidth("", 0), "");
    EXPECT_EQ(PadToWidth(Repeat(250, 'a'), 300), Repeat(250, 'a') + Repeat(50, ' '));
    EXPECT_EQ(PadToWidth("ĉu", 4, 2), "ĉu  ");  // a UTF-8 piece two characters wide
}

TEST(LinePair, AlignsWordsByTheirMeasuredWidths) {
    // ŝatas is 5 characters in 6 bytes; its analysis [собака]-as 10 characters.
    const std::string analysis = "[собака]-as";
    ScratchDir dir;
    TextFile listing;
    ASSERT_EQ(listing.CreateForWriting(dir.File("listing")), 0);
    AnnotateSettings settings;
    LinePair pair(settings, listing);
    // The widths passed in decide the padding, not the byte lengths. The side with the smaller
    // width is filled up to the larger: ŝatas gets 10 - 5 = 5 blanks, and the separate blank after
    // it brings the pair to 11 columns.
    pair.AppendWord("ŝatas", 5, analysis, 10);
    pair.AppendToLinePair(" ", " ", 1);
    pair.AppendWord(Repeat(65, 'x'), 65, "y", 1);  // 11 + 65 = 76: joins
    pair.AppendWord("abcd", 4, "ĉĉĉĉĉ", 5);       // 76 + 5 reaches 80: wraps
    pair.FlushLinePair();
    listing.Close();
    // The padding stays at the end of a line too: y is followed by 65 - 1 = 64 blanks, and abcd by
    // one to match the width 5 below it.
    EXPECT_EQ(dir.Read("listing"), CrLf({"ŝatas      " + Repeat(65, 'x'), analysis + " y" + Repeat(64, ' '), "",
                                         "abcd ", "ĉĉĉĉĉ", ""}));
}

}  // namespace
