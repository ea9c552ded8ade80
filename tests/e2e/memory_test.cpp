// SPDX-License-Identifier: GPL-3.0-or-later
// A run streams its input: the peak resident memory of a 64 MB run stays
// within a small margin of a 4 MB run's (measured by the kernel, not timed),
// also when the whole input is one line without a line end; and with a
// vocabulary of the full size, on a text whose every word is new, the peak
// stays under 12 MB in both modes of the analysis, and in the HTML page and
// the vocabulary on a text that uses every root. The text is
// generated while the program reads it, through a pipe into its standard
// input, so that no large file is written to disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

constexpr long kMegabyte = 1024 * 1024;

// Appends a thousand lines of known words and of made-up words from a cycle
// of 30000 lines, long enough to fill the unknown-word list and to grow the
// word cache to the same size in both runs.
void AppendTextBlock(long& counter, std::string& block) {
    char made[8];
    for (int i = 0; i < 1000; ++i) {
        size_t length = 0;
        for (long n = ++counter % 30000 + 1; n > 0; n /= 26) made[length++] = static_cast<char>('a' + n % 26);
        block.append("Mi vidas malbonajn hundetojn, ").append(made, length).append("o kaj ");
        block.append(made, length).append("ajn.\r\n");
    }
}

// Appends 64 KiB of one line without a line end: "kaj mi, " again and again,
// two known words in every 8 bytes.
void AppendLineBlock(long&, std::string& block) {
    for (int i = 0; i < 8192; ++i) block.append("kaj mi, ");
}

// Appends a thousand lines of ten words never met before: made-up stems of
// syllables, each with an ending, every word of the text a distinct one.
void AppendDistinctBlock(long& counter, std::string& block) {
    static constexpr const char* kSyllables[] = {"ba", "ke", "di", "mo", "nu", "ra", "se", "ti", "vo", "lu",
                                                 "pa", "ge", "fi", "zo", "cxu", "sxa", "je", "ho", "ki", "ne"};
    static constexpr const char* kEndings[] = {"o", "a", "ojn", "as", "is", "e", "ajn", "on", "i", "oj"};
    for (int i = 0; i < 1000; ++i) {
        for (int w = 0; w < 10; ++w) {
            const long n = ++counter;
            for (long rest = n / 10; rest > 0; rest /= 20) block.append(kSyllables[rest % 20]);
            block.append(kEndings[n % 10]).append(w < 9 ? " " : ".\r\n");
        }
    }
}

// The made-up root of number i, as the full vocabulary's test adds them.
std::string MadeUpRoot(long i) {
    std::string root = "qz";
    for (long n = i; n > 0; n /= 26) root += static_cast<char>('a' + n % 26);
    return root;
}

constexpr long kMadeUpRoots = 9100;

// As AppendDistinctBlock, with every other word a made-up root of the
// vocabulary and an ending, all of the roots in turn: the views that keep a
// table of the roots or of the glosses meet every root.
void AppendRootsBlock(long& counter, std::string& block) {
    static constexpr const char* kEndings[] = {"o", "a", "ojn", "as", "is", "e", "ajn", "on", "i", "oj"};
    std::string distinct;
    AppendDistinctBlock(counter, distinct);
    long n = counter;
    for (std::size_t at = 0; at < distinct.size(); ++n) {
        const std::size_t end = distinct.find_first_of(" .", at);
        block.append(distinct, at, end - at).append(" ");
        block.append(MadeUpRoot(n % kMadeUpRoots)).append(kEndings[n / kMadeUpRoots % 10]);
        block.append(distinct[end] == ' ' ? " " : ".\r\n");
        at = distinct.find_first_not_of(" .\r\n", end);
    }
}

using BlockWriter = void (*)(long&, std::string&);

// Writes at least `megabytes` of the text into `fd` and closes it. Returns the
// bytes written; fewer than asked for when the reader went away early. One
// buffer serves every block: this process must not grow between the runs,
// since a child's peak starts from this process's size at the fork.
long WriteText(int fd, long megabytes, BlockWriter appendBlock) {
    std::string block;
    long counter = 0;
    long written = 0;
    while (written < megabytes * kMegabyte) {
        block.clear();
        appendBlock(counter, block);
        for (size_t done = 0; done < block.size();) {
            ssize_t n = ::write(fd, block.data() + done, block.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(fd);
                return written;
            }
            done += static_cast<size_t>(n);
            written += n;
        }
    }
    ::close(fd);
    return written;
}

struct StreamedRun {
    int ExitCode = -1;       // the exit status, or 128 + signal
    long PeakKilobytes = 0;  // the run's peak resident memory
    long BytesFed = 0;       // what the program read before it ended
};

