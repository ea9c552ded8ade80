// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that must not destroy a file they should not touch: the listing named
// like a file of the run, over-long names, the unknown-word list and the
// trace written through temporaries (full disk, planted links, parallel
// runs), write errors that signals or close would hide, closed standard
// descriptors and a FIFO as the input.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;

namespace {

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Sorted lines of distinct unknown words, made of letters that no spelling
// rule changes (a to t).
std::string UnknownWords(int count, char tag) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string("zq") + tag + static_cast<char>('a' + i / 20 % 20) + static_cast<char>('a' + i % 20) + "\r\n";
    return text;
}

constexpr char kText[] = "hundo xyzzy\r\n";

// A text of the same known sentence, line after line.
std::string Sentences(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "Mi vidas malbonajn hundetojn kaj vaporsxipojn\r\n";
    return text;
}

}  // namespace

// The listing is refused (creation failure, then 105 at the first write or
// 103 at the close) when it names, in any spelling or through a link, a file
// the run reads or one it writes itself; the file keeps its contents.
TEST(SafetyTest, ListingNeverReplacesAFileOfTheRun) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("morvelin.ini", CrLf({"aldono=aldono.dic"}));
    dir.Write("aldono.dic", CrLf({"zeto\tzeta"}));
    dir.Write("text.txt", kText);
    dir.Write("empty.txt", "");
    ASSERT_EQ(::symlink("morvelin.ini", dir.File("link-ini").c_str()), 0);
    ASSERT_EQ(::symlink("debug.log", dir.File("link-log").c_str()), 0);
    const std::vector<std::string> kept = {"cxefa.dic", "sufikso.dic", "prefikso.dic", "morvelin.ini", "aldono.dic"};
    std::vector<std::string> before;
    for (const std::string& name : kept) before.push_back(dir.Read(name));

    struct Case {
        std::string Switches, Input, Listing;
        int Exit;
    };
    const std::vector<Case> cases = {
        {"/p", "text.txt", "cxefa.dic", 105},         {"/p", "text.txt", "./sufikso.dic", 105},
        {"/p", "text.txt", dir.File("prefikso.dic"), 105}, {"/p", "text.txt", "link-ini", 105},
        {"/p", "text.txt", "aldono.dic", 105},        {"/p", "empty.txt", "cxefa.dic", 103},
        {"/p/u", "text.txt", "nekonata.dic", 105},    {"/p/u", "empty.txt", "./nekonata.dic", 103},
        {"/p/d", "text.txt", "debug.log", 105},       {"/p/d", "text.txt", "link-log", 105},
    };
    dir.Write("nekonata.dic", "old\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Switches + " " + c.Listing);
        RunResult r = RunMorvelin(dir.Path(), {c.Switches, c.Input, c.Listing});
        EXPECT_EQ(r.ExitCode, c.Exit);
        EXPECT_TRUE(EndsWith(r.Err, CreationFailure(c.Listing))) << r.Err;
        const std::string stop = c.Exit == 105 ? "writing" : "closing";
        EXPECT_EQ(r.Out, "Runtime error " + std::to_string(c.Exit) + " at " + stop + " \"" + c.Listing + "\".\r\n");
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(dir.Read(kept[i]), before[i]) << kept[i];
        EXPECT_EQ(dir.Read("nekonata.dic"), "old\r\n");
        // The trace of a run whose listing named debug.log is dropped.
        EXPECT_FALSE(dir.Exists("debug.log"));
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
    EXPECT_TRUE(IsLink(dir.File("link-ini")));
}

