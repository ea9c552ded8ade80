// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end runs on texts as Linux users have them: UTF-8 letters and LF
// line ends, CR-only and mixed files, long paragraph lines, dictionaries
// written with real letters, and the console in the locale's encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// Joins lines with LF after each.
std::string Lf(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) joined += line + "\n";
    return joined;
}

// Roots with the six letters in the x-spelling, as the shipped dictionary
// writes them; the suffixes o j a as n.
void WriteLetterDictionaries(const ScratchDir& dir) {
    dir.Write("cxefa.dic", CrLf({"cxe.\tat", "cxu.\twhether", "ehx\techo", "gxarden\tgarden", "gxoj\trejoice",
                                 "hxor\tchoir", "jxauxd\tThursday", "jxus.\tjust", "kaj.\tand", "sxi.\tshe",
                                 "sxip\tship"}));
    dir.Write("sufikso.dic", CrLf({"0n.", "1j:", "2o:", "2a:", "2as:"}));
    dir.Write("prefikso.dic", CrLf({"mal"}));
}

const std::vector<std::string> kLetterText = {
    "Ĉu ŝi ĵus ĝojas ĉe vi?",
    "Ĝardeno, Ĥoro kaj Ĵaŭdo.",
    "Ŝipoj! Ŭa, eĥo en Kraków.",
};

// The listing of kLetterText, without its line ends.
const std::vector<std::string> kLetterListing = {
    "Ĉu        ŝi    ĵus    ĝojas        ĉe   vi?",
    "[whether] [she] [just] [rejoice]-as [at] vi?",
    "",
    "Ĝardeno   , Ĥoro      kaj   Ĵaŭdo       .",
    "[garden]-o, [choir]-o [and] [Thursday]-o.",
    "",
    "Ŝipoj     ! Ŭa, eĥo      en Kraków.",
    "[ship]-o-j! Ŭa, [echo]-o en Kraków.",
    "",
};

}  // namespace

TEST(TextsTest, Utf8TextWithLfLineEndsGivesALinuxListing) {
    ScratchDir dir;
    WriteLetterDictionaries(dir);
    dir.Write("text.txt", Lf(kLetterText));
    RunResult r = RunMorvelin(dir.Path(), {"/u", "/d", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), Lf(kLetterListing));
    EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("11/1/5") + "11 / 4 (4) / 15\r\n");
    // The default rules respell w as ux.
    EXPECT_EQ(dir.Read("nekonata.dic"), Lf({"en", "krakóux", "uxa", "vi"}));
    // The trace ends its lines like the input; a built-in respelling shows
    // the word before it.
    const std::string trace = dir.Read("debug.log");
    EXPECT_TRUE(trace.starts_with("ĉu -> cxu\ncxu\n")) << trace;
    EXPECT_EQ(trace.find('\r'), std::string::npos);
}

TEST(TextsTest, CrOnlyAndDosTextsGiveCrLfListings) {
    ScratchDir dir;
    WriteLetterDictionaries(dir);
    for (const std::string ending : {"\r", "\r\n"}) {
        std::string text;
        for (const auto& line : kLetterText) text += line + ending;
        dir.Write("text.txt", text);
        RunResult r = RunMorvelin(dir.Path(), {"text.txt", "out.txt"});
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(dir.Read("out.txt"), CrLf(kLetterListing)) << "line end " << ending.size();
    }
}

TEST(TextsTest, ACp866LineBetweenUtf8LinesKeepsTheByteRules) {
    ScratchDir dir;
    WriteLetterDictionaries(dir);
    // "Привет" in CP866 and a Latin-1 ó: not UTF-8, so the line is bytes,
    // every byte above 127 a separator that cuts words, widths in bytes.
    const std::string cp866 = "kaj \x8f\xe0\xa8\xa2\xa5\xe2 Krak\xf3w";
    dir.Write("text.txt", CrLf({"Ĉu ŝi?", cp866, "Kraków ĉe."}));
    RunResult r = RunMorvelin(dir.Path(), {"/u", "text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), CrLf({"Ĉu        ŝi   ?", "[whether] [she]?", "",
                                          "kaj   \x8f\xe0\xa8\xa2\xa5\xe2 Krak\xf3w",
                                          "[and] \x8f\xe0\xa8\xa2\xa5\xe2 Krak\xf3w", "",
                                          "Kraków ĉe  .", "Kraków [at].", ""}));
    EXPECT_EQ(dir.Read("nekonata.dic"), CrLf({"krak", "krakóux", "ux"}));
}

