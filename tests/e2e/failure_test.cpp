// SPDX-License-Identifier: GPL-3.0-or-later
// Failure paths of whole runs: files that cannot be created or written, an
// input that is a directory or the listing itself, Ctrl-Break.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/e2e_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

// Starts the real program in a scratch directory and checks how it stops when a file, memory or
// the user fails it. Each test writes the small dictionaries first, so that loading them is not
// the failure under test, then compares the exit code with what reached the console and standard
// output. A listing, list or trace that cannot be created gives 105 when the text has words and
// 103 when it is empty. The last test forks by itself instead of using the run helpers, since it
// must signal the child while it runs.
TEST(FailureTest, ListingOnAFullDiskStopsWith101) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"kaj"}));
    // /dev/full opens normally and fails only when written, so the stop is 101 and the console
    // shows no creation failure.
    RunResult r = RunMorvelin(dir.Path(), {"/p", "text.txt", "/dev/full"});
    EXPECT_EQ(r.ExitCode, 101);
    EXPECT_EQ(r.Out, "Runtime error 101 at writing \"/dev/full\".\r\n");
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5"));  // no statistics: nothing reported as success
}

TEST(FailureTest, ListingThatCannotBeCreated) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"kaj"}));
    dir.Write("empty.txt", "");
    RunResult r = RunMorvelin(dir.Path(), {"/p", "text.txt", "nodir/out.txt"});
    EXPECT_EQ(r.ExitCode, 105);
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + CreationFailure("nodir/out.txt"));
    EXPECT_EQ(r.Out, "Runtime error 105 at writing \"nodir/out.txt\".\r\n");

    // With an empty text the same bad path surfaces at closing instead of writing, hence 103.
    RunResult empty = RunMorvelin(dir.Path(), {"/p", "empty.txt", "nodir/out.txt"});
    EXPECT_EQ(empty.ExitCode, 103);
    EXPECT_EQ(empty.Out, "Runtime error 103 at closing \"nodir/out.txt\".\r\n");
}

TEST(FailureTest, ListingInAReadOnlyDirectory) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"kaj"}));
    dir.Write("empty.txt", "");
    ::mkdir(dir.File("ro").c_str(), 0555);
    ::chmod(dir.Path().c_str(), 0755);  // the unprivileged run must reach the dictionaries
    // Root ignores the 0555 mode and would create the file, so this run needs an unprivileged
    // user.
    RunResult r = RunMorvelinUnprivileged(dir.Path(), {"/p", "text.txt", "ro/out.txt"});
    EXPECT_EQ(r.ExitCode, 105);
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + CreationFailure("ro/out.txt"));
    RunResult empty = RunMorvelinUnprivileged(dir.Path(), {"/p", "empty.txt", "ro/out.txt"});
    EXPECT_EQ(empty.ExitCode, 103);
    EXPECT_FALSE(dir.Exists("ro/out.txt"));
}

TEST(FailureTest, ListingNamedLikeTheInputLeavesTheInputUntouched) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    const std::string text = CrLf({"kaj mi", "hundo"});
    dir.Write("text.txt", text);
    // Three spellings of one file: comparing the arguments as strings would catch only the first.
    for (const std::string& listing : {std::string("text.txt"), std::string("./text.txt"), dir.File("text.txt")}) {
        RunResult r = RunMorvelin(dir.Path(), {"/p", "text.txt", listing});
        EXPECT_EQ(r.ExitCode, 105) << listing;
        EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + CreationFailure(listing));
        // The text is written once, before the loop, so damage done by any spelling shows here.
        EXPECT_EQ(dir.Read("text.txt"), text);
    }
}

TEST(FailureTest, InputThatIsADirectory) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    ::mkdir(dir.File("sub").c_str(), 0755);
    RunResult r = RunMorvelin(dir.Path(), {"/p", "sub", "out.txt"});
    EXPECT_EQ(r.ExitCode, 1);
    static constexpr auto kNoInput = Cp866("Не открыть файл \"sub\"");
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + ErrorLine(kNoInput.View()));
    // The input is refused before a listing is created.
    EXPECT_FALSE(dir.Exists("out.txt"));
}

