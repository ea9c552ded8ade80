// SPDX-License-Identifier: GPL-3.0-or-later
// Signals that end a run at the worst moments: between the creation of a
// temporary and its record (the moment widened by a preloaded library that
// delays the creation's return), and while the run waits for more piped text
// with a trace still in its buffer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

constexpr char kText[] = "hundo xyzzy\r\n";

// The program started in `dir` with the arguments, standard input from
// `input` (a descriptor), standard output and error into out.txt and
// err.txt there, the environment settings added; the child's process id.
pid_t Start(const std::string& program, const ScratchDir& dir, const std::vector<std::string>& args, int input,
            const std::vector<std::string>& environment) {
    const std::string outPath = dir.File("out.txt");
    const std::string errPath = dir.File("err.txt");
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::setsid();
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::chdir(dir.Path().c_str()) != 0) ::_exit(127);
    ::dup2(input, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::setenv("LC_ALL", "ru_RU.CP866", 1);  // the DOS face unless the settings say otherwise
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// Waits, at most five seconds, until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 5000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The state letter of the process (R running, S sleeping, ...).
char StateOf(pid_t pid) {
    const std::string stat = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// The exit code as the shell shows it: the status, or 128 + the signal.
int ExitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// SIGTERM while the creation of the trace's or the list's temporary is
// returning: the temporary is removed, the list keeps its bytes and the
// trace kept is what was traced (nothing yet).
TEST(SignalTest, SignalRightAfterATemporaryIsCreatedLeavesNoTemporary) {
#ifdef MORVELIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the preloaded library would come before the sanitizer's runtime";
#endif
    struct Case {
        std::string Switches, Temporary, TraceAfter, ListAfter;
    };
    for (const Case& c : std::vector<Case>{{"/p/d", ".debug.log.", "", "old\r\n"},
                                          {"/p/u", ".nekonata.dic.", "OLD\r\n", "old\r\n"}}) {
        SCOPED_TRACE(c.Switches);
        ScratchDir dir;
        WriteSmallDictionaries(dir);
        dir.Write("s.txt", kText);
        dir.Write("debug.log", "OLD\r\n");
        dir.Write("nekonata.dic", "old\r\n");
        const int input = ::open("/dev/null", O_RDONLY);
        ASSERT_GE(input, 0);
        const pid_t child =
            Start(MORVELIN_DYNAMIC_BINARY, dir, {c.Switches, "s.txt", "l.txt"}, input,
                  {std::string("LD_PRELOAD=") + MORVELIN_DELAY_OPEN_LIBRARY, "MORVELIN_TEST_DELAY_OPEN=" + c.Temporary,
                   "MORVELIN_TEST_DELAY_MS=400"});
        ::close(input);
        ASSERT_GT(child, 0);
        // The temporary exists: its creation is returning, slowly.
        const bool created = WaitFor([&] { return !HiddenFilesIn(dir.Path()).empty(); });
        ::kill(child, SIGTERM);
        EXPECT_EQ(ExitCodeOf(child), 128 + SIGTERM);
        ASSERT_TRUE(created);
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
        EXPECT_EQ(dir.Read("debug.log"), c.TraceAfter);
        EXPECT_EQ(dir.Read("nekonata.dic"), c.ListAfter);
        EXPECT_EQ(dir.Read("s.txt"), kText);
    }
}

// Ctrl-C, SIGTERM or SIGHUP while the run waits for more piped text: the
// trace and the listing hold all that the text so far gave, as a whole run
// of that text writes them, and the run ends as the signal says: Ctrl-C with
// "^C" and 255 on the DOS face, by the signal on the UTF-8 face.
TEST(SignalTest, SignalWhileWaitingForTextKeepsTheWholeTrace) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    const std::string text = "hundo kaj\r\nxyzzy\r\n";
    RunResult whole = RunMorvelin(dir.Path(), {"/d"}, text);
    ASSERT_EQ(whole.ExitCode, 0);
    const std::string trace = dir.Read("debug.log");
    ASSERT_NE(trace.find("xyzzy"), std::string::npos);
    struct Case {
        int Signal, ExitCode;
        std::vector<std::string> Locale;
    };
    for (const Case& c : std::vector<Case>{{SIGINT, 255, {}},
                                          {SIGINT, 128 + SIGINT, {"LC_ALL=C.UTF-8"}},
                                          {SIGTERM, 128 + SIGTERM, {}},
                                          {SIGHUP, 128 + SIGHUP, {"LC_ALL=C.UTF-8"}}}) {
        SCOPED_TRACE(c.Signal);
        SCOPED_TRACE(c.Locale.empty() ? "DOS face" : c.Locale[0]);
        dir.Write("debug.log", "OLD\r\n");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = Start(MORVELIN_BINARY, dir, {"/d"}, pipeFds[0], c.Locale);
        ASSERT_GT(child, 0);
        ASSERT_EQ(::write(pipeFds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        // The run has taken the whole text and waits in its read for more.
        const bool waiting = WaitFor([&] {
            int left = -1;
            return ::ioctl(pipeFds[0], FIONREAD, &left) == 0 && left == 0 && StateOf(child) == 'S';
        });
        ::kill(child, c.Signal);
        EXPECT_EQ(ExitCodeOf(child), c.ExitCode);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ASSERT_TRUE(waiting);
        EXPECT_EQ(dir.Read("debug.log"), trace);
        EXPECT_EQ(dir.Read("out.txt"), whole.Out);
        const std::string err = dir.Read("err.txt");
        if (c.Signal == SIGINT && c.Locale.empty()) {
            EXPECT_TRUE(EndsWith(err, "^C\r\n")) << err;
        } else {
            EXPECT_EQ(err.find("^C"), std::string::npos) << err;
        }
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
}

// Ctrl-C while the run waits for a FIFO's writer ends it as Ctrl-C does, not
// as an input that cannot be opened.
TEST(SignalTest, SignalWhileOpeningAFifoIsNoOpenFailure) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    const int input = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(input, 0);
    const pid_t child = Start(MORVELIN_BINARY, dir, {"/p", "fifo", "l.txt"}, input, {});
    ::close(input);
    ASSERT_GT(child, 0);
    const bool waiting = WaitFor([&] { return dir.Read("err.txt").find(SizesLine("6/1/5")) != std::string::npos &&
                                              StateOf(child) == 'S'; });
    ::kill(child, SIGINT);
    EXPECT_EQ(ExitCodeOf(child), 255);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(dir.Read("err.txt"), kBanner + SizesLine("6/1/5") + "^C\r\n");
    EXPECT_FALSE(dir.Exists("l.txt"));
}
