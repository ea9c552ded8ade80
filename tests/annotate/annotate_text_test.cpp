// The annotation loop over a tiny in-memory dictionary (the root hund "dog"
// with affixes, the word-final suffix o): listing, statistics line, progress,
// unknown words, and a listing named like the input.
#include <gtest/gtest.h>

#include <string>

#include "analysis/root_lookup.h"
#include "analysis/substitutions.h"
#include "analysis/word_analysis.h"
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
        EXPECT_EQ(run.statistics.Total, statistics.Total);
        return statistics;
    }
    std::string Listing() const { return dir_.Read("listing.txt"); }
    std::string UnknownWords() const {
        std::string joined;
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
    WordAnalyser analyser_{lookup_, affixes_, nullptr};
    UnknownWordList unknown_;
};

const std::string kLabel = "\x91\xA4\xA5\xAB\xA0\xAD\xAE: ";  // "Сделано: " in CP866

TEST_F(AnnotateTextTest, AnnotatesTheWorkedExample) {
    settings_.UnknownMark = "*";
    const RunStatistics s = Annotate(" Hundo, Xyz.\r\n\r\n");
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
    EXPECT_EQ(UnknownWords(), "cxu xyz ");
    EXPECT_EQ(s.Recognised, 1);
    EXPECT_EQ(s.Unknown, 5);
    EXPECT_EQ(s.DistinctUnknown, 2);
    EXPECT_EQ(s.Total, 6);
    EXPECT_EQ(console_.Bytes(), "1 / 5 (2) / 6\r\n");
}

TEST_F(AnnotateTextTest, ShowsProgressAndStatistics) {
    settings_.ShowProgress = true;
    struct Case {
        const char* input;
        std::string console;
    };
    const Case cases[] = {
        {"", kLabel + "\r" + std::string(9, ' ') + "\r" + "0 / 0 (0) / 0\r\n"},
        // Three bytes without a line end count as five: 166%.
        {"abc", kLabel + "166%\b\b\b\b\r" + std::string(13, ' ') + "\r" + "0 / 1 (1) / 1\r\n"},
    };
    for (const Case& c : cases) {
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
        EXPECT_EQ(console.Bytes(), failure) << c.input;
        EXPECT_EQ(dir_.Read("input.txt"), c.input);
    }
}

}  // namespace