TEST(FailureTest, UnknownWordFileAndTraceThatCannotBeCreated) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"zeto kaj"}));
    dir.Write("empty.txt", "");

    ::mkdir(dir.File("nekonata.dic").c_str(), 0755);
    // A directory holding the output's name blocks its creation even for root. The statistics come
    // before the failure here: two words, one of them unknown.
    RunResult listed = RunMorvelin(dir.Path(), {"/u", "text.txt"});
    EXPECT_EQ(listed.ExitCode, 105);
    EXPECT_EQ(listed.Err, std::string(kBanner) + SizesLine("6/1/5") + "1 / 1 (1) / 2\r\n" + CreationFailure("nekonata.dic"));
    RunResult none = RunMorvelin(dir.Path(), {"/u", "empty.txt"});
    EXPECT_EQ(none.ExitCode, 103);

    ::mkdir(dir.File("debug.log").c_str(), 0755);
    // The trace fails earlier than the list does: no statistics line precedes its creation
    // failure.
    RunResult trace = RunMorvelin(dir.Path(), {"/d", "text.txt"});
    EXPECT_EQ(trace.ExitCode, 105);
    EXPECT_EQ(trace.Err, std::string(kBanner) + SizesLine("6/1/5") + CreationFailure("debug.log"));
    EXPECT_EQ(trace.Out, "Runtime error 105 at writing \"debug.log\".\r\n");
    RunResult emptyTrace = RunMorvelin(dir.Path(), {"/d", "empty.txt"});
    EXPECT_EQ(emptyTrace.ExitCode, 103);
}

TEST(FailureTest, MemoryExhaustionIsAnErrorStop) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves far more address space than the limit";
#endif
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    std::string roots;
    for (int i = 0; i < 6000; ++i) roots += "r" + std::to_string(100000 + i) + " x\r\n";
    dir.Write("cxefa.dic", roots);
    dir.Write("text.txt", CrLf({"kaj"}));
    RunResult r = RunMorvelinWithMemoryLimit(dir.Path(), {"/p", "text.txt", "out.txt"}, 4 * 1024);
    // Exit code 127 or a silent console means the program never got as far as its own error
    // handling, so there is nothing to judge.
    if (r.ExitCode == 127 || r.Err.empty()) GTEST_SKIP() << "the program cannot even start in this address space";
    static constexpr auto kOutOfMemory = Cp866("Не хватает памяти");
    EXPECT_EQ(r.ExitCode, 1);
    const std::string expected = ErrorLine(kOutOfMemory.View());
    // Without this check the unsigned subtraction below would wrap for a shorter text. Only the
    // tail is compared, because what is printed before it depends on where memory ran out.
    ASSERT_GE(r.Err.size(), expected.size());
    EXPECT_EQ(r.Err.substr(r.Err.size() - expected.size()), expected);
    // The UTF-8 face says it in its own way, wherever memory ran out.
    RunOptions options;
    // RLIMIT_AS counts bytes: 4 * 1024 * 1024 is 4 MiB.
    options.Limits = {{RLIMIT_AS, 4L * 1024 * 1024}};
    options.Environment = {"LC_ALL=C.UTF-8"};
    RunResult utf8 = RunMorvelinWith(dir.Path(), {"/p", "text.txt", "out.txt"}, options);
    EXPECT_EQ(utf8.ExitCode, 1);
    // The leading newline requires the message to start on a line of its own.
    EXPECT_TRUE(EndsWith(utf8.Err, "\nmorvelin: Out of memory\n")) << utf8.Err;
}

TEST(FailureTest, CtrlBreakEndsTheRunWith255) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    // Console output goes to a file so that the parent can poll it while the child runs.
    std::string errPath = dir.File("stderr");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setsid();
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int out = ::open("/dev/null", O_WRONLY);
        // 127 marks a failed setup, and _exit keeps the forked copy from running the test
        // program's exit handlers.
        if (err < 0 || out < 0 || ::chdir(dir.Path().c_str()) != 0) ::_exit(127);
        ::dup2(input[0], 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::close(input[1]);
        ::setenv("LC_ALL", "ru_RU.CP866", 1);  // the DOS face
        ::execl(MORVELIN_BINARY, MORVELIN_BINARY, "/d/u", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    // Wait until the run is reading its input (the sizes line is on the console).
    for (int i = 0; i < 500 && ReadFileBytes(errPath).find(SizesLine("6/1/5")) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above gives up after 500 * 10 ms, about 5 seconds. The write end stays open until
    // the child has been reaped, so end of input cannot finish the run in place of the signal.
    ASSERT_EQ(::write(input[1], "kaj\r\n", 5), 5);
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    // A child killed by SIGINT would fail here: the program has to catch the signal and exit by
    // itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    std::string err = ReadFileBytes(errPath);
    EXPECT_EQ(err.substr(err.size() - 4), "^C\r\n");
    // The trace is renamed into place, the temporaries of the trace and of
    // the list are gone.
    EXPECT_TRUE(dir.Exists("debug.log"));
    EXPECT_FALSE(dir.Exists("nekonata.dic"));
    // Temporaries have names starting with a dot; the iterator leaves out "." and "..", so a dot
    // name found here is a leftover.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}
