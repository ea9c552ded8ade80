// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that must leave the user's files as they were even when the command
// line is wrong: standard output appended to a file of the run, "/i" with
// the configuration's name as a separate argument, a listing named like the
// trace or the list, and a stop line that standard output cannot take.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;

namespace {

constexpr char kText[] = "hundo xyzzy\r\n";

// Every file of the scratch directory and its bytes.
std::map<std::string, std::string> FilesOf(const ScratchDir& dir, const std::vector<std::string>& names) {
    std::map<std::string, std::string> files;
    for (const std::string& name : names) files[name] = dir.Exists(name) ? dir.Read(name) : "(none)";
    return files;
}

// A run in the directory whose standard output is appended to one of its files.
RunResult RunAppendingTo(const ScratchDir& dir, const std::string& name, const std::vector<std::string>& args,
                         std::vector<std::string> environment = {}) {
    RunOptions options;
    options.StdoutPath = dir.File(name);
    options.AppendToStdoutPath = true;
    options.Environment = std::move(environment);
    return RunMorvelinWith(dir.Path(), args, options);
}

}  // namespace

// Standard output appended to a dictionary, the input, the list or the
// trace: the listing is refused, its stop line goes to the console only,
// and every file keeps its bytes.
TEST(GuardedFilesTest, StopLineNeverGoesIntoAFileOfTheRun) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("s.txt", kText);
    dir.Write("nekonata.dic", "old\r\n");
    dir.Write("debug.log", "OLD\r\n");
    const std::vector<std::string> names = {"cxefa.dic", "sufikso.dic", "prefikso.dic", "s.txt", "nekonata.dic",
                                            "debug.log"};
    const auto before = FilesOf(dir, names);
    struct Case {
        std::string Switches, StandardOutput;
    };
    for (const Case& c : std::vector<Case>{{"/p", "cxefa.dic"}, {"/p", "s.txt"}, {"/p/u", "nekonata.dic"},
                                          {"/p/d", "debug.log"}}) {
        SCOPED_TRACE(c.Switches + " >> " + c.StandardOutput);
        RunResult r = RunAppendingTo(dir, c.StandardOutput, {c.Switches, "s.txt"});
        EXPECT_EQ(r.ExitCode, 105);
        EXPECT_TRUE(EndsWith(r.Err, CreationFailure("") + "Runtime error 105 at writing \"\".\r\n")) << r.Err;
        EXPECT_EQ(FilesOf(dir, names), before);
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
    // The UTF-8 face names standard output and says why.
    RunResult r = RunAppendingTo(dir, "cxefa.dic", {"-q", "s.txt"}, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(r.ExitCode, 105);
    EXPECT_EQ(r.Err, "morvelin: standard output: The run reads or writes this file itself\n"
                     "morvelin: Runtime error 105 at writing \"\".\n");
    EXPECT_EQ(FilesOf(dir, names), before);
}

// "/i" standing alone before the name of a file that is not meant as the
// input stops the run before anything is written, showing the spelling
// meant; a configuration piped in after a lone "/i" is still read.
TEST(GuardedFilesTest, LoneConfigSwitchBeforeAFileNameStops) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("en.ini", CrLf({"cxefa=cxefa.dic"}));
    dir.Write("s.txt", kText);
    dir.Write("t.txt", "my text\r\n");
    const std::vector<std::string> names = {"en.ini", "s.txt", "t.txt", "debug.log", "nekonata.dic"};
    const auto before = FilesOf(dir, names);
    static constexpr auto kJoin = Cp866("Имя файла инициализации пишется слитно с ключом: /i");
    struct Case {
        std::vector<std::string> Args;
        std::string Input;
    };
    const std::vector<Case> refused = {
        {{"/i", "en.ini", "t.txt"}, ""},                       // empty input
        {{"/p/i", "en.ini", "t.txt"}, "cxefa=cxefa.dic\r\n"},  // a name ending in .ini
        {{"/i", "s.txt", "t.txt"}, ""},                        // any file while the input is empty
        {{"/u/i", dir.File("en.ini"), "t.txt"}, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
        RunResult r = RunMorvelin(dir.Path(), c.Args, c.Input);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_EQ(r.Err, kBanner + ErrorLine(std::string(kJoin.View()) + c.Args[1]));
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(FilesOf(dir, names), before);
    }
    RunResult piped = RunMorvelin(dir.Path(), {"/p/i", "s.txt", "out.txt"}, "cxefa=cxefa.dic\x1a");
    EXPECT_EQ(piped.ExitCode, 0) << piped.Err;
    EXPECT_EQ(dir.Read("out.txt"), "hundo   xyzzy\r\n[dog]-o xyzzy\r\n\r\n");
    RunResult joined = RunMorvelin(dir.Path(), {"/p/ien.ini", "s.txt", "out.txt"});
    EXPECT_EQ(joined.ExitCode, 0) << joined.Err;
    EXPECT_EQ(dir.Read("out.txt"), "hundo   xyzzy\r\n[dog]-o xyzzy\r\n\r\n");
    EXPECT_EQ(FilesOf(dir, names), before);
}

// A listing named like the trace or the list is refused, and that file
// keeps its bytes: the run's own trace is dropped with its temporary.
TEST(GuardedFilesTest, RefusedListingLeavesTraceAndListAsTheyWere) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("s.txt", kText);
    dir.Write("debug.log", "OLD\n");
    dir.Write("nekonata.dic", "old\r\n");
    const std::vector<std::string> names = {"s.txt", "debug.log", "nekonata.dic"};
    const auto before = FilesOf(dir, names);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"/p/d", "s.txt", "debug.log"}, {"/p/d/u", "s.txt", "./debug.log"}, {"/p/u", "s.txt", "nekonata.dic"}}) {
        SCOPED_TRACE(args[0] + " " + args[2]);
        RunResult r = RunMorvelin(dir.Path(), args);
        EXPECT_EQ(r.ExitCode, 105);
        EXPECT_EQ(r.Out, "Runtime error 105 at writing \"" + args[2] + "\".\r\n");
        EXPECT_EQ(FilesOf(dir, names), before);
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
}

// The listing fails on a full disk (the file size limit stands in for it)
// while standard output cannot take the stop line either (/dev/full, or a
// log at the limit on the same disk): the line is shown on the console.
TEST(GuardedFilesTest, StopLineThatStandardOutputCannotTakeIsShown) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    std::string text;
    for (int i = 0; i < 300; ++i) text += "Mi vidas malbonajn hundetojn kaj vaporsxipojn\r\n";
    dir.Write("big.txt", text);
    ASSERT_EQ(RunMorvelin(dir.Path(), {"/p", "big.txt", "whole.txt"}).ExitCode, 0);
    const std::string whole = dir.Read("whole.txt");
    const std::string log(4096, 'L');
    for (const std::string& out : {std::string("/dev/full"), dir.File("run.log")}) {
        SCOPED_TRACE(out);
        dir.Write("run.log", log);
        RunOptions options;
        options.StdoutPath = out;
        options.AppendToStdoutPath = true;
        options.Limits = {{RLIMIT_FSIZE, 4096}};
        RunResult r = RunMorvelinWith(dir.Path(), {"/p", "big.txt", "l.txt"}, options);
        EXPECT_EQ(r.ExitCode, 101);
        EXPECT_TRUE(EndsWith(r.Err, "Runtime error 101 at writing \"l.txt\".\r\n")) << r.Err;
        EXPECT_EQ(dir.Read("l.txt"), whole.substr(0, 4096));
        EXPECT_EQ(dir.Read("run.log"), log);
        EXPECT_EQ(dir.Read("big.txt"), text);
    }
}
