// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs at the edges of what the program holds: a word longer than a line
// is held, a word wider than the wrap column, a full unknown-word list in a
// text with LF line ends, root lines without a blank or with a root past a
// line's 255 bytes, the help and the version on a full disk, and the trace
// of a word too long to be analysed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;

// A word of 3 MiB, read in pieces of 1 MiB, is one unknown word: counted
// once, listed once by its first bytes, and shown whole in both lines.
TEST(OddInputsTest, WordLongerThanAPieceIsOneWord) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    const std::string word(3 << 20, 'x');
    dir.Write("text.txt", word + " hundo\n");
    RunResult r = RunMorvelin(dir.Path(), {"/p/u", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_TRUE(EndsWith(r.Err, "1 / 1 (1) / 2\r\n")) << r.Err;
    // No line end is seen before the first piece: the list ends its lines with CR LF.
    EXPECT_EQ(dir.Read("nekonata.dic"), std::string(16, 'x') + "\r\n");
    const std::string listing = dir.Read("out.txt");
    EXPECT_EQ(std::count(listing.begin(), listing.end(), 'x'), static_cast<std::ptrdiff_t>(2 * word.size()));
    EXPECT_NE(listing.find("[dog]-o"), std::string::npos);
    EXPECT_EQ(dir.Read("text.txt"), word + " hundo\n");
}

// A word wider than the line stands at the start of the listing's first
// pair, with no empty pair before it.
TEST(OddInputsTest, WideWordMakesNoEmptyPair) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    const std::string word(100, 'a');
    RunResult r = RunMorvelin(dir.Path(), {}, word + "\n");
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, word + "\n" + word + "\n\n");
    RunResult after = RunMorvelin(dir.Path(), {}, "hundo " + word + "\n");
    EXPECT_EQ(after.Out, "hundo   \n[dog]-o \n\n" + word + "\n" + word + "\n\n");
}

// The line that ends a full list follows the list: CP866 with CR LF, UTF-8
// with LF.
TEST(OddInputsTest, FullListMarkerFollowsTheListsEncoding) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    static constexpr auto kMarker = Cp866("*** СПИСОК УРЕЗА");
    struct Case {
        std::string LineEnd, Marker;
    };
    for (const Case& c : std::vector<Case>{{"\r\n", std::string(kMarker.View())}, {"\n", "*** СПИСОК УРЕЗА"}}) {
        SCOPED_TRACE(c.LineEnd.size());
        std::string text;
        for (int i = 0; i < 1001; ++i)
            text += std::string("zq") + static_cast<char>('a' + i / 400) + static_cast<char>('a' + i / 20 % 20) +
                    static_cast<char>('a' + i % 20) + c.LineEnd;
        dir.Write("text.txt", text);
        RunResult r = RunMorvelin(dir.Path(), {"/p/u", "text.txt", "out.txt"});
        EXPECT_EQ(r.ExitCode, 0);
        const std::string list = dir.Read("nekonata.dic");
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1000);
        EXPECT_EQ(list.substr(0, 5 + c.LineEnd.size()), "zqaaa" + c.LineEnd);
        EXPECT_TRUE(EndsWith(list, "zqcjs" + c.LineEnd + c.Marker + c.LineEnd)) << list.substr(list.size() - 60);
    }
}

// A line without a blank is a root without a translation, said as such; a
// root part longer than a line holds is warned about as a long root; a root
// part that is only a mark is skipped with a warning; no empty root is
// stored (it would break the order and be found nowhere).
TEST(OddInputsTest, RootLinesWithoutTranslationAreWarnedAbout) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    const std::string longRoot(300, 'z');
    const std::string roots = CrLf({"hund", ": x", "kat cat", longRoot + " tr", ". y"});
    dir.Write("roots.dic", roots);
    dir.Write("roots.ini", CrLf({"cxefa=roots.dic"}));
    dir.Write("text.txt", "hundo kato\r\n");
    RunResult r = RunMorvelin(dir.Path(), {"/p/iroots.ini", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    static constexpr auto kRoot = Cp866("Корень \"");
    static constexpr auto kNone = Cp866("\" без перевода");
    static constexpr auto kLonger = Cp866("\" длиннее  16 символов!");
    static constexpr auto kSkipped = Cp866("\" без корня, строка пропущена");
    const std::string cut(255, 'z');
    EXPECT_EQ(r.Err, kBanner + WarningLine(std::string(kRoot.View()) + "hund" + std::string(kNone.View())) +
                         WarningLine(std::string(kRoot.View()) + ":" + std::string(kSkipped.View())) +
                         WarningLine(std::string(kRoot.View()) + cut + std::string(kLonger.View())) +
                         WarningLine(std::string(kRoot.View()) + cut + std::string(kNone.View())) +
                         WarningLine(std::string(kRoot.View()) + "." + std::string(kSkipped.View())) +
                         SizesLine("3/1/5") + "1 / 1 (1) / 2\r\n");
    EXPECT_EQ(dir.Read("out.txt"), "hundo kato   \r\nhundo [cat]-o\r\n\r\n");
    EXPECT_EQ(dir.Read("roots.dic"), roots);
}

// The help and the version written to a full disk are a write error, whose
// stop line then reaches the console.
TEST(OddInputsTest, HelpAndVersionOnAFullDiskAreWriteErrors) {
    ScratchDir dir;
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        RunOptions options;
        options.StdoutPath = "/dev/full";
        RunResult r = RunMorvelinWith(dir.Path(), {option}, options);
        EXPECT_EQ(r.ExitCode, 101);
        EXPECT_TRUE(EndsWith(r.Err, "Runtime error 101 at writing \"\".\r\n")) << r.Err;
    }
}

// A word too long to be analysed has no trace, not even of its spelling;
// the short word before it has its own.
TEST(OddInputsTest, WordTooLongToAnalyseIsNotTraced) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    std::string word;
    for (int i = 0; i < 150; ++i) word += "c^";
    dir.Write("text.txt", "c^o " + word + "\r\n");
    RunResult r = RunMorvelin(dir.Path(), {"/p/d", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    const std::string trace = dir.Read("debug.log");
    EXPECT_NE(trace.find("cxo"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("c^c^"), std::string::npos) << trace.substr(0, 200);
    EXPECT_EQ(trace.find("cxcx"), std::string::npos) << trace.substr(0, 200);
}