TEST(TextsTest, ParagraphLinesAreAnnotatedWhole) {
    ScratchDir dir;
    WriteLetterDictionaries(dir);
    std::string paragraph;
    while (paragraph.size() < 10000) paragraph += "Ĉu ŝi ĝojas? ";
    const std::size_t repeats = paragraph.size() / std::string("Ĉu ŝi ĝojas? ").size();
    dir.Write("text.txt", Lf({paragraph, "kaj"}));
    std::string aligned, alignedAnalysis, analysis;
    for (std::size_t i = 0; i < repeats; ++i) {
        aligned += "Ĉu        ŝi    ĝojas       ? ";
        alignedAnalysis += "[whether] [she] [rejoice]-as? ";
        analysis += "[whether] [she] [rejoice]-as? ";
    }

    RunResult a = RunMorvelin(dir.Path(), {"/a", "text.txt", "out.txt"});
    EXPECT_EQ(a.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), Lf({paragraph, analysis, "", "kaj", "[and]", ""}));

    RunResult l = RunMorvelin(dir.Path(), {"/l", "text.txt", "out.txt"});
    EXPECT_EQ(l.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), Lf({aligned, alignedAnalysis, "", "kaj  ", "[and]", ""}));

    // Wrapped: pairs narrower than 80 characters that hold, one after the
    // other, every piece of the line.
    RunResult w = RunMorvelin(dir.Path(), {"/x", "text.txt", "out.txt"});
    EXPECT_EQ(w.ExitCode, 0);
    const std::string listing = dir.Read("out.txt");
    std::string sources, analyses;
    std::size_t start = 0;
    for (int n = 0; start < listing.size(); ++n) {
        const std::size_t end = listing.find('\n', start);
        const std::string line = listing.substr(start, end - start);
        EXPECT_LT(line.size(), 80u * 2);
        (n % 2 == 0 ? sources : analyses) += line;
        start = end + 1;
    }
    EXPECT_EQ(sources, aligned + "kaj  ");
    EXPECT_EQ(analyses, alignedAnalysis + "[and]");
    EXPECT_EQ(w.Err, std::string(kBanner) + SizesLine("11/1/5") + std::to_string(3 * repeats + 1) + " / 0 (0) / " +
                         std::to_string(3 * repeats + 1) + "\r\n");
}

TEST(TextsTest, DictionaryWrittenWithRealLettersAndRussianTranslations) {
    ScratchDir dir;
    dir.Write("cxefa.dic", Lf({"# радикалы", "ĉeval\tлошадь", "ĝoj\tрадоваться", "hund\tсобака"}));
    dir.Write("sufikso.dic", Lf({"2o:", "2as:"}));
    dir.Write("prefikso.dic", Lf({"mal"}));
    // The same words in real letters and in the x-spelling: the analysis
    // stands under its word by character in both.
    dir.Write("text.txt", Lf({"Ĉevalo ĝojas.", "Cxevalo gxojas, hundo."}));
    RunResult r = RunMorvelin(dir.Path(), {"text.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), Lf({"Ĉevalo     ĝojas          .", "[лошадь]-o [радоваться]-as.", "",
                                        "Cxevalo    gxojas         , hundo     .",
                                        "[лошадь]-o [радоваться]-as, [собака]-o.", ""}));
}

TEST(TextsTest, ConsoleFollowsTheLocaleAndShowsNamesVerbatim) {
    ScratchDir dir;
    WriteLetterDictionaries(dir);
    dir.Write("text.txt", "kaj\n");
    // A root of 17 characters once spelled warns, naming it as written.
    dir.Write("extra.dic", "ĉĉĉĉĉĉĉĉa x\n");
    dir.Write("morvelin.ini", "aldono=extra.dic\n");
    static constexpr auto kWarning = morvelin::util::Cp866("Внимание: Корень \"");
    static constexpr auto kLonger = morvelin::util::Cp866("\" длиннее  16 символов!");
    static constexpr auto kSizes = morvelin::util::Cp866("Размеры словарей: ");

    RunResult c = RunMorvelinInLocale(dir.Path(), {"text.txt", "out.txt"}, {}, "ru_RU.CP866");
    EXPECT_EQ(c.ExitCode, 0);
    EXPECT_EQ(c.Err, std::string(kBanner) + std::string(kWarning.View()) + "ĉĉĉĉĉĉĉĉa" + std::string(kLonger.View()) +
                         "\r\n" + std::string(kSizes.View()) + "12/1/5\r\n1 / 0 (0) / 1\r\n");

    RunResult u = RunMorvelinInLocale(dir.Path(), {"text.txt", "out.txt"}, {}, "ru_RU.UTF-8");
    EXPECT_EQ(u.ExitCode, 0);
    EXPECT_EQ(u.Err, "Morvelin, v.1.20, 2002\nВнимание: Корень \"ĉĉĉĉĉĉĉĉa\" длиннее  16 символов!\n"
                     "Размеры словарей: 12/1/5\n1 / 0 (0) / 1\n");
    EXPECT_EQ(dir.Read("out.txt"), Lf({"kaj  ", "[and]", ""}));

    RunResult en = RunMorvelinInLocale(dir.Path(), {"text.txt", "out.txt"}, {}, "C.UTF-8");
    EXPECT_EQ(en.ExitCode, 0);
    EXPECT_EQ(en.Err, "Morvelin, v.1.20, 2002\nWarning: Root \"ĉĉĉĉĉĉĉĉa\" is longer than 16 characters!\n"
                      "Dictionary sizes: 12/1/5\n1 / 0 (0) / 1\n");

    // The error stop names a file as its bytes are, and exits at once.
    RunResult e = RunMorvelinInLocale(dir.Path(), {"ĉu.txt"}, {}, "eo.utf8");
    EXPECT_EQ(e.ExitCode, 1);
    EXPECT_NE(e.Err.find("morvelin: cannot open 'ĉu.txt': No such file or directory\n"), std::string::npos) << e.Err;
}
