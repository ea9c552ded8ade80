// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: file names, switch runs, the console rules, errors, help.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "support/test_support.h"
#include "util/cp866.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::annotate;
using namespace morvelin::app;

namespace {

// A pseudo-terminal: its other end stands for the user's terminal.
class Terminal {
public:
    // A pseudo-terminal's user end can be opened only after grantpt and unlockpt on the other end,
    // hence the chained conditions. If a step fails, slave_ keeps -1 and nothing is thrown, so a
    // caller that depends on the terminal has to check Fd(). O_NOCTTY keeps either end from
    // becoming the controlling terminal of the test process.
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    }
    // Either descriptor may still be -1 after a failed set-up, so each is tested before it is
    // closed.
    ~Terminal() {
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    // A copy would close the same two descriptors a second time, perhaps after their numbers had
    // gone to other files.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    // The descriptor stays owned by this object: callers neither close it nor use it after the
    // object is gone. It is -1 when the terminal could not be opened.
    int Fd() const { return slave_; }

private:
    // Held open as long as the object lives, though no test reads from it: once this end closes,
    // the other end is hung up and writes to it fail.
    int master_ = -1;
    int slave_ = -1;
};

// Standard input of this process replaced by `fd` while the object lives.
class StandardInputFrom {
public:
    // The old standard input is duplicated before dup2 replaces it, as nothing else would keep it
    // open. Descriptor 0 becomes a duplicate of `fd`, so the caller still owns `fd` and may close
    // it at once.
    explicit StandardInputFrom(int fd) : saved_(::dup(0)) { ::dup2(fd, 0); }
    ~StandardInputFrom() {
        ::dup2(saved_, 0);
        ::close(saved_);
    }
    // A copy would restore standard input twice, the second time from a descriptor already closed.
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    // A duplicate of the standard input found at construction, put back and closed by the
    // destructor.
    int saved_;
};

// Parsed with the console on a terminal and standard input from /dev/null,
// on the DOS face or the UTF-8 one.
RunSettings Parse(const std::vector<std::string>& args, bool utf8 = false) {
    // Declared before the console that writes to its descriptor: locals are destroyed in reverse
    // order, so the console goes first, while the terminal is still open.
    Terminal terminal;
    Console console(terminal.Fd(), utf8, false, utf8 ? Language::English : Language::Russian);
    // /dev/null is no terminal, so the result does not depend on whether the tests themselves were
    // started from one.
    const int devNull = ::open("/dev/null", O_RDONLY);
    StandardInputFrom input(devNull);
    ::close(devNull);
    // The settings are returned by value, and standard input is put back only after the parse has
    // finished.
    return ParseCommandLine(args, console);
}

// The text of the stop that the arguments cause on the DOS face, or "no stop" when they parse.
// Tests can thus compare one string whether or not an exception was thrown.
std::string StopMessage(const std::vector<std::string>& args) {
    try {
        Parse(args);
    } catch (const FatalStop& stop) {
        return stop.Text(morvelin::platform::Language::Russian).Str();
    }
    return "no stop";
}

// The expected message in CP866. `rest` is what the parser reports from the bad switch letter to
// the end of the argument, without the slash, which the prefix already holds.
std::string UnknownSwitch(const std::string& rest) {
    static constexpr auto kPrefix = Cp866("Неизвестный ключ /");
    return std::string(kPrefix.View()) + rest;
}

}  // namespace

TEST(CommandLineTest, ConsoleInputIsStandardInputOnATerminal) {
    Terminal terminal;
    // Fatal, since with no terminal the checks below would test something else.
    ASSERT_GE(terminal.Fd(), 0);
    CapturedConsole console;
    RunSettings s;
    {
        // The inner scope puts the real standard input back before any check runs, so a failing
        // check cannot leave it replaced.
        StandardInputFrom input(terminal.Fd());
        s = ParseCommandLine({}, console);
    }
    EXPECT_TRUE(s.InputName.Empty());
    EXPECT_TRUE(s.OutputName.Empty());
    EXPECT_FALSE(s.ShowProgress);
    // Source lines and blank lines go off together here, just as the /1 row of ConsoleRules
    // expects.
    EXPECT_TRUE(s.NoSourceLines);
    EXPECT_FALSE(s.BlankLines);
    EXPECT_TRUE(s.ConsoleInput);
    EXPECT_EQ(console.Bytes(), "");  // the run shows the message, after the banner
    // A second console, so that the bytes compared are those of the message alone.
    CapturedConsole shown;
    ShowConsoleInputMessage(shown);
    static constexpr auto kMessage = Cp866("Ввод из стандартного канала. Нажмите <Ctrl-D> для выхода\r\n");
    EXPECT_EQ(shown.Bytes(), kMessage.View());
}

