// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation loop over a tiny in-memory dictionary (the root hund "dog"
// with affixes, the word-final suffix o): listing, statistics line, progress,
// unknown words, and a listing named like the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/root_lookup.h"
#include "analysis/substitutions.h"
#include "analysis/rules_search.h"
#include "annotate/annotate_text.h"
#include "platform/errors.h"
#include "dict/affix_table.h"
#include "dict/root_dictionary.h"
#include "platform/io_error.h"
#include "support/test_support.h"
#include "unknown/unknown_words.h"
#include "platform/file_utils.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::unknown;
using namespace morvelin::analysis;
using namespace morvelin::annotate;

namespace {

// Runs AnnotateText over real files in a scratch directory and checks the listing, the console,
// the unknown words and the statistics. A test adjusts settings_ and calls Annotate, which writes
// the input and builds a new RunContext around the shared members; tests that expect a stop or
// need a fresh console build their own. Declaration order matters: files_ is built on console_,
// and analyser_ on lookup_ and affixes_. The root and the suffix are added after lookup_ and
// analyser_ exist. unknown_ is shared by repeated Annotate calls within one test.
class AnnotateTextTest : public ::testing::Test {
protected:
    AnnotateTextTest() {
        roots_.Append({"hund", "dog", RootWithAffixes});
        affixes_.Add({"o", "", AffixOuter, SuffixKind, 0});
        settings_.InputName = dir_.File("input.txt");
        settings_.OutputName = dir_.File("listing.txt");
        settings_.ShowProgress = false;
    }

    RunStatistics Annotate(std::string_view input) {
        dir_.Write("input.txt", input);
        RunContext run{console_, files_, settings_, substitutions_, analyser_, unknown_, nullptr};
        const RunStatistics statistics = AnnotateText(run);
        // The total left in the context has to agree with the returned one.
        EXPECT_EQ(run.statistics.Total, statistics.Total);
        return statistics;
    }
    std::string Listing() const { return dir_.Read("listing.txt"); }
    std::string UnknownWords() const {
        std::string joined;
        // A blank follows each entry, the last one too, so expected lists end in a blank.
        for (const RootText& entry : unknown_.Entries()) joined += entry.Str() + " ";
        return joined;
    }

