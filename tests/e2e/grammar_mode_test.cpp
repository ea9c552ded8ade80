// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode against the shipped data, chosen by the configuration key
// analizo; and the shipped affix files, which carry weights, analysing in the
// rules' search exactly as the same files without weights.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// The English set: the expected readings below show its glosses (the Russian
// set has the same roots, marks and affixes).
const std::string kData = std::string(MORVELIN_SOURCE_DIR) + "/data/en/";

void CopyShippedData(const ScratchDir& dir) {
    for (const char* file : {"cxefa.dic", "sufikso.dic", "prefikso.dic"}) dir.Write(file, ReadFileBytes(kData + file));
}

// One analysis a line for the words, in the mode that the configuration names.
std::string Analyses(const ScratchDir& dir, const std::vector<std::string>& words, const std::string& mode) {
    dir.Write("words.txt", CrLf(words));
    dir.Write("mode.ini", "analizo=" + mode + "\r\n");
    const RunResult r = RunMorvelin(dir.Path(), {"/1/a/p", "/imode.ini", "words.txt", "out.txt"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return dir.Read("out.txt");
}

}  // namespace

// Words whose first reading found is wrong or no word at all, with what each
// mode gives: the grammar mode's reading, and the rules' search unchanged.
TEST(GrammarModeTest, ShippedDataReadingsInBothModes) {
    struct Case {
        std::string Word, Grammar, Rules;
    };
    const std::vector<Case> cases = {
        {"ekstari", "ek-[stand]-i", "ek-[stand]-i"},
        {"relegi", "re-[read]-i", "[rail]-eg-i"},
        {"forkanti", "for-[sing]-i", "[fork]-ant-i"},
        {"domn", "domn", "[house]-n"},
        {"malhund", "mal-[dog]", "mal-[dog]"},  // only the bare stem reads it
        {"indikatas", "[indicate, point out]-at-as", "[indicate, point out]-at-as"},
        {"apudajn", "[beside, next to]-a-j-n", "[beside, next to]-a-j-n"},
        {"katoaj", "katoaj", "[cat]-o-a-j"},
        {"kiujn", "[who, which]-j-n", "[who, which]-j-n"},
        {"tien", "[there]-n", "[there]-n"},
        {"malsanulejo", "mal-[healthy]-ul-ej-o", "mal-[healthy]-ul-ej-o"},
        {"registaro", "[rule, govern]-ist-ar-o", "[rule, govern]-ist-ar-o"},
        {"cxiutage", "[every, everyone~day]-e", "[every, everyone~day]-e"},
        {"hom'", "[human, person]-'", "[human, person]-'"},
        {"lernigata", "[learn]-ig-at-a", "[learn]-ig-at-a"},
        {"Francio", "[French]-i-o", "[French]-i-o"},
        {"vaporsxipo", "[steam~ship]-o", "[steam~ship]-o"},
    };
    ScratchDir dir;
    CopyShippedData(dir);
    std::vector<std::string> words, grammar, rules;
    for (const Case& c : cases) {
        words.push_back(c.Word);
        grammar.push_back(c.Grammar);
        rules.push_back(c.Rules);
    }
    EXPECT_EQ(Analyses(dir, words, "gramatiko"), CrLf(grammar));
    EXPECT_EQ(Analyses(dir, words, "reguloj"), CrLf(rules));
    // Without the key the rules' search runs.
    dir.Write("words.txt", CrLf(words));
    ASSERT_EQ(RunMorvelin(dir.Path(), {"/1/a/p", "words.txt", "out.txt"}).ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), CrLf(rules));
}

// A value of analizo that the program does not know is said once, and the
// rules' search runs.
TEST(GrammarModeTest, UnknownModeIsWarnedAbout) {
    ScratchDir dir;
    CopyShippedData(dir);
    dir.Write("mode.ini", "analizo=gramatico\r\n");
    dir.Write("words.txt", CrLf({"domn"}));
    const RunResult r = RunMorvelin(dir.Path(), {"/1/a/p", "/imode.ini", "words.txt", "out.txt"});
    ASSERT_EQ(r.ExitCode, 0);
    EXPECT_NE(r.Err.find(WarningLine(std::string(morvelin::util::Cp866("Неизвестный способ разбора analizo=").View()) +
                                     "gramatico" +
                                     std::string(morvelin::util::Cp866(", разбор по правилам (reguloj)").View()))),
              std::string::npos)
        << r.Err;
    EXPECT_EQ(dir.Read("out.txt"), CrLf({"[house]-n"}));
    for (const char* known : {"analizo=Gramatiko\r\n", "analizo=reguloj\r\n", "analizo=\r\n"}) {
        dir.Write("mode.ini", known);
        EXPECT_EQ(RunMorvelin(dir.Path(), {"/1/a/p", "/imode.ini", "words.txt", "out.txt"}).Err.find(
                      std::string(morvelin::util::Cp866("Внимание").View())),
                  std::string::npos)
            << known;
    }
}