TEST(CommandLineTest, TextPipedIntoStandardInputKeepsItsSourceLines) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    CapturedConsole console;
    RunSettings s;
    {
        // Nothing is written to the pipe and its write end stays open, so a parser that tried to
        // read the text would hang here. Parsing may look only at what kind of descriptor it has.
        StandardInputFrom input(pipeFds[0]);
        s = ParseCommandLine({}, console);
    }
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_FALSE(s.ShowProgress);
    EXPECT_FALSE(s.NoSourceLines);
    EXPECT_TRUE(s.BlankLines);
    EXPECT_EQ(console.Bytes(), "");
}

// The progress shows only with both files named, neither of them "con" or "-", no /p, and a
// console on a terminal. Blank lines go off with /x, and also with /1.
TEST(CommandLineTest, ConsoleRules) {
    struct Case {
        std::vector<std::string> args;
        bool progress, noSource, blank;
    };
    const std::vector<Case> cases = {
        {{"in.txt", "out.txt"}, true, false, true},
        {{"in.txt"}, false, false, true},          // listing to standard output
        {{"con", "out.txt"}, false, false, true},  // standard input, here no terminal
        {{"CON", "out.txt"}, true, false, true},   // capitals make an ordinary name
        {{"in.txt", "con"}, false, false, true},
        {{"-", "out.txt"}, false, false, true},    // "-" is the standard stream as "con" is
        {{"in.txt", "-"}, false, false, true},
        {{"/1", "in.txt", "out.txt"}, true, true, false},
        {{"/x", "in.txt", "out.txt"}, true, false, false},
        {{"/p", "in.txt", "out.txt"}, false, false, true},
    };
    // Parse supplies a terminal as the console, without which no row could expect the progress.
    for (const Case& c : cases) {
        RunSettings s = Parse(c.args);
        EXPECT_EQ(s.ShowProgress, c.progress) << c.args[0];
        EXPECT_EQ(s.NoSourceLines, c.noSource) << c.args[0];
        EXPECT_EQ(s.BlankLines, c.blank) << c.args[0];
    }
    // A console that is a file or a pipe never shows the progress.
    CapturedConsole file;
    // The same arguments as the first row, which expects the progress; only the console differs.
    EXPECT_FALSE(ParseCommandLine({"in.txt", "out.txt"}, file).ShowProgress);
}

TEST(CommandLineTest, HelpWithoutInputShowsNoConsoleMessage) {
    CapturedConsole console;
    // Called directly and not through Parse, so standard input is whatever the test run was given.
    // Even if that is a terminal, a request for help must not turn the source lines off.
    RunSettings s = ParseCommandLine({"/h"}, console);
    EXPECT_TRUE(s.HelpRequested);
    EXPECT_FALSE(s.NoSourceLines);
    EXPECT_EQ(console.Bytes(), "");
    EXPECT_TRUE(Parse({"/?"}).HelpRequested);
}

TEST(CommandLineTest, HelpAndVersionTheUnixWay) {
    struct Case {
        std::vector<std::string> args;
        bool help, helpOnStandardOutput, version;
    };
    const std::vector<Case> cases = {
        {{"--help"}, true, true, false},
        {{"-h"}, true, true, false},
        {{"/h", "--help"}, true, true, false},
        {{"--version"}, false, false, true},
        {{"-V"}, false, false, true},
        {{"--help", "--version"}, true, true, true},  // help is shown, as the run looks at it first
        {{"--", "--help"}, false, false, false},      // a file name after "--"
    };
    for (const Case& c : cases) {
        CapturedConsole console;
        RunSettings s = ParseCommandLine(c.args, console);
        EXPECT_EQ(s.HelpRequested, c.help) << c.args[0];
        EXPECT_EQ(s.HelpOnStandardOutput, c.helpOnStandardOutput) << c.args[0];
        EXPECT_EQ(s.VersionRequested, c.version) << c.args[0];
        // Only the "--" row asks for neither help nor version. There the last argument, "--help",
        // must arrive as the input name; in the other rows no name may be set.
        const bool fileNames = !c.help && !c.version;
        EXPECT_EQ(s.InputName, fileNames ? c.args.back() : "") << c.args[0];
        EXPECT_EQ(console.Bytes(), "") << c.args[0];  // no console-input message before help or version
    }
}