// Runs the program in `dir` with `args`, in a session of its own, standard
// input from a pipe that a writer thread fills with `megabytes` of text, the
// listing to /dev/null and the console to the file "console" in `dir`.
StreamedRun RunOnStreamedText(const std::string& dir, const std::vector<std::string>& args, long megabytes,
                              BlockWriter appendBlock = AppendTextBlock) {
    StreamedRun result;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int console = ::open((dir + "/console").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string program = MORVELIN_BINARY;
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::signal(SIGPIPE, SIG_DFL);
        ::setenv("LC_ALL", "ru_RU.CP866", 1);  // the DOS face
        if (devNull < 0 || console < 0 || ::dup2(pipeFds[0], 0) < 0 || ::dup2(devNull, 1) < 0 ||
            ::dup2(console, 2) < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[0]);
    if (devNull >= 0) ::close(devNull);
    if (console >= 0) ::close(console);
    if (child < 0) {
        ::close(pipeFds[1]);
        return result;
    }
    std::thread writer([&] { result.BytesFed = WriteText(pipeFds[1], megabytes, appendBlock); });
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    writer.join();
    result.PeakKilobytes = usage.ru_maxrss;
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace

TEST(MemoryTest, PeakMemoryDoesNotGrowWithTheInput) {
    // Freed memory that a sanitizer keeps aside would look like growth.
    ::setenv("ASAN_OPTIONS", "quarantine_size_mb=1:detect_leaks=0", 1);
    // A program that stops reading early must fail the test, not kill it.
    ::signal(SIGPIPE, SIG_IGN);
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    StreamedRun small = RunOnStreamedText(dir.Path(), {"/p/u"}, 4);
    StreamedRun large = RunOnStreamedText(dir.Path(), {"/p/u"}, 64);
    ASSERT_EQ(small.ExitCode, 0);
    ASSERT_EQ(large.ExitCode, 0);
    EXPECT_GE(small.BytesFed, 4 * kMegabyte);
    EXPECT_GE(large.BytesFed, 64 * kMegabyte);
    EXPECT_TRUE(dir.Exists("nekonata.dic"));
    EXPECT_LT(large.PeakKilobytes - small.PeakKilobytes, 4 * 1024)
        << "small " << small.PeakKilobytes << " kB, large " << large.PeakKilobytes << " kB";
}

TEST(MemoryTest, OneLongLineIsAnnotatedWholeInBoundedMemory) {
    ::setenv("ASAN_OPTIONS", "quarantine_size_mb=1:detect_leaks=0", 1);
    ::signal(SIGPIPE, SIG_IGN);
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    // With /l no pair wraps: without pieces one would hold the whole line.
    StreamedRun small = RunOnStreamedText(dir.Path(), {"/p/l"}, 2, AppendLineBlock);
    StreamedRun large = RunOnStreamedText(dir.Path(), {"/p/l"}, 20, AppendLineBlock);
    ASSERT_EQ(small.ExitCode, 0);
    ASSERT_EQ(large.ExitCode, 0);
    ASSERT_EQ(large.BytesFed, 20 * kMegabyte);
    // Every word was read and analysed: two in every 8 bytes.
    const std::string words = std::to_string(large.BytesFed / 4);
    EXPECT_EQ(dir.Read("console"), std::string(kBanner) + SizesLine("6/1/5") + words + " / 0 (0) / " + words + "\r\n");
    EXPECT_LT(large.PeakKilobytes - small.PeakKilobytes, 4 * 1024)
        << "small " << small.PeakKilobytes << " kB, large " << large.PeakKilobytes << " kB";
}

TEST(MemoryTest, NewWordsWithAFullVocabularyStayUnderTwelveMegabytes) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory is not the program's";
#endif
    ::signal(SIGPIPE, SIG_IGN);
    ScratchDir dir;
    // The shipped affixes and roots, and 9100 further made-up roots: as many
    // as the full vocabulary holds.
    const std::string data = std::string(MORVELIN_SOURCE_DIR) + "/data/";
    for (const char* file : {"cxefa.dic", "sufikso.dic", "prefikso.dic"}) dir.Write(file, ReadFileBytes(data + file));
    std::string further;
    for (long i = 0; i < kMadeUpRoots; ++i) further += MadeUpRoot(i) + "\tt" + std::to_string(i) + "\r\n";
    dir.Write("kroma.dic", further);
    // The listing in both modes; the views with a table of the text's roots
    // or glosses on a text that uses every root.
    struct Case {
        const char* Mode;
        const char* View;
        BlockWriter Text;
    };
    for (const Case& run_case : {Case{"gramatiko", "", AppendDistinctBlock}, Case{"reguloj", "", AppendDistinctBlock},
                                 Case{"gramatiko", "--format=html", AppendRootsBlock},
                                 Case{"gramatiko", "--vocabulary", AppendRootsBlock}}) {
        SCOPED_TRACE(std::string(run_case.Mode) + " " + run_case.View);
        dir.Write("morvelin.ini", std::string("cxefa=cxefa.dic\r\nkroma=kroma.dic\r\nsufiksoj=sufikso.dic\r\n"
                                              "prefiksoj=prefikso.dic\r\nradikoj=20000\r\nanalizo=") +
                                      run_case.Mode + "\r\n");
        std::vector<std::string> args{"/p"};
        if (*run_case.View != '\0') args.emplace_back(run_case.View);
        const StreamedRun run = RunOnStreamedText(dir.Path(), args, 16, run_case.Text);
        ASSERT_EQ(run.ExitCode, 0) << dir.Read("console");
        EXPECT_GE(run.BytesFed, 16 * kMegabyte);
        // The sizes line: the roots of both dictionaries were loaded.
        const std::string console = dir.Read("console");
        const std::string sizes = SizesLine("");
        const std::size_t at = console.find(sizes.substr(0, sizes.size() - 2));
        ASSERT_NE(at, std::string::npos) << console;
        EXPECT_GE(std::atol(console.c_str() + at + sizes.size() - 2), 15000) << console;
        EXPECT_LT(run.PeakKilobytes, 12 * 1024) << run.PeakKilobytes << " kB";
    }
}