// A name longer than the 255 bytes the program keeps is "path not found",
// never its first 255 bytes, which may name an existing file.
TEST(SafetyTest, OverlongNamesOpenNothing) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    // A directory whose path is 244 bytes long, holding the file that the cut
    // name of the listing would name.
    std::string deep = dir.Path();
    while (deep.size() < 244) {
        deep += "/" + std::string(std::min<std::size_t>(100, 243 - deep.size()), 'd');
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep;
    }
    ASSERT_EQ(deep.size(), 244u);
    WriteFileBytes(deep + "/nnnnnnnnnn", "keep me");
    const std::string listing = deep + "/nnnnnnnnnn.listing";
    RunResult r = RunMorvelin(dir.Path(), {"/p", "text.txt", listing});
    EXPECT_EQ(r.ExitCode, 105);
    EXPECT_EQ(ReadFileBytes(deep + "/nnnnnnnnnn"), "keep me");
    EXPECT_NE(r.Err.find("can't be created !"), std::string::npos);

    const std::string longName(300, 'n');
    RunResult flat = RunMorvelin(dir.Path(), {"/p", "text.txt", longName});
    EXPECT_EQ(flat.ExitCode, 105);
    EXPECT_FALSE(dir.Exists(longName.substr(0, 255)));

    RunResult input = RunMorvelin(dir.Path(), {"/p", dir.Path() + "/./" + longName, "out.txt"});
    EXPECT_EQ(input.ExitCode, 1);
    EXPECT_FALSE(dir.Exists("out.txt"));
}