// The letters stand at the odd places of an argument, and what stands between them is skipped
// unread: "/a.c-u" has a, c and u at 1, 3 and 5, so it equals "/a/c/u". Capitals count as small
// letters.
TEST(CommandLineTest, SwitchRunsReadEverySecondCharacter) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"/a/c/u"}, {"/a", "/c", "/u"}, {"/A/C/U"}, {"/a.c-u"}}) {
        RunSettings s = Parse(args);
        EXPECT_TRUE(s.NoAlignment && s.NoCompounds && s.WriteUnknown) << args[0];
        EXPECT_FALSE(s.NoLineSplitting || s.DebugMode) << args[0];
    }
    RunSettings all = Parse({"/l/d/s/p/a/a"});
    EXPECT_TRUE(all.NoLineSplitting && all.DebugMode && !all.SmartSubstitution && !all.ShowProgress);
}

// /m takes one character and the run goes on after it, while /i takes all the rest of its
// argument. A repeated switch overrides the earlier one.
TEST(CommandLineTest, MarkAndConfigurationName) {
    EXPECT_EQ(Parse({"/mx"}).UnknownMark, "x");
    EXPECT_EQ(Parse({"/m"}).UnknownMark, "*");
    RunSettings s = Parse({"/m#/a"});
    EXPECT_EQ(s.UnknownMark, "#");
    EXPECT_TRUE(s.NoAlignment);
    EXPECT_EQ(Parse({"/mx", "/my"}).UnknownMark, "y");
    // The letter is two bytes long. Were only the first taken as the mark, the second would pass
    // for the separator and the "/" for the next switch letter.
    RunSettings letter = Parse({"/m\u0109/a"});  // a mark in UTF-8 is one whole character
    EXPECT_EQ(letter.UnknownMark, "\u0109");
    EXPECT_TRUE(letter.NoAlignment);
    EXPECT_EQ(Parse({"/m\xe9"}).UnknownMark, "\xe9");  // a lone 8-bit byte stays one byte
    EXPECT_EQ(Parse({"/iMy.Ini"}).ConfigName, "My.Ini");
    // The "/u" belongs to the file name, so WriteUnknown must stay off.
    RunSettings t = Parse({"/a/ifile.ini/u"});
    EXPECT_EQ(t.ConfigName, "file.ini/u");
    EXPECT_FALSE(t.WriteUnknown);
    EXPECT_EQ(Parse({"/i"}).ConfigName, "");
    // ConfigGiven tells a bare /i from no switch at all; the name alone is not enough for that.
    EXPECT_TRUE(Parse({"/i"}).ConfigGiven);
    EXPECT_EQ(Parse({}).ConfigName, "morvelin.ini");
    EXPECT_FALSE(Parse({}).ConfigGiven);  // then searched for
}

TEST(CommandLineTest, Errors) {
    static constexpr auto kTooMany = Cp866("Слишком много имен файлов");
    EXPECT_EQ(StopMessage({"a", "b", "c"}), std::string(kTooMany.View()));
    EXPECT_EQ(StopMessage({"/q"}), UnknownSwitch("q"));
    EXPECT_EQ(StopMessage({"/a/Qz"}), UnknownSwitch("Qz"));
    // Where a switch letter is due but the argument has ended, the message shows a space. "/a/"
    // ends the same way, and so does "/ac", whose "c" stands in a separator's place.
    EXPECT_EQ(StopMessage({"/"}), UnknownSwitch(" "));
    EXPECT_EQ(StopMessage({"/a/"}), UnknownSwitch(" "));
    EXPECT_EQ(StopMessage({"/ac"}), UnknownSwitch(" "));
    EXPECT_EQ(StopMessage({"/h", "/q"}), UnknownSwitch("q"));  // all arguments are read before help
    EXPECT_EQ(StopMessage({"/h", "a", "b", "c"}), std::string(kTooMany.View()));
}

// An argument that starts with "/" is a file name when it has a further "/" and the directory
// before the last one exists, as /tmp does. The output file itself need not exist.
TEST(CommandLineTest, AbsolutePathsAreFileNames) {
    ScratchDir dir;
    RunSettings s = Parse({dir.File("text.txt"), "/tmp/out.txt"});
    EXPECT_EQ(s.InputName, dir.File("text.txt"));
    EXPECT_EQ(s.OutputName, "/tmp/out.txt");
    EXPECT_EQ(StopMessage({"/a/c/q"}), UnknownSwitch("q"));  // no directory /a/c
    // Read as a run, x is a valid switch, the dot is skipped as a separator, and t is unknown, so
    // the message holds "txt".
    EXPECT_EQ(StopMessage({"/x.txt"}), UnknownSwitch("txt"));  // one "/": a switch run
}