    ScratchDir dir_;
    CapturedConsole console_;
    FileUtilities files_{console_};
    AnnotateSettings settings_;
    SubstitutionTable substitutions_ = BuildSubstitutionTable("^/x&u~/ux&w/ux");
    RootDictionary roots_;
    AffixTable affixes_;
    RootLookup lookup_{roots_, "aeo", false};
    RulesSearch analyser_{lookup_, affixes_};
    UnknownWordList unknown_;
};

const std::string kLabel = "\x91\xA4\xA5\xAB\xA0\xAD\xAE: ";  // "Сделано: " in CP866

TEST_F(AnnotateTextTest, AnnotatesTheWorkedExample) {
    settings_.UnknownMark = "*";
    const RunStatistics s = Annotate(" Hundo, Xyz.\r\n\r\n");
    // [dog]-o is 7 wide, so Hundo gets two blanks, and Xyz gets one to match Xyz with its mark.
    // The empty input line produces an empty pair and a blank line of its own, which with the
    // first pair's blank line makes four empty strings.
    EXPECT_EQ(Listing(), CrLf({" Hundo  , Xyz .", " [dog]-o, Xyz*.", "", "", "", ""}));
    EXPECT_EQ(console_.Bytes(), "1 / 1 (1) / 2\r\n");
    EXPECT_EQ(UnknownWords(), "xyz ");
    EXPECT_EQ(s.Recognised, 1);
    EXPECT_EQ(s.Unknown, 1);
    EXPECT_EQ(s.DistinctUnknown, 1);
    EXPECT_EQ(s.Total, 2);
}

TEST_F(AnnotateTextTest, CountsEveryOccurrenceAndListsTheAnalysedForm) {
    settings_.NoAlignment = true;
    const RunStatistics s = Annotate("Xyz xyz XYZ C^u hundo\r\nxyz");
    // As written in the listing, folded and respelled in the list.
    EXPECT_EQ(Listing(), CrLf({"Xyz xyz XYZ C^u hundo", "Xyz xyz XYZ C^u [dog]-o", "", "xyz", "xyz", ""}));
    // Four of the five unknown words fold to xyz and C^u becomes cxu, so two are distinct. cxu
    // stands first although it was met later: the list does not follow the order of appearance.
    EXPECT_EQ(UnknownWords(), "cxu xyz ");
    EXPECT_EQ(s.Recognised, 1);
    EXPECT_EQ(s.Unknown, 5);
    EXPECT_EQ(s.DistinctUnknown, 2);
    EXPECT_EQ(s.Total, 6);
    EXPECT_EQ(console_.Bytes(), "1 / 5 (2) / 6\r\n");
}

TEST_F(AnnotateTextTest, ShowsProgressOfTheBytesReadAndStatistics) {
    settings_.ShowProgress = true;
    struct Case {
        const char* input;
        std::string console;
    };
    // The label is 9 columns wide and is wiped by 9 blanks between two carriage returns. After
    // 100% four backspaces step back over the number, and the wipe covers 9 + 4 = 13 columns. An
    // empty input shows no percentage.
    const Case cases[] = {
        {"", kLabel + "\r" + std::string(9, ' ') + "\r" + "0 / 0 (0) / 0\r\n"},
        // Three bytes without a line end are the whole text: 100%, never more.
        {"abc", kLabel + "100%\b\b\b\b\r" + std::string(13, ' ') + "\r" + "0 / 1 (1) / 1\r\n"},
    };
    for (const Case& c : cases) {
        // Console and unknown list are new for each case, or output and words from the first would
        // carry over into the second.
        CapturedConsole console;
        FileUtilities files(console);
        UnknownWordList unknown;
        dir_.Write("input.txt", c.input);
        RunContext run{console, files, settings_, substitutions_, analyser_, unknown, nullptr};
        AnnotateText(run);
        EXPECT_EQ(console.Bytes(), c.console) << c.input;
    }
    EXPECT_EQ(Listing(), CrLf({"abc", "abc", ""}));
}

TEST_F(AnnotateTextTest, AWordTooLongToAnalyseIsShownWholeAndListedByItsStart) {
    settings_.NoAlignment = true;
    std::string word;
    for (int i = 0; i < 200; ++i) word += "Ĉ";  // 400 bytes
    const RunStatistics s = Annotate("hundo " + word + "\n");
    // The input's bare LF is kept in the listing, so CrLf is not used here. The list entry holds 8
    // folded letters, each respelled as cx, which makes 16 characters.
    EXPECT_EQ(Listing(), "hundo " + word + "\n[dog]-o " + word + "\n\n");
    EXPECT_EQ(UnknownWords(), "cxcxcxcxcxcxcxcx ");
    EXPECT_EQ(s.Unknown, 1);
}

// The mark follows an unknown word of any length, also where the word and
// the mark together pass 255 bytes.
TEST_F(AnnotateTextTest, TheMarkFollowsAnUnknownWordOfAnyLength) {
    settings_.NoAlignment = true;
    std::string utf8Word;
    for (int i = 0; i < 127; ++i) utf8Word += "é";  // 254 bytes
    // With the one-byte mark the totals are 255, 256 and 257 bytes; 254 bytes of é and the
    // two-byte ŭ make 256.
    const struct {
        std::string word;
        const char* mark;
    } cases[] = {
        {std::string(254, 'q'), "*"},
        {std::string(255, 'q'), "*"},
        {std::string(256, 'q'), "*"},
        {utf8Word, "ŭ"},
    };
    for (const auto& c : cases) {
        settings_.UnknownMark = c.mark;
        Annotate(c.word + "\n");
        EXPECT_EQ(Listing(), c.word + "\n" + c.word + c.mark + "\n\n") << c.word.size();
    }
}

TEST_F(AnnotateTextTest, LinesPastOneMebibyteComeInPiecesThatDoNotShow) {
    settings_.BlankLines = false;
    // 13 bytes a unit: the pieces end inside a unit, once inside a "ĉ".
    std::string line;
    const int units = 100000;
    // The 100000 units make 1,500,000 bytes, past the 1,048,576 of a mebibyte. Each holds two
    // words, hence the total checked below.
    for (int i = 0; i < units; ++i) line += "hundo ĉĉhund ";
    const RunStatistics s = Annotate(line + "\n");
    EXPECT_EQ(s.Total, 2 * units);
    const std::string listing = Listing();
    // A first line so long that it is written before its end is read: CR LF.
    std::vector<std::string> lines;
    // Relies on every line ending in CR LF, the last included: without one, find returns npos,
    // npos + 2 wraps round to 1, and the loop would not end.
    for (std::size_t start = 0; start < listing.size();) {
        const std::size_t end = listing.find("\r\n", start);
        lines.push_back(listing.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_GT(lines.size(), 4u);
    // Every full pair is the same; only the last one is shorter.
    for (std::size_t i = 2; i + 2 < lines.size(); ++i) EXPECT_EQ(lines[i], lines[i % 2]) << i;
    // One unit takes 7 + 1 + 6 + 1 = 15 columns. Five fill 75, and the next word, 7 wide, would
    // pass 80.
    EXPECT_EQ(lines[0], "hundo   ĉĉhund hundo   ĉĉhund hundo   ĉĉhund hundo   ĉĉhund hundo   ĉĉhund ");
}

TEST_F(AnnotateTextTest, AMissingInputStopsBeforeTheListingIsTouched) {
    dir_.Write("listing.txt", "keep me");
    settings_.InputName = dir_.File("missing.txt");
    RunContext run{console_, files_, settings_, substitutions_, analyser_, unknown_, nullptr};
    EXPECT_THROW(AnnotateText(run), FatalStop);
    EXPECT_EQ(Listing(), "keep me");
}

TEST_F(AnnotateTextTest, AListingNamedLikeTheInputLeavesTheInputAlone) {
    settings_.OutputName = dir_.Path() + "/./input.txt";  // another spelling of the input's name
    const std::string failure = "File \"" + std::string(settings_.OutputName.View()) + "\" can't be created !\r\n";
    struct Case {
        const char* input;
        int stop;  // the first write to the closed listing, or its close
    };
    // An empty input gives nothing to write, so the failed creation surfaces as a stop only at the
    // close.
    for (const Case& c : {Case{"Hundo\r\n", NotOpenForOutput}, Case{"", FileNotOpen}}) {
        CapturedConsole console;
        FileUtilities files(console);
        dir_.Write("input.txt", c.input);
        RunContext run{console, files, settings_, substitutions_, analyser_, unknown_, nullptr};
        int number = 0;
        try {
            AnnotateText(run);
        } catch (const IoStop& stop) {
            number = stop.Number;
        }
        EXPECT_EQ(number, c.stop) << c.input;
        // The exact match also shows that no statistics line follows the message.
        EXPECT_EQ(console.Bytes(), failure) << c.input;
        EXPECT_EQ(dir_.Read("input.txt"), c.input);
    }
}

}  // namespace