// Writing the list fails when the disk is full: the old list stays whole and
// no temporary is left. A small tmpfs is the full disk where this process may
// mount one; elsewhere the file size limit stands in for it.
TEST(SafetyTest, UnknownListOnAFullDiskKeepsTheOldList) {
    ScratchDir scratch;
    const std::string disk = scratch.File("disk");
    ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
    const bool mounted = ::geteuid() == 0 && ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0;
    auto write = [&](const std::string& name, const std::string& bytes) { WriteFileBytes(disk + "/" + name, bytes); };
    write("cxefa.dic", CrLf({"hund dog"}));
    write("sufikso.dic", CrLf({"0o:"}));
    write("prefikso.dic", CrLf({"mal"}));
    write("text.txt", UnknownWords(600, 'a'));
    write("nekonata.dic", "old\r\n");
    RunOptions options;
    if (mounted) {
        // Fill what is left of the disk.
        const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(filler, 0);
        const std::string block(1024, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
    } else {
        options.Limits = {{RLIMIT_FSIZE, 1024}};
    }
    RunResult r = RunMorvelinWith(disk, {"/p/u", "text.txt", "/dev/null"}, options);
    EXPECT_EQ(r.ExitCode, 101) << (mounted ? "tmpfs" : "file size limit");
    EXPECT_EQ(r.Out, "Runtime error 101 at writing \"nekonata.dic\".\r\n");
    EXPECT_EQ(ReadFileBytes(disk + "/nekonata.dic"), "old\r\n");
    EXPECT_TRUE(HiddenFilesIn(disk).empty());
    if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
}

// Links planted under the names of the list and the trace are replaced by
// the new files, never followed: the file a dangling link names is not
// created, a file a link names keeps its contents. The mode is the umask's.
TEST(SafetyTest, PlantedLinksAreReplacedNotFollowed) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    dir.Write("precious", "mine\r\n");
    ASSERT_EQ(::symlink(dir.File("absent").c_str(), dir.File("nekonata.dic").c_str()), 0);
    ASSERT_EQ(::symlink(dir.File("precious").c_str(), dir.File("debug.log").c_str()), 0);
    RunResult r = RunMorvelin(dir.Path(), {"/p/u/d", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0) << r.Out;
    EXPECT_FALSE(IsLink(dir.File("nekonata.dic")));
    EXPECT_FALSE(IsLink(dir.File("debug.log")));
    EXPECT_EQ(dir.Read("nekonata.dic"), "xyzzy\r\n");
    EXPECT_NE(dir.Read("debug.log").find("hundo\r\n"), std::string::npos);
    EXPECT_FALSE(dir.Exists("absent"));
    EXPECT_EQ(dir.Read("precious"), "mine\r\n");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("nekonata.dic").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// Only a regular file or a link under the name of the list or the trace is
// replaced: a FIFO (or a device such as /dev/null) there is a creation
// failure and stays what it was, and no temporary is left.
TEST(SafetyTest, SpecialFilesUnderTheNamesAreNotReplaced) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    ASSERT_EQ(::mkfifo(dir.File("debug.log").c_str(), 0600), 0);
    RunResult r = RunMorvelin(dir.Path(), {"/p/d", "text.txt", "out.txt"});
    EXPECT_TRUE(EndsWith(r.Err, CreationFailure("debug.log"))) << r.Err;
    EXPECT_NE(r.ExitCode, 0);
    struct stat info {};
    ASSERT_EQ(::lstat(dir.File("debug.log").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// Twenty runs at once in one directory: each list and trace is written whole
// under a name of its own, so the files left are those of one run each.
TEST(SafetyTest, ParallelRunsLeaveOneCompleteListAndTrace) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    constexpr int Runs = 20;
    constexpr int Words = 40;
    for (int i = 0; i < Runs; ++i)
        dir.Write("text" + std::to_string(i) + ".txt", UnknownWords(Words, static_cast<char>('a' + i)));
    std::vector<pid_t> children;
    for (int i = 0; i < Runs; ++i) {
        const std::string input = "text" + std::to_string(i) + ".txt";
        const std::string output = "out" + std::to_string(i) + ".txt";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull < 0 || ::chdir(dir.Path().c_str()) != 0) ::_exit(127);
            ::setsid();
            ::dup2(devNull, 0);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execl(MORVELIN_BINARY, MORVELIN_BINARY, "/p/u/d", input.c_str(), output.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string list = dir.Read("nekonata.dic");
    ASSERT_EQ(list.size(), static_cast<std::size_t>(Words) * 7);
    EXPECT_EQ(list, UnknownWords(Words, list[2]));  // one run's list, sorted
    // Every first-column line of the trace is a word of one and the same run.
    const std::string trace = dir.Read("debug.log");
    int words = 0;
    for (std::size_t at = 0; at < trace.size(); at = trace.find('\n', at) + 1) {
        if (trace[at] == ' ') continue;
        ++words;
        EXPECT_EQ(trace.substr(at, 3), std::string("zq") + trace[2]);
    }
    EXPECT_EQ(words, Words);
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// SIGXFSZ is ignored: a write past the file size limit is a write error
// (101), the trace written so far is kept and no temporary is left.
TEST(SafetyTest, FileSizeLimitIsAWriteError) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", Sentences(300));
    RunOptions options;
    options.Limits = {{RLIMIT_FSIZE, 4096}};
    RunResult listing = RunMorvelinWith(dir.Path(), {"/p", "text.txt", "out.txt"}, options);
    EXPECT_EQ(listing.ExitCode, 101);
    EXPECT_EQ(listing.Out, "Runtime error 101 at writing \"out.txt\".\r\n");
    RunResult trace = RunMorvelinWith(dir.Path(), {"/p/d", "text.txt", "/dev/null"}, options);
    EXPECT_EQ(trace.ExitCode, 101);
    EXPECT_EQ(trace.Out, "Runtime error 101 at writing \"debug.log\".\r\n");
    EXPECT_TRUE(dir.Exists("debug.log"));
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// When standard output itself fails, its stop line also reaches the console.
TEST(SafetyTest, FailingStandardOutputShowsTheStopOnTheConsole) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    RunOptions options;
    options.StdoutPath = "/dev/full";
    RunResult r = RunMorvelinWith(dir.Path(), {"/p", "text.txt"}, options);
    EXPECT_EQ(r.ExitCode, 101);
    EXPECT_TRUE(EndsWith(r.Err, "Runtime error 101 at writing \"\".\r\n")) << r.Err;
}

// A close that fails (the preloaded library makes it fail for one file) is a
// write error; a list whose close fails does not replace the old one.
TEST(SafetyTest, FailingCloseIsAWriteError) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the preloaded library would come before the sanitizer's runtime";
#endif
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    dir.Write("nekonata.dic", "old\r\n");
    RunOptions options;
    options.Program = MORVELIN_DYNAMIC_BINARY;
    options.Environment = {std::string("LD_PRELOAD=") + MORVELIN_FAIL_CLOSE_LIBRARY,
                           "MORVELIN_TEST_FAIL_CLOSE=/out.txt"};
    RunResult listing = RunMorvelinWith(dir.Path(), {"/p", "text.txt", "out.txt"}, options);
    EXPECT_EQ(listing.ExitCode, 101);
    EXPECT_EQ(listing.Out, "Runtime error 101 at closing \"out.txt\".\r\n");

    options.Environment[1] = "MORVELIN_TEST_FAIL_CLOSE=/.nekonata.dic.";
    RunResult list = RunMorvelinWith(dir.Path(), {"/p/u", "text.txt", "out.txt"}, options);
    EXPECT_EQ(list.ExitCode, 101);
    EXPECT_EQ(list.Out, "Runtime error 101 at closing \"nekonata.dic\".\r\n");
    EXPECT_EQ(dir.Read("nekonata.dic"), "old\r\n");
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());

    options.Environment[1] = "MORVELIN_TEST_FAIL_CLOSE=/nothing-of-the-run";
    EXPECT_EQ(RunMorvelinWith(dir.Path(), {"/p/u", "text.txt", "out.txt"}, options).ExitCode, 0);
    EXPECT_EQ(dir.Read("nekonata.dic"), "xyzzy\r\n");
}

// A closed standard descriptor is opened on /dev/null at start, so no file
// of the run takes its number: neither the listing nor the console ends up
// in the trace.
TEST(SafetyTest, ClosedStandardDescriptorsAreNotReused) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", kText);
    for (int fd : {0, 1, 2}) {
        SCOPED_TRACE(fd);
        RunOptions options;
        options.ClosedDescriptors = {fd};
        RunResult r = RunMorvelinWith(dir.Path(), {"/d", "text.txt"}, options);
        EXPECT_EQ(r.ExitCode, 0);
        const std::string trace = dir.Read("debug.log");
        EXPECT_EQ(trace.substr(0, 7), "hundo\r\n");
        EXPECT_EQ(trace.find("[dog]-o xyzzy"), std::string::npos);
        EXPECT_EQ(trace.find("Morvelin"), std::string::npos);
    }
}

// A FIFO as the input is opened once: fed by a writer at once or slowly,
// every run reads the whole text and none blocks (a second open would wait
// for a writer that is gone, and lose what the first one let in).
TEST(SafetyTest, FifoInputIsOpenedOnce) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", "hundo\r\nkaj\r\n");
    ASSERT_EQ(RunMorvelin(dir.Path(), {"/p", "text.txt", "expected.txt"}).ExitCode, 0);
    const std::string expected = dir.Read("expected.txt");
    ::signal(SIGPIPE, SIG_IGN);  // a reader that went away must not end the test
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Every close of a reading descriptor of the FIFO is seen (identical
    // events in a row would be merged, but the writer's close comes between).
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fifo.c_str(), IN_CLOSE_NOWRITE | IN_CLOSE_WRITE), 0);
    int readerCloses = 0;
    for (int run = 0; run < 30; ++run) {
        SCOPED_TRACE(run);
        std::thread writer([&] {
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            if (fd < 0) return;
            for (const char* line : {"hundo\r\n", "kaj\r\n"}) {
                if (run % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (::write(fd, line, std::char_traits<char>::length(line)) < 0) break;
            }
            ::close(fd);
        });
        RunOptions options;
        options.TimeoutSeconds = 5;
        RunResult r = RunMorvelinWith(dir.Path(), {"/p", "fifo", "out.txt"}, options);
        if (r.ExitCode != 0) {
            // Release a writer still waiting for a reader.
            const int unblock = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            writer.join();
            if (unblock >= 0) ::close(unblock);
        } else {
            writer.join();
        }
        ASSERT_EQ(r.ExitCode, 0);
        EXPECT_EQ(dir.Read("out.txt"), expected);
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if ((event->mask & IN_CLOSE_NOWRITE) != 0) ++readerCloses;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        EXPECT_EQ(readerCloses, run + 1);  // the program opened the FIFO once
    }
    ::close(watch);
}

