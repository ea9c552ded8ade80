// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the Unix kind on the real program: each long option against
// its DOS switch on one sample, the usage errors that stop before any file is
// opened, "--", -V, -q, --width, and the errors that say why on the UTF-8
// face.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// Runs the real program in scratch directories and compares its exit code, its streams and the
// files it writes with expected text. The environment of a run selects the face: with no locale
// given the messages are in CP866 with CR LF, while a UTF-8 locale gives UTF-8 with LF and picks
// English or Russian. The first test compares pairs of whole runs through RunOn; the others set up
// their own directory and check exact messages, so a change of wording in the program has to be
// made here too.
constexpr char kEnglish[] = "LC_ALL=C.UTF-8";

// A sample on which every switch that shapes the listing changes it: a
// compound, a spelling to substitute, an unknown word and a line too long
// for one pair.
void WriteSample(const ScratchDir& dir) {
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"Mi vidas vaporsxipon kaj s^ipon, zeto.",
                                "Bona hundo kaj bona vaporsxipo kaj bona hundo kaj bona vaporsxipo kaj mi."}));
    // These glosses differ from those of the small dictionaries, hound where they give dog, so a
    // run that really reads x.ini yields another listing.
    dir.Write("other.dic", CrLf({"hund\thound", "kaj.\tand", "mi:\tI"}));
    dir.Write("x.ini", CrLf({"cxefa=other.dic"}));
}

// What a run leaves: its exit code, its streams and the files it writes.
struct Outcome {
    RunResult Run;
    // Both stay empty when the run wrote no such file, so comparing two outcomes also shows a file
    // that only one of them made.
    std::string UnknownList, Trace;
};

// Each call has a fresh directory, so no file of an earlier run can pass for this one's. The
// text's name is added after the switches, which lets a case end in an option with a separate
// value, as "-c", "x.ini" does.
Outcome RunOn(const std::vector<std::string>& switches, const std::vector<std::string>& environment = {}) {
    ScratchDir dir;
    WriteSample(dir);
    std::vector<std::string> args = switches;
    args.emplace_back("text.txt");
    Outcome outcome{RunMorvelinWithEnvironment(dir.Path(), args, environment), {}, {}};
    if (dir.Exists("nekonata.dic")) outcome.UnknownList = dir.Read("nekonata.dic");
    if (dir.Exists("debug.log")) outcome.Trace = dir.Read("debug.log");
    return outcome;
}

}  // namespace

TEST(OptionsTest, EveryLongOptionGivesTheListingOfItsSwitch) {
    // This one run, on the DOS face, is the baseline for the cases on both faces.
    const Outcome plain = RunOn({});
    ASSERT_EQ(plain.Run.ExitCode, 0) << plain.Run.Err;
    struct Case {
        // GCC predefines unix as a macro in its GNU modes, so this member name needs the strict
        // standard mode.
        std::vector<std::string> unix, dos;
        // False means only that no difference from the plain listing is demanded; equality is not
        // checked.
        bool changesListing;
    };
    const std::vector<Case> cases = {
        {{"--no-source"}, {"/1"}, true},
        {{"--no-align"}, {"/a"}, true},
        {{"--no-compounds"}, {"/c"}, true},
        {{"--no-wrap"}, {"/l"}, true},
        {{"--config=x.ini"}, {"/ix.ini"}, true},
        {{"-c", "x.ini"}, {"/ix.ini"}, true},
        {{"--unknown-list"}, {"/u"}, false},
        {{"--trace"}, {"/d"}, false},
        {{"--no-progress"}, {"/p"}, false},
        {{"--mark"}, {"/m"}, true},
        {{"--mark=#"}, {"/m#"}, true},
        {{"--no-substitutions"}, {"/s"}, false},  // the sample needs no "smart" substitution
        {{"--compact"}, {"/x"}, true},
    };
    for (const Case& c : cases) {
        // The first element spells out its type because the type of the outer list is deduced from
        // it; the second, in bare braces, is then converted.
        for (const std::vector<std::string>& environment : {std::vector<std::string>{}, {std::string(kEnglish)}}) {
            const std::string label = c.unix[0] + (environment.empty() ? " (DOS face)" : " (UTF-8 face)");
            const Outcome unix = RunOn(c.unix, environment);
            const Outcome dos = RunOn(c.dos, environment);
            EXPECT_EQ(unix.Run.ExitCode, 0) << label << unix.Run.Err;
            EXPECT_EQ(unix.Run.Out, dos.Run.Out) << label;
            EXPECT_EQ(unix.Run.Err, dos.Run.Err) << label;
            EXPECT_EQ(unix.UnknownList, dos.UnknownList) << label;
            EXPECT_EQ(unix.Trace, dos.Trace) << label;
            // Equality with the DOS switch alone would also hold if both spellings were ignored,
            // so the listing must differ from the plain one too.
            if (c.changesListing) {
                EXPECT_NE(unix.Run.Out, plain.Run.Out) << label;
            }
        }
    }
    // Two runs that wrote no list would compare equal above, so its content is checked once here,
    // and likewise that the trace is not empty.
    EXPECT_EQ(RunOn({"--unknown-list"}).UnknownList, CrLf({"vidas", "zeto"}));
    EXPECT_NE(RunOn({"--trace"}).Trace, "");
}