TEST(CommandLineTest, HelpTextVerbatim) {
    CapturedConsole console;
    ShowHelp(console);
    // Converted to CP866 at compile time and compared byte for byte, so a change to the wording,
    // the order or the CR LF line ends of the help has to be made here too.
    static constexpr auto kHelp = Cp866(
        "Значения ключей:\r\n"
        " /1 - без исходного текста\r\n"
        " /a - без выравнивания слов\r\n"
        " /c - без разбора составных слов\r\n"
        " /l - без разрезания длинных строк\r\n"
        " /i<файл> - файл инициализации\r\n"
        " /u - вывод нераспознанных слов\r\n"
        " /d - отладочный вывод\r\n"
        " /p - без указателя прогресса\r\n"
        " /m<c> - пометка неизвестных слов\r\n"
        " /s - без \"интеллектуальной замены\"\r\n"
        " /x - не разделять пустыми строками\r\n"
        " /h или /? - вывод данного сообщения\r\n");
    EXPECT_EQ(console.Bytes(), kHelp.View());
}

namespace {

// The fields that the switches and options set, side by side.
auto Fields(const RunSettings& s) {
    // The name and the mark are copied into strings, so the tuple holds no view into `s`, which is
    // a temporary in the callers. A field not listed here, such as the file names, takes no part
    // in the comparison; a new switch needs its field added.
    return std::make_tuple(s.NoSourceLines, s.NoAlignment, s.NoCompounds, s.NoLineSplitting, std::string(s.ConfigName.View()),
                           s.ConfigGiven, s.WriteUnknown, s.DebugMode, s.ShowProgress, std::string(s.UnknownMark.View()),
                           s.SmartSubstitution, s.BlankLines, s.HelpRequested, s.Quiet, s.WrapColumn);
}

// The usage error of the arguments on the UTF-8 face, as shown after "morvelin: ".
std::string UsageError(const std::vector<std::string>& args) {
    try {
        Parse(args, true);
    } catch (const FatalStop& stop) {
        // The prefix marks stops whose Usage flag is off, so one string comparison checks both the
        // kind of error and its text.
        return (stop.Usage ? "" : "not a usage error: ") + stop.Text(Language::English).Str();
    }
    return "no stop";
}

}  // namespace

TEST(CommandLineTest, EveryLongOptionSetsWhatItsSwitchSets) {
    // A bare "--mark" equals a bare "/m" and gives the default mark. An empty value is treated
    // differently by option: "--config=" is accepted as "/i" is, but "--mark=" is an error in
    // UsageErrors.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> pairs = {
        {{"--no-source"}, {"/1"}},
        {{"--no-align"}, {"/a"}},
        {{"--no-compounds"}, {"/c"}},
        {{"--no-wrap"}, {"/l"}},
        {{"--config=My.ini"}, {"/iMy.ini"}},
        {{"--config", "My.ini"}, {"/iMy.ini"}},
        {{"-c", "My.ini"}, {"/iMy.ini"}},
        {{"-cMy.ini"}, {"/iMy.ini"}},
        {{"--config="}, {"/i"}},
        {{"--unknown-list"}, {"/u"}},
        {{"--trace"}, {"/d"}},
        {{"--no-progress"}, {"/p"}},
        {{"--mark"}, {"/m"}},
        {{"--mark=#"}, {"/m#"}},
        {{"--mark=\u0109"}, {"/m\u0109"}},
        {{"--no-substitutions"}, {"/s"}},
        {{"--compact"}, {"/x"}},
        {{"--no-source", "--compact", "--trace", "in.txt"}, {"/1/x/d", "in.txt"}},
    };
    for (const auto& [unix, dos] : pairs) {
        // Each pair is parsed on both faces, since the options and the switches must agree
        // whichever one the console has.
        EXPECT_EQ(Fields(Parse(unix)), Fields(Parse(dos))) << unix[0];
        EXPECT_EQ(Fields(Parse(unix, true)), Fields(Parse(dos, true))) << unix[0];
    }
}