// With a suffix a and a prefix a, the literal search of a word of 24 a's
// takes millions of steps, and that of a word of 250 a's far more. The trace
// is bounded by the run, not by the word's occurrences: the first occurrence
// is traced until the bound and the cut line, every later one by one line
// naming the word, and the whole trace of a 5 KB text stays within 4 MiB
// and 256 bytes for each byte of text (and the short lines of the cut and of
// the other word). The words are still analysed, whole traces of the other
// word follow, and the listing is the one of a run without the trace.
TEST(SafetyTest, TraceIsBoundedByTheRun) {
    ScratchDir dir;
    dir.Write("cxefa.dic", CrLf({"hund dog"}));
    dir.Write("sufikso.dic", CrLf({"0a:"}));
    dir.Write("prefikso.dic", CrLf({"a"}));
    static constexpr auto kCut = Cp866("*** ТРАССА СЛОВА УРЕЗАНА ***");
    const std::string cut(kCut.View());
    struct Case {
        std::string Word;
        int Occurrences;
    };
    for (const Case& c : std::vector<Case>{{std::string(24, 'a'), 1}, {std::string(250, 'a'), 20}}) {
        SCOPED_TRACE(c.Word.size());
        std::string text;
        for (int i = 0; i < c.Occurrences; ++i) text += c.Word + " hunda\r\n";
        dir.Write("text.txt", text);
        RunResult plain = RunMorvelin(dir.Path(), {"/p", "text.txt", "plain.txt"});
        RunResult r = RunMorvelin(dir.Path(), {"/p/d", "text.txt", "out.txt"});
        ASSERT_EQ(r.ExitCode, 0);
        const std::string counts = std::to_string(c.Occurrences) + " / " + std::to_string(c.Occurrences) + " (1) / " +
                                   std::to_string(2 * c.Occurrences) + "\r\n";
        EXPECT_TRUE(EndsWith(r.Err, counts)) << r.Err;
        EXPECT_EQ(dir.Read("out.txt"), dir.Read("plain.txt"));
        const std::string trace = dir.Read("debug.log");
        EXPECT_LE(trace.size(), (std::size_t{4} << 20) + 256 * text.size() + 1024 * static_cast<std::size_t>(c.Occurrences));
        // The first occurrence: its trace, the cut line, then hunda.
        const std::size_t first = trace.find(" " + cut + "\r\nhunda\r\n hund-a\r\n [dog]-a\r\n");
        ASSERT_NE(first, std::string::npos);
        // Every later one: hunda's trace after the one line naming the word.
        std::size_t at = trace.find("\r\n", first + 1 + cut.size() + 2) + 2;
        for (int i = 1; i < c.Occurrences; ++i) {
            at = trace.find("\r\n" + c.Word + " " + cut + "\r\nhunda\r\n hund-a\r\n [dog]-a\r\n", at);
            ASSERT_NE(at, std::string::npos) << i;
            at += 2;
        }
        EXPECT_EQ(static_cast<int>(std::count(trace.begin(), trace.end(), '*')), 6 * c.Occurrences);
    }
}