TEST(OptionsTest, AnUnknownOptionStopsBeforeAnyFileIsOpened) {
    ScratchDir dir;  // no dictionaries: opening any file would be another error
    // The bad option stands between two file names: the whole command line has to be checked
    // before the first name is used.
    RunResult r = RunMorvelinWithEnvironment(dir.Path(), {"text.txt", "--foo", "out.txt"}, {kEnglish});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "morvelin: unrecognized option '--foo'\nTry 'morvelin --help' for more information.\n");
    EXPECT_FALSE(dir.Exists("out.txt"));
    // The DOS face says it in its own language, after its banner.
    static constexpr auto kDos = morvelin::util::Cp866(
        "morvelin: неизвестный параметр '-x'\r\nПодробнее: 'morvelin --help'.\r\n");
    // The letter matters: /x is a valid switch, but with a dash it is an unknown option.
    RunResult dos = RunMorvelin(dir.Path(), {"-x"});
    EXPECT_EQ(dos.ExitCode, 1);
    EXPECT_EQ(dos.Err, std::string(kBanner) + std::string(kDos.View()));
}

// The directory has no dictionaries until the version and the help have been checked, so those
// runs must succeed without them.
TEST(OptionsTest, VersionHelpAndTheEndOfOptions) {
    ScratchDir dir;
    for (const char* option : {"-V", "--version"}) {
        RunResult r = RunMorvelinWithEnvironment(dir.Path(), {option}, {kEnglish});
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(r.Out, "Morvelin 1.20\n") << option;  // one line, no banner
        EXPECT_EQ(r.Err, "") << option;
    }
    RunResult help = RunMorvelinWithEnvironment(dir.Path(), {"--help"}, {kEnglish});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_TRUE(help.Out.starts_with("Usage: morvelin [OPTION]... [TEXT [LISTING]]\n")) << help.Out;
    // The blanks are part of each string, so the column layout of the help is checked along with
    // the pairing of each option and switch.
    for (const char* both : {"--no-source         /1", "--no-align          /a", "--no-compounds      /c",
                             "--no-wrap           /l", "-c, --config=FILE       /iFILE", "--unknown-list      /u",
                             "--trace             /d", "--no-progress       /p", "--mark[=C]          /m[C]",
                             "--no-substitutions  /s", "--compact           /x", "-q, --quiet", "--width=N",
                             "--lang=ru|en", "-h, --help              /h, /?", "-V, --version"})
        EXPECT_NE(help.Out.find(both), std::string::npos) << both;
    RunResult russian = RunMorvelinWithEnvironment(dir.Path(), {"-h"}, {"LC_ALL=ru_RU.UTF-8"});
    EXPECT_TRUE(russian.Out.starts_with("Использование: morvelin")) << russian.Out;

    WriteSmallDictionaries(dir);
    dir.Write("-x.txt", CrLf({"hundo"}));
    // After "--" the name "-x.txt" is a file although it begins with a dash. With --no-source the
    // listing is the gloss line alone, without the blank line that ends a pair.
    RunResult ended = RunMorvelinWithEnvironment(dir.Path(), {"--no-source", "--", "-x.txt"}, {kEnglish});
    EXPECT_EQ(ended.ExitCode, 0) << ended.Err;
    EXPECT_EQ(ended.Out, CrLf({"[dog]-o"}));
}

