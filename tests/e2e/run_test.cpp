// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end runs of the real program: the console texts in their order, the
// listing bytes, the files written and the exit codes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "e2e/e2e_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

namespace {

// The sentence shared by several runs, with the two listing lines expected for it. A column is as
// wide as the longer of the word and its analysis, plus one space: malbonajn has 9 characters and
// mal-[good]-a-j-n has 16, so 8 spaces follow the word. The full stop follows its column without
// that space, in both lines.
const std::string kLine = "Mi vidas malbonajn hundetojn.";
const std::string kSource = "Mi  vidas malbonajn        hundetojn     .";
const std::string kAnalysis = "[I] vidas mal-[good]-a-j-n [dog]-et-o-j-n.";

}  // namespace

TEST(RunTest, AnnotatesAFileIntoAListingWithoutProgressInAPipe) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({kLine}));
    RunResult r = RunMorvelin(dir.Path(), {"text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(dir.Read("out.txt"), CrLf({kSource, kAnalysis, ""}));
    // The last line counts known words, unknown words with the distinct ones in brackets, and the
    // total. Here vidas is the one unknown among four words. The comparison is exact, so progress
    // output on the error stream would fail it.
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + "3 / 1 (1) / 4\r\n");
}

TEST(RunTest, ListingToStandardOutputWithMarkAndUnknownList) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    // Vidas and vidas differ in case but count as one distinct word, so the four unknown
    // occurrences (vidas, Vidas, Zeto, vidas) give 4 (2).
    dir.Write("text.txt", CrLf({kLine, "", "Vidas Zeto kaj vidas."}));
    RunResult r = RunMorvelin(dir.Path(), {"/m", "/u", "text.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    // The mark counts towards the column width: vidas* has 6 characters, so vidas gets two spaces
    // here instead of one. Of the four empty lines, the first closes the first pair and the other
    // three come from the empty input line, which yields an empty source, an empty analysis and
    // its own separator.
    EXPECT_EQ(r.Out, CrLf({"Mi  vidas  malbonajn        hundetojn     .",
                           "[I] vidas* mal-[good]-a-j-n [dog]-et-o-j-n.", "", "", "", "",
                           "Vidas  Zeto  kaj   vidas .", "Vidas* Zeto* [and] vidas*.", ""}));
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + "4 / 4 (2) / 8\r\n");
    // The list is in lower case and holds a repeated word once, whatever its spelling in the text.
    EXPECT_EQ(dir.Read("nekonata.dic"), CrLf({"vidas", "zeto"}));
}

TEST(RunTest, TextPipedIntoStandardInputKeepsItsSourceLines) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    // Ctrl-Z ends the text: the word after it appears neither in the listing nor in the total of
    // 5. With no file names given, the text comes from standard input and the listing goes to
    // standard output.
    RunResult r = RunMorvelin(dir.Path(), {}, CrLf({kLine, "kaj"}) + "\x1a" "ignored\r\n");
    EXPECT_EQ(r.ExitCode, 0);
    // The last column is padded to the width of its analysis but gets no separating space, so kaj
    // has two trailing spaces to match the 5 characters of [and].
    EXPECT_EQ(r.Out, CrLf({kSource, kAnalysis, "", "kaj  ", "[and]", ""}));
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + "4 / 1 (1) / 5\r\n");
}

TEST(RunTest, HelpNeedsNoFiles) {
    ScratchDir dir;  // no dictionaries at all
    RunResult r = RunMorvelin(dir.Path(), {"/h"});
    EXPECT_EQ(r.ExitCode, 0);
    static constexpr auto kHeader = Cp866("Значения ключей:\r\n /1 - без исходного текста\r\n");
    // Just the start of the help is compared, so the list of switches below it can change freely.
    // The length is taken from the CP866 text, where a Cyrillic letter is one byte, not from the
    // longer UTF-8 literal.
    EXPECT_EQ(r.Err.substr(0, std::string(kBanner).size() + kHeader.View().size()),
              std::string(kBanner) + std::string(kHeader.View()));
    EXPECT_EQ(r.Out, "");
}