TEST(CommandLineTest, QuietWidthLanguageAndTheEndOfOptions) {
    RunSettings quiet = Parse({"-q", "in.txt", "out.txt"});
    EXPECT_TRUE(quiet.Quiet);
    // With both files named and a terminal the progress would show, so it is -q that turns it off.
    EXPECT_FALSE(quiet.ShowProgress);
    EXPECT_TRUE(Parse({"--quiet"}).Quiet);
    EXPECT_FALSE(Parse({"in.txt", "out.txt"}).Quiet);
    EXPECT_EQ(Parse({}).WrapColumn, 80);
    EXPECT_EQ(Parse({"--width=40"}).WrapColumn, 40);
    EXPECT_EQ(Parse({"--width", "120"}).WrapColumn, 120);
    EXPECT_EQ(Parse({"--lang=en"}).GlossLanguage, Language::English);
    EXPECT_EQ(Parse({"--lang", "ru"}).GlossLanguage, Language::Russian);
    // No value means that no language was asked for, which differs from asking for either one.
    EXPECT_FALSE(Parse({}).GlossLanguage.has_value());
    // After "--" even "/a" is a name and no switch. The "--" itself is not counted as a file name.
    RunSettings ended = Parse({"--", "-q", "/a"});
    EXPECT_EQ(ended.InputName, "-q");
    EXPECT_EQ(ended.OutputName, "/a");
    EXPECT_FALSE(ended.Quiet || ended.NoAlignment);
    EXPECT_EQ(Parse({"-", "--"}).InputName, "-");  // "-" alone is standard input, no option
}

TEST(CommandLineTest, UsageErrors) {
    // The message quotes the whole argument as typed, its value included; for a missing value it
    // names the option alone. Unlike switch letters, long options are matched with their case, so
    // "--HELP" is unknown.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--foo"}, "unrecognized option '--foo'"},
        {{"in.txt", "--foo=1", "out.txt"}, "unrecognized option '--foo=1'"},
        {{"-x"}, "unrecognized option '-x'"},
        {{"-qV"}, "unrecognized option '-qV'"},  // short options are not joined
        {{"--HELP"}, "unrecognized option '--HELP'"},
        {{"--no-source=yes"}, "unrecognized option '--no-source=yes'"},
        {{"--config"}, "option requires an argument: '--config'"},
        {{"-c"}, "option requires an argument: '-c'"},
        {{"--width=abc"}, "invalid argument '--width=abc'"},
        {{"--width=1"}, "invalid argument '--width=1'"},
        {{"--width="}, "invalid argument '--width='"},
        {{"--width=100001"}, "invalid argument '--width=100001'"},
        {{"--lang=eo"}, "invalid argument '--lang=eo'"},
        {{"--mark=ab"}, "invalid argument '--mark=ab'"},
        {{"--mark="}, "invalid argument '--mark='"},
        {{"a", "b", "--help", "--bad"}, "unrecognized option '--bad'"},  // every argument is read first
    };
    for (const auto& [args, message] : cases) EXPECT_EQ(UsageError(args), message) << args[0];
}

// The file has to exist, because the stop for a separate name after "/i" depends on finding it.
TEST(CommandLineTest, ConfigurationOptionsTakeTheirNameApartWithoutTheTrap) {
    ScratchDir dir;
    dir.Write("x.ini", "cxefa=a.dic\r\n");
    // "/i x.ini" stops with the spelling meant; the options take a separate name.
    EXPECT_NE(StopMessage({"/i", dir.File("x.ini")}), "no stop");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"-c", dir.File("x.ini"), "in.txt"}, {"--config", dir.File("x.ini"), "in.txt"}}) {
        RunSettings s = Parse(args);
        EXPECT_EQ(s.ConfigName, dir.File("x.ini"));
        // The name after the option was used up as its value and did not become the input file.
        EXPECT_EQ(s.InputName, "in.txt");
    }
}

TEST(CommandLineTest, PathLookingArgumentsOnTheUtf8Face) {
    static constexpr auto kPrefix = "no such directory for the file '";
    // On this face a path whose directory is missing gets a message of its own. It is not a usage
    // error, so the helper's prefix is expected before it.
    EXPECT_EQ(UsageError({"in.txt", "/nonexist/dir/out.txt"}),
              std::string("not a usage error: ") + kPrefix + "/nonexist/dir/out.txt' (it does not exist)");
    EXPECT_EQ(UsageError({"/nonexist/in.txt"}),
              std::string("not a usage error: ") + kPrefix + "/nonexist/in.txt' (it does not exist)");
    // Runs of switches, valid or not, stay switches; so on the DOS face.
    EXPECT_EQ(UsageError({"/a/c/q"}), "not a usage error: Unknown switch /q");
    EXPECT_EQ(UsageError({"/a/Qz"}), "not a usage error: Unknown switch /Qz");
    EXPECT_EQ(Parse({"/a/ifile.ini/u"}, true).ConfigName, "file.ini/u");
    // On the DOS face the same argument is read as a run of switches. Its first letter, n, is
    // unknown, so everything after the slash is reported.
    EXPECT_EQ(StopMessage({"in.txt", "/nonexist/dir/out.txt"}), UnknownSwitch("nonexist/dir/out.txt"));
}