TEST(OptionsTest, QuietShowsOnlyWarningsAndErrors) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"hundo zeto"}));
    for (const std::vector<std::string>& environment : {std::vector<std::string>{}, {std::string(kEnglish)}}) {
        RunResult r = RunMorvelinWithEnvironment(dir.Path(), {"-q", "text.txt"}, environment);
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(r.Err, "");
        // The gloss "[dog]-o" is 7 wide and "hundo" 5, so the word gets 2 blanks of padding and 1
        // between words. The empty last string is the blank line after the pair.
        EXPECT_EQ(r.Out, CrLf({"hundo   zeto", "[dog]-o zeto", ""}));
    }
    dir.Write("extra.dic", CrLf({"abcdefghijklmnopq x"}));  // a root of 17 letters
    // No option names this file: morvelin.ini is read from the run's directory by default, so the
    // warning appears in both runs below.
    dir.Write("morvelin.ini", CrLf({"aldono=extra.dic"}));
    RunResult warned = RunMorvelinWithEnvironment(dir.Path(), {"--quiet", "text.txt"}, {kEnglish});
    EXPECT_EQ(warned.Err, "Warning: Root \"abcdefghijklmnopq\" is longer than 16 characters!\n");
    RunResult failed = RunMorvelinWithEnvironment(dir.Path(), {"-q", "absent.txt"}, {kEnglish});
    EXPECT_EQ(failed.ExitCode, 1);
    // The warning comes first because the dictionaries are loaded before the text is opened.
    EXPECT_EQ(failed.Err, "Warning: Root \"abcdefghijklmnopq\" is longer than 16 characters!\n"
                          "morvelin: cannot open 'absent.txt': No such file or directory\n");
}

TEST(OptionsTest, WidthSetsTheWrapColumn) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    std::string line;
    // Twelve times 10 bytes make a line of 120, more than the default width holds.
    for (int i = 0; i < 12; ++i) line += "hundo kaj ";
    dir.Write("text.txt", CrLf({line}));
    // The longest listing line at each width.
    auto longest = [&](const std::vector<std::string>& args) {
        std::vector<std::string> all = args;
        all.emplace_back("text.txt");
        const std::string out = RunMorvelin(dir.Path(), all).Out;
        std::size_t most = 0;
        // Lengths are counted in bytes, which equal columns here because the sample is ASCII. Only
        // lines ended by CR LF are measured.
        for (std::size_t start = 0, end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2)
            most = std::max(most, end - start);
        return most;
    };
    EXPECT_EQ(RunMorvelin(dir.Path(), {"--width=80", "text.txt"}).Out, RunMorvelin(dir.Path(), {"text.txt"}).Out);
    // The upper bound shows that lines wrap before the column, the lower bound that they are
    // filled nearly up to it and not cut far too early.
    EXPECT_LT(longest({}), 80u);
    EXPECT_GE(longest({}), 70u);
    EXPECT_LT(longest({"--width=30"}), 30u);
    EXPECT_GE(longest({"--width=30"}), 20u);
    EXPECT_GT(longest({"--width", "200"}), 80u);
}