TEST(RunTest, ErrorStopsExitWithOne) {
    ScratchDir dir;
    static constexpr auto kUnknownQ = Cp866("Неизвестный ключ /q");
    // A bad switch wins over the help even when /h comes before it: the error line follows the
    // banner directly, with no help text in between.
    RunResult bad = RunMorvelin(dir.Path(), {"/h", "/q"});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Err, std::string(kBanner) + ErrorLine(kUnknownQ.View()));

    dir.Write("text.txt", "x\r\n");
    dir.Write("out.txt", "keep me");
    static constexpr auto kNoMain = Cp866("Не открыть файл \"cxefa.dic\"");
    // The three dictionaries are absent and the main one is the one reported. The stop comes
    // before the listing is created, so the old out.txt survives.
    RunResult noDict = RunMorvelin(dir.Path(), {"text.txt", "out.txt"});
    EXPECT_EQ(noDict.ExitCode, 1);
    EXPECT_EQ(noDict.Err, std::string(kBanner) + ErrorLine(kNoMain.View()));
    EXPECT_EQ(dir.Read("out.txt"), "keep me");
}

TEST(RunTest, MissingInputLeavesTheListingUntouched) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("out.txt", "keep me");
    RunResult r = RunMorvelin(dir.Path(), {"absent.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 1);
    static constexpr auto kNoInput = Cp866("Не открыть файл \"absent.txt\"");
    // The sizes line before the error shows the order of the run: dictionaries are loaded first,
    // then the input is opened, and the listing must not be touched until that has succeeded.
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + ErrorLine(kNoInput.View()));
    EXPECT_EQ(dir.Read("out.txt"), "keep me");
}