// A capitalised word inside a sentence that reads only as a compound of
// roots that build no name is a name the dictionary lacks: unknown. At the
// start of a sentence (the text's, after . ! ? or a line without a word),
// in lower case, or in the rules' search it is read as before.
TEST(GrammarModeTest, NamesInsideASentenceAreNoCompounds) {
    ScratchDir dir;
    CopyShippedData(dir);
    dir.Write("names.txt", CrLf({"Ni vizitis Slavonion kaj Ruslandon. Slavonio estas bela, slavonio ankaux.", "",
                                  "Slavonio", "Kaj Slavonio? Slavonio!"}));
    dir.Write("mode.ini", "analizo=gramatiko\r\n");
    RunResult r = RunMorvelin(dir.Path(), {"/1/a/p/m#", "/imode.ini", "names.txt", "out.txt"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(dir.Read("out.txt"),
              CrLf({"[we] [visit]-is Slavonion# [and] [Russian~country, land]-o-n. [Slav~one, people]-o [be]-as "
                    "[beautiful]-a, [Slav~one, people]-o [also, too].",
                    "", "[Slav~one, people]-o", "[and] Slavonio#? [Slav~one, people]-o!"}));
    dir.Write("mode.ini", "analizo=reguloj\r\n");
    r = RunMorvelin(dir.Path(), {"/1/a/p/m#", "/imode.ini", "names.txt", "out.txt"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(dir.Read("out.txt").find('#'), std::string::npos) << dir.Read("out.txt");
}

TEST(GrammarModeTest, EveryWordOfTheSamplesIsExplained) {
    ScratchDir dir;
    CopyShippedData(dir);
    dir.Write("mode.ini", "analizo=gramatiko\r\n");
    int samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MORVELIN_SOURCE_DIR) + "/examples")) {
        dir.Write("sample.txt", ReadFileBytes(entry.path().string()));
        const RunResult r = RunMorvelin(dir.Path(), {"/p", "/imode.ini", "sample.txt", "out.txt"});
        ASSERT_EQ(r.ExitCode, 0) << entry.path();
        EXPECT_NE(r.Err.find(" / 0 (0) / "), std::string::npos) << entry.path() << ": " << r.Err;
        ++samples;
    }
    EXPECT_GE(samples, 5);
}

namespace {

// The text with the digits that follow each "#" taken out.
std::string WithoutWeights(const std::string& text) {
    std::string stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        stripped += text[i];
        if (text[i] != '#') continue;
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
    }
    return stripped;
}

}  // namespace

// The weights are written after "#", where a loader without weights reads a
// description: with them taken out, the rules' search lists the samples and
// a list of hard words byte for byte as with them.
TEST(GrammarModeTest, WeightsChangeNothingInTheRulesSearch) {
    ScratchDir weighted, plain;
    CopyShippedData(weighted);
    CopyShippedData(plain);
    for (const char* file : {"sufikso.dic", "prefikso.dic"}) {
        const std::string text = ReadFileBytes(kData + file);
        const std::string stripped = WithoutWeights(text);
        ASSERT_NE(stripped, text) << file << " carries weights";
        plain.Write(file, stripped);
    }
    std::string samples;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MORVELIN_SOURCE_DIR) + "/examples"))
        samples += ReadFileBytes(entry.path().string());
    samples += CrLf({"relegi forkanti domn malhund katoaj eksalti remeti trabati malvera bonorda realtempe"});
    for (const ScratchDir* dir : {&weighted, &plain}) dir->Write("text.txt", samples);
    const RunResult a = RunMorvelin(weighted.Path(), {"/p", "/d", "text.txt", "out.txt"});
    const RunResult b = RunMorvelin(plain.Path(), {"/p", "/d", "text.txt", "out.txt"});
    ASSERT_EQ(a.ExitCode, 0);
    ASSERT_EQ(b.ExitCode, 0);
    EXPECT_EQ(a.Err, b.Err);
    EXPECT_EQ(weighted.Read("out.txt"), plain.Read("out.txt"));
    EXPECT_NE(weighted.Read("debug.log").find("[rail]-eg-i"), std::string::npos);
    EXPECT_EQ(weighted.Read("debug.log"), plain.Read("debug.log"));
}

// With /d the grammar mode writes, for each word, the word, the readings it
// considered and the one it chose, as docs/grammar-mode.md describes.
TEST(GrammarModeTest, TraceOfTheReadings) {
    ScratchDir dir;
    CopyShippedData(dir);
    dir.Write("mode.ini", "analizo=gramatiko\r\n");
    dir.Write("text.txt", "Relegi domn\r\n");
    ASSERT_EQ(RunMorvelin(dir.Path(), {"/p", "/d", "/imode.ini", "text.txt", "out.txt"}).ExitCode, 0);
    const std::string trace = dir.Read("debug.log");
    EXPECT_EQ(trace.substr(0, 8), "relegi\r\n");
    EXPECT_NE(trace.find(" ? [rail]-eg-i rel'eg'i {3 0 4 3 0}"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" = re-[read]-i re'leg'i {3 0 3 3 2}"), std::string::npos) << trace;
    EXPECT_NE(trace.find("domn\r\n = (none)\r\n"), std::string::npos) << trace;
}