// Out of memory anywhere, however tight the limit, is the out-of-memory stop
// (exit 1) or no failure at all; no temporary is left either way.
TEST(SafetyTest, EveryMemoryLimitEndsInTheStopOrASuccess) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves far more address space than these limits";
#endif
    ScratchDir dir;
    for (const char* name : {"cxefa.dic", "sufikso.dic", "prefikso.dic"})
        dir.Write(name, ReadFileBytes(std::string(MORVELIN_SOURCE_DIR) + "/data/" + name));
    dir.Write("text.txt", "Mi vidas malbonajn hundetojn kaj xyzzy\r\n");
    static constexpr auto kOutOfMemory = Cp866("Не хватает памяти");
    const std::string stop = ErrorLine(kOutOfMemory.View());
    int stops = 0;
    for (long kilobytes = 2048; kilobytes <= 16384; kilobytes += 256) {
        SCOPED_TRACE(kilobytes);
        RunResult r = RunMorvelinWithMemoryLimit(dir.Path(), {"/p/u/d", "text.txt", "out.txt"}, kilobytes);
        if (r.ExitCode == 1) {
            EXPECT_TRUE(EndsWith(r.Err, stop)) << r.Err;
            ++stops;
        } else {
            EXPECT_EQ(r.ExitCode, 0) << r.Err;
        }
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
    EXPECT_GT(stops, 0);  // the sweep does reach the stop
}