TEST(RunTest, DebugTraceOfDerivationAndCompound) {
    ScratchDir dir;
    dir.Write("cxefa.dic", CrLf({"hund dog", "sxip ship", "vapor steam"}));
    dir.Write("sufikso.dic", CrLf({"o.", "1et"}));
    // An empty affix dictionary is valid and simply contributes no entries.
    dir.Write("prefikso.dic", "");
    dir.Write("text.txt", CrLf({"hundeto vaporsxipo"}));
    RunResult r = RunMorvelin(dir.Path(), {"/d/p", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    // A word starts in the first column and its steps are indented by one space. The compound is
    // first tried as a single root, vaporsxip-o, which the dictionary lacks; the steps marked ~
    // then try it as joined roots and find vapor and sxip.
    EXPECT_EQ(dir.Read("debug.log"), CrLf({"hundeto", " hundet-o", " hund-et-o", " [dog]-et-o", "vaporsxipo",
                                           " vaporsxip-o", " ~vaporsxipo", " ~vaporsxip-o", " [steam~ship]-o"}));
    EXPECT_EQ(dir.Read("out.txt"), CrLf({"hundeto    vaporsxipo    ", "[dog]-et-o [steam~ship]-o", ""}));
}

TEST(RunTest, DebugTraceShowsSubstitutionsAndIsEmptyForEmptyInput) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("empty.txt", "");
    RunResult empty = RunMorvelin(dir.Path(), {"/d/p", "empty.txt", "out.txt"});
    EXPECT_EQ(empty.ExitCode, 0);
    // An empty text still leaves both files behind, with no bytes in them, rather than no files.
    EXPECT_TRUE(dir.Exists("debug.log"));
    EXPECT_EQ(dir.Read("debug.log"), "");
    EXPECT_EQ(dir.Read("out.txt"), "");
    EXPECT_EQ(empty.Err, std::string(kBanner) + SizesLine("6/1/5") + "0 / 0 (0) / 0\r\n");

    dir.Write("cxefa.dic", CrLf({"cxeval horse", "kaj.\tand"}));
    dir.Write("text.txt", "C^evalo\r\n");
    RunResult r = RunMorvelin(dir.Path(), {"/d/p", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    // The substitution line shows the word already in lower case, and the later steps use the
    // replaced spelling. The listing below keeps C^evalo as it was typed.
    EXPECT_EQ(dir.Read("debug.log"), CrLf({"c^evalo -> cxevalo", "cxevalo", " cxeval-o", " [horse]-o"}));
    EXPECT_EQ(dir.Read("out.txt"), CrLf({"C^evalo  ", "[horse]-o", ""}));
}

TEST(RunTest, LoadingWarningsAndTheirOrder) {
    ScratchDir dir;
    // The second root has 17 letters against a limit of 16, and the third translation has 33
    // characters against 32. The second and third roots both sort before the one preceding them,
    // yet one order warning is expected. The overlong and repeated entries still count, hence 4
    // roots in the sizes line.
    dir.Write("cxefa.dic", CrLf({"zz zed", "abcdefghijklmnopq x", "ab " + std::string(33, 't'), "zz zed"}));
    // The missing mark after the ending causes the old-format warning; the same ending written as
    // "o." loads without it in the root capacity test.
    dir.Write("sufikso.dic", CrLf({"o"}));
    dir.Write("prefikso.dic", "");
    dir.Write("text.txt", "");
    RunResult r = RunMorvelin(dir.Path(), {"/p", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    static constexpr auto kLong = Cp866("Корень \"abcdefghijklmnopq\" длиннее  16 символов!");
    static constexpr auto kOrder = Cp866(
        "Алфавитный порядок в словаре cxefa.dic нарушен после слова \"zz\"\r\nНекоторые слова не будут найдены!");
    static constexpr auto kTranslation = Cp866("Перевод корня \"ab\" длиннее  32 символов!");
    static constexpr auto kOldFormat = Cp866("Используется устаревший словарь суффиксов (версии <=1.1xx)");
    // The warnings follow the reading order: for the second root its length comes before its place
    // in the alphabet, then the third root's translation, and the suffix dictionary last.
    EXPECT_EQ(r.Err, std::string(kBanner) + WarningLine(kLong.View()) + WarningLine(kOrder.View()) +
                         WarningLine(kTranslation.View()) + WarningLine(kOldFormat.View()) + SizesLine("4/0/1") +
                         "0 / 0 (0) / 0\r\n");
}

TEST(RunTest, CapacityErrors) {
    ScratchDir dir;
    std::string roots;
    // Starting at 100000 keeps the numbers at six digits, so the roots stay in alphabetical order
    // and no order warning gets into the exact comparison. With plain numbers r10 would follow r9
    // and break it.
    for (int i = 0; i < 6001; ++i) roots += "r" + std::to_string(100000 + i) + " x\r\n";
    dir.Write("cxefa.dic", roots);
    dir.Write("sufikso.dic", CrLf({"o."}));
    dir.Write("prefikso.dic", "");
    static constexpr auto kTooLong = Cp866("Слишком длинный словарь");
    // No file named x exists, but the dictionary error comes first because the input is not opened
    // until loading has succeeded.
    RunResult r = RunMorvelin(dir.Path(), {"/p", "x"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, std::string(kBanner) + ErrorLine(kTooLong.View()));

    // A single root lets loading get past the main dictionary and reach the 101 suffixes.
    dir.Write("cxefa.dic", "a b\r\n");
    std::string affixes;
    for (int i = 0; i < 101; ++i) affixes += "s" + std::to_string(i) + ".\r\n";
    dir.Write("sufikso.dic", affixes);
    static constexpr auto kTooMany = Cp866("Слишком много аффиксов");
    RunResult a = RunMorvelin(dir.Path(), {"/p", "x"});
    EXPECT_EQ(a.ExitCode, 1);
    EXPECT_EQ(a.Err, std::string(kBanner) + ErrorLine(kTooMany.View()));
}

// The key radikoj raises the root limit: a main and a further dictionary of
// 7000 roots together load, one more stops the run as the 6001st does without
// the key; a value the program does not take is said, and 6000 stands.
TEST(RunTest, RootCapacityFromTheConfiguration) {
    ScratchDir dir;
    auto roots = [](int from, int count) {  // r, then the number in letters
        std::string lines;
        for (int i = from; i < from + count; ++i)
            lines += std::string{'r', char('a' + i / 676), char('a' + i / 26 % 26), char('a' + i % 26)} + " x\r\n";
        return lines;
    };
    dir.Write("cxefa.dic", roots(0, 4000));
    // The numbering goes on from the main dictionary, so no root occurs twice and the two files
    // add up to 7000.
    dir.Write("kroma.dic", roots(4000, 3000));
    dir.Write("sufikso.dic", CrLf({"o."}));
    dir.Write("prefikso.dic", "");
    dir.Write("text.txt", CrLf({"rkjfo"}));  // rkjf: the last root, 6999
    dir.Write("big.ini", CrLf({"radikoj=7000", "kroma=kroma.dic"}));
    RunResult r = RunMorvelin(dir.Path(), {"/ibig.ini", "/1/a/p", "text.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, CrLf({"[x]-o"}));
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("7000/0/1") + "1 / 0 (0) / 1\r\n");

    static constexpr auto kTooLong = Cp866("Слишком длинный словарь");
    dir.Write("kroma.dic", roots(4000, 3001));
    r = RunMorvelin(dir.Path(), {"/ibig.ini", "/p", "text.txt"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, std::string(kBanner) + ErrorLine(kTooLong.View()));

    static constexpr auto kBadValue = Cp866("Неверное число корней radikoj=7 000, словарь вмещает 6000 корней");
    // The space makes the value invalid. That alone is a warning and not a stop; the run ends
    // because 4000 + 3001 roots exceed the 6000 that remain in force.
    dir.Write("big.ini", CrLf({"radikoj=7 000", "kroma=kroma.dic"}));
    r = RunMorvelin(dir.Path(), {"/ibig.ini", "/p", "text.txt"});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, std::string(kBanner) + WarningLine(kBadValue.View()) + ErrorLine(kTooLong.View()));
}

TEST(RunTest, ConfigurationFileRenamesDictionaries) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    ::rename(dir.File("cxefa.dic").c_str(), dir.File("main.dic").c_str());
    dir.Write("extra.dic", CrLf({"zet zeta", "abel bee"}));
    // The key is recognised in capitals too, and a line without an equals sign is passed over
    // silently. The run depends on the first key, since cxefa.dic no longer exists under its own
    // name.
    dir.Write("my.ini", CrLf({"CXEFA=main.dic", "aldono=extra.dic", "ignored line"}));
    dir.Write("text.txt", CrLf({"zeto"}));
    RunResult r = RunMorvelin(dir.Path(), {"/imy.ini", "/p", "text.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, CrLf({"zeto    ", "[zeta]-o", ""}));
    // The two extra roots raise 6 to 8. They are out of alphabetical order, yet no warning is
    // expected for this dictionary and zet is still found.
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("8/1/5") + "1 / 0 (0) / 1\r\n");
}

TEST(RunTest, BadInputBytesPassThroughAndLongLinesStayWhole) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    ::mkdir(dir.File("conf").c_str(), 0755);
    // The explicit length of 6 keeps the zero byte, which would otherwise end the string. The odd
    // bytes separate words, so this line holds kaj, kaj and x; with the kaj of the long line that
    // makes 3 known and 1 unknown.
    const std::string odd = std::string("kaj\0\x80\xff", 6) + "kaj\x1bx";
    std::string longLine = "kaj " + std::string(100000, '-');
    dir.Write("text.txt", CrLf({odd, longLine}));
    // The directory gives no settings and no message, and the dictionaries load under their usual
    // names. With /a the source is not padded to the analysis, so the lines come back byte for
    // byte.
    RunResult r = RunMorvelin(dir.Path(), {"/iconf", "/p/a", "text.txt"});  // a directory as configuration
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, CrLf({odd, std::string("[and]\0\x80\xff", 8) + "[and]\x1bx", "", longLine,
                           "[and] " + longLine.substr(4), ""}));
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + "3 / 1 (1) / 4\r\n");
}

// The configuration and the text both from standard input, redirected from a
// file or piped: the configuration ends at its Ctrl-Z and the text is all
// that follows, whatever the configuration's reading took ahead.
TEST(RunTest, ConfigurationAndTextShareStandardInput) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("x.dic", CrLf({"hund dog", "kat cat"}));
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "hundo kato\n";  // more than a read takes at once
    const std::string input = "cxefa=x.dic\n\x1a" + text;
    dir.Write("text.txt", text);
    dir.Write("x.ini", "cxefa=x.dic\n");
    // The reference run takes the configuration and the text from separate files; its listing is
    // what both shared-input runs must reproduce.
    RunResult expected = RunMorvelin(dir.Path(), {"/ix.ini", "text.txt"});
    ASSERT_EQ(expected.ExitCode, 0);
    ASSERT_TRUE(expected.Err.ends_with("6000 / 0 (0) / 6000\r\n")) << expected.Err;
    RunOptions redirected;
    redirected.Input = input;
    RunOptions piped = redirected;
    piped.Program = "/bin/bash";
    // After -c and its command, bash takes the next argument as $0, here the program's path. A
    // pipe cannot be rewound, so bytes read past the Ctrl-Z have to be handed on to the text,
    // while a redirected file could also be repositioned. The pipeline's exit code is that of its
    // last command, the program.
    for (const auto& [options, args] : {std::pair{redirected, std::vector<std::string>{"/i"}},
                                        std::pair{piped, std::vector<std::string>{"-c", "cat | \"$0\" /i", MORVELIN_BINARY}}}) {
        SCOPED_TRACE(options.Program);
        RunResult r = RunMorvelinWith(dir.Path(), args, options);
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(r.Out, expected.Out);
        EXPECT_TRUE(r.Err.ends_with("6000 / 0 (0) / 6000\r\n")) << r.Err;
    }
    EXPECT_EQ(dir.Read("x.dic"), CrLf({"hund dog", "kat cat"}));
}