TEST(OptionsTest, ErrorsSayWhyOnTheUtf8Face) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"hundo"}));
    dir.Write("secret.txt", CrLf({"hundo"}));
    ::chmod(dir.File("secret.txt").c_str(), 0);
    ::chmod(dir.Path().c_str(), 0755);  // the unprivileged run reaches the rest
    ::mkdir(dir.File("folder").c_str(), 0755);
    ::mkdir(dir.File("ro").c_str(), 0555);
    struct Case {
        std::vector<std::string> args;
        std::string locale;
        int exitCode;
        std::string err;  // after the banner and the sizes line
    };
    // A text that cannot be read ends with exit code 1 and one line. A listing that cannot be
    // created ends with 105 and two lines, the system's reason and then the runtime error.
    const std::vector<Case> cases = {
        {{"absent.txt"}, kEnglish, 1, "morvelin: cannot open 'absent.txt': No such file or directory\n"},
        {{"folder"}, kEnglish, 1, "morvelin: cannot open 'folder': Is a directory\n"},
        {{"secret.txt"}, kEnglish, 1, "morvelin: cannot open 'secret.txt': Permission denied\n"},
        {{"absent.txt"}, "LC_ALL=ru_RU.UTF-8", 1,
         "morvelin: не открыть файл 'absent.txt': Нет такого файла или каталога\n"},
        {{"text.txt", "ro/out.txt"}, kEnglish, 105,
         "morvelin: cannot create 'ro/out.txt': Permission denied\n"
         "morvelin: Runtime error 105 at writing \"ro/out.txt\".\n"},
        {{"text.txt", "nodir/out.txt"}, kEnglish, 105,
         "morvelin: cannot create 'nodir/out.txt': No such file or directory\n"
         "morvelin: Runtime error 105 at writing \"nodir/out.txt\".\n"},
    };
    for (const Case& c : cases) {
        RunOptions options;
        options.Environment = {c.locale};
        options.Unprivileged = true;  // as nobody when the tests run as root: permissions hold
        RunResult r = RunMorvelinWith(dir.Path(), c.args, options);
        // The sizes line is expected in every case because the dictionaries are loaded before
        // either the text or the listing is opened.
        const std::string sizes = c.locale == kEnglish ? "Dictionary sizes: 6/1/5\n" : "Размеры словарей: 6/1/5\n";
        EXPECT_EQ(r.ExitCode, c.exitCode) << c.args.back();
        EXPECT_EQ(r.Err, "Morvelin, v.1.20, 2002\n" + sizes + c.err) << c.args.back();
        EXPECT_EQ(r.Out, "") << c.args.back();  // no stop line in the listing's pipe
    }
    // The DOS face keeps the original texts and places.
    static constexpr auto kCannotOpen = morvelin::util::Cp866("Не открыть файл \"absent.txt\"");
    RunResult dos = RunMorvelin(dir.Path(), {"absent.txt"});
    EXPECT_EQ(dos.Err, std::string(kBanner) + SizesLine("6/1/5") + ErrorLine(kCannotOpen.View()));
}

TEST(OptionsTest, APathWhoseFolderIsMissingIsNoSwitch) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"hundo"}));
    // The leading slash could also start a DOS switch. The UTF-8 face reports a missing folder
    // instead, and with no banner or sizes line before it.
    RunResult r = RunMorvelinWithEnvironment(dir.Path(), {"text.txt", "/nonexist/dir/out.txt"}, {kEnglish});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, "morvelin: no such directory for the file '/nonexist/dir/out.txt' (it does not exist)\n");
    static constexpr auto kUnknown = morvelin::util::Cp866("Неизвестный ключ /nonexist/dir/out.txt");
    RunResult dos = RunMorvelin(dir.Path(), {"text.txt", "/nonexist/dir/out.txt"});
    EXPECT_EQ(dos.ExitCode, 1);
    // The DOS face takes the same argument as a switch and names it whole; its banner is printed,
    // but no dictionary sizes follow.
    EXPECT_EQ(dos.Err, std::string(kBanner) + ErrorLine(kUnknown.View()));
}