// The deepest search (255 one-byte affixes, or 85 prefixes mal) runs in a
// 64 KB stack, with and without the trace.
TEST(SafetyTest, DeepestWordFitsASmallStack) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's red zones make every stack frame several times larger";
#endif
    ScratchDir dir;
    dir.Write("cxefa.dic", CrLf({"bon good"}));
    dir.Write("sufikso.dic", CrLf({"0o:", "0a:"}));
    dir.Write("prefikso.dic", CrLf({"a", "mal"}));
    std::string mal85;
    for (int i = 0; i < 85; ++i) mal85 += "mal";
    dir.Write("text.txt", std::string(255, 'a') + "\r\n" + mal85 + "\r\n" + mal85.substr(6) + "bono\r\n");
    for (const char* switches : {"/p", "/p/d"}) {
        SCOPED_TRACE(switches);
        RunOptions options;
        options.Limits = {{RLIMIT_STACK, 64 * 1024}};
        RunResult r = RunMorvelinWith(dir.Path(), {switches, "text.txt", "out.txt"}, options);
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_TRUE(EndsWith(r.Err, "1 / 2 (2) / 3\r\n")) << r.Err;
    }
}

// A reader that closes the pipe early (as head does) ends the run by SIGPIPE,
// quietly, as Unix filters end; the trace is still renamed into place.
TEST(SafetyTest, ClosedPipeEndsTheRunQuietly) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", Sentences(5000));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ::close(pipeFds[0]);  // the reader is gone before the first line
    const std::string errPath = dir.File("stderr");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::chdir(dir.Path().c_str()) != 0) ::_exit(127);
        ::setsid();
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(pipeFds[1], 1);
        ::dup2(err, 2);
        ::execl(MORVELIN_BINARY, MORVELIN_BINARY, "/p/d", "text.txt", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGPIPE);
    EXPECT_EQ(ReadFileBytes(errPath).find("Runtime error"), std::string::npos);
    EXPECT_TRUE(dir.Exists("debug.log"));
    EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
}

// A run of the shipped dictionaries in a 64 KB stack (set by the shell, as a
// user would) writes what a run with the usual stack writes, with the trace
// and the list, in both analysis modes; the version and the help too.
TEST(SafetyTest, RunFitsA64KilobyteStack) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's red zones make every stack frame several times larger";
#endif
    ScratchDir dir;
    for (const char* name : {"cxefa.dic", "sufikso.dic", "prefikso.dic"})
        dir.Write(name, ReadFileBytes(std::string(MORVELIN_SOURCE_DIR) + "/data/" + name));
    dir.Write("gramatiko.ini", CrLf({"analizo=gramatiko"}));
    dir.Write("s.txt", "Mi vidas malbonajn hundetojn kaj xyzzy\r\n");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"/p", "s.txt", "l.txt"}, {"/p/u/d", "s.txt", "l.txt"}, {"/p/u/d/igramatiko.ini", "s.txt", "l.txt"},
             {"--version"}, {"--help"}}) {
        SCOPED_TRACE(args[0]);
        RunResult usual = RunMorvelin(dir.Path(), args);
        ASSERT_EQ(usual.ExitCode, 0);
        const std::vector<std::string> files = {"l.txt", "debug.log", "nekonata.dic"};
        std::vector<std::string> written;
        for (const std::string& name : files) written.push_back(dir.Exists(name) ? dir.Read(name) : "");
        RunOptions options;
        options.Program = "/bin/bash";
        std::vector<std::string> command = {"-c", "ulimit -s 64 && exec \"$0\" \"$@\"", MORVELIN_BINARY};
        command.insert(command.end(), args.begin(), args.end());
        RunResult small = RunMorvelinWith(dir.Path(), command, options);
        EXPECT_EQ(small.ExitCode, 0);
        EXPECT_EQ(small.Out, usual.Out);
        // The shell may warn first that the test's console locale is not installed.
        const std::size_t banner = small.Err.find("Morvelin");
        EXPECT_EQ(small.Err.substr(banner == std::string::npos ? 0 : banner), usual.Err);
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(dir.Exists(files[i]) ? dir.Read(files[i]) : "", written[i]) << files[i];
    }
}
