// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionaries and sample texts, as an installed program finds
// them from any directory: both sets load without a warning and with their
// true sizes, every word of the samples is explained, and the hard cases of
// Esperanto word building come out right in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

namespace {

const std::string kData = std::string(MORVELIN_SOURCE_DIR) + "/data/";

// Entry lines of a dictionary (CR LF or LF line ends): neither blank nor
// comments.
std::vector<std::string> EntryLines(const std::string& file) {
    std::string bytes = ReadFileBytes(kData + file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != '#') lines.push_back(line.substr(first));
        start = end + 1;
    }
    return lines;
}
int EntryCount(const std::string& file) { return static_cast<int>(EntryLines(file).size()); }

// The sizes line of the set whose files lie in the folder ("" or "en/"): the
// main and the further root dictionary load together.
std::string ShippedSizes(const std::string& folder) {
    return SizesLine(std::to_string(EntryCount(folder + "cxefa.dic") + EntryCount(folder + "kroma.dic")) + "/" +
                     std::to_string(EntryCount(folder + "prefikso.dic")) + "/" +
                     std::to_string(EntryCount(folder + "sufikso.dic")));
}

// The shipped sets as a user chooses them: the default one, found by a run
// from an empty directory through MORVELIN_DATA and the shipped
// morvelin.ini; the English one through en.ini, named with /i or copied as
// the user's configuration.
struct ShippedSet {
    std::string Name;
    std::vector<std::string> Args;  // the switches that choose it
    bool EnglishAsUserConfig;       // en.ini copied to $XDG_CONFIG_HOME/morvelin/morvelin.ini
    std::string Folder;             // where its files lie under data/
};

const std::vector<ShippedSet> kSets = {
    {"default", {}, false, ""},
    {"English with /i", {"/i" + kData + "en.ini"}, false, "en/"},
    {"English as the user's configuration", {}, true, "en/"},
};

// Runs in an empty directory with the installed data folder being the
// source's data/, the text given by absolute name, the listing on standard
// output.
RunResult RunShipped(const ShippedSet& set, const std::vector<std::string>& switches, const std::string& text) {
    ScratchDir empty, configHome;
    std::filesystem::create_directories(configHome.File("morvelin"));
    if (set.EnglishAsUserConfig) configHome.Write("morvelin/morvelin.ini", ReadFileBytes(kData + "en.ini"));
    std::vector<std::string> args = set.Args;
    args.insert(args.end(), switches.begin(), switches.end());
    args.push_back(text);
    RunResult r = RunMorvelinWithEnvironment(empty.Path(), args,
                                             {"MORVELIN_DATA=" + kData, "XDG_CONFIG_HOME=" + configHome.Path()});
    EXPECT_TRUE(std::filesystem::is_empty(empty.Path())) << set.Name;
    return r;
}

// True while the default set is still the English one.
bool DefaultSetIsEnglish() { return ReadFileBytes(kData + "cxefa.dic") == ReadFileBytes(kData + "en/cxefa.dic"); }

struct HardCase {
    std::string Word, English, Russian;
};

const std::vector<HardCase> kHardCases = {
    {"malsanulejo", "mal-[healthy]-ul-ej-o", "mal-[здоровый]-ul-ej-o"},
    {"lernejo", "[learn]-ej-o", "[учиться, изучать]-ej-o"},
    {"vortaro", "[word]-ar-o", "[слово]-ar-o"},
    {"instruisto", "[teach]-ist-o", "[учить, обучать]-ist-o"},
    {"registaro", "[rule, govern]-ist-ar-o", "[править, управлять]-ist-ar-o"},
    {"kolego", "[colleague]-o", "[коллега]-o"},
    {"elirejo", "el-[go]-ej-o", "el-[идти]-ej-o"},
    {"cxiutage", "[every, everyone~day]-e", "[каждый, всякий, все~день]-e"},
    {"hom'", "[human, person]-'", "[человек]-'"},
    {"l'", "[the]", "[определённый артикль (элизия)]"},
    {"domon", "[house]-o-n", "[дом]-o-n"},
    {"belajn", "[beautiful]-a-j-n", "[красивый]-a-j-n"},
    {"kurinte", "[run]-int-e", "[бежать]-int-e"},
    {"estas", "[be]-as", "[быть]-as"},
    {"mi", "[I]", "[я]"},
    {"min", "[I]-n", "[я]-n"},
    {"miajn", "[I]-a-j-n", "[я]-a-j-n"},
    {"kiujn", "[who, which]-j-n", "[кто, который]-j-n"},
    {"neniam", "[never]", "[никогда]"},
    {"ankaux", "[also, too]", "[тоже, также]"},
    {"hodiaux", "[today]", "[сегодня]"},
    {"Esperanto", "[Esperanto]-o", "[эсперанто]-o"},
    {"malbonajn", "mal-[good]-a-j-n", "mal-[хороший]-a-j-n"},
    {"hundetojn", "[dog]-et-o-j-n", "[собака]-et-o-j-n"},
    {"vaporsxipo", "[steam~ship]-o", "[пар~корабль]-o"},
    {"c^evalo", "[horse]-o", "[лошадь]-o"},
    {"awto", "[car]-o", "[автомобиль]-o"},
};

// Runs the hard cases through the set and compares the analyses with the
// column.
void ExpectHardCases(const ShippedSet& set, std::string HardCase::*expected) {
    ScratchDir text;
    std::vector<std::string> words, analyses;
    for (const HardCase& c : kHardCases) {
        words.push_back(c.Word);
        analyses.push_back(c.*expected);
    }
    text.Write("words.txt", CrLf(words));
    RunResult r = RunShipped(set, {"/1/a/p"}, text.File("words.txt"));
    ASSERT_EQ(r.ExitCode, 0) << set.Name;
    EXPECT_EQ(r.Out, CrLf(analyses)) << set.Name;
    const std::string count = std::to_string(kHardCases.size());
    EXPECT_EQ(r.Err, std::string(kBanner) + ShippedSizes(set.Folder) + count + " / 0 (0) / " + count + "\r\n")
        << set.Name;
}

}  // namespace

TEST(ShippedDataTest, HardCasesInEnglish) {
    ExpectHardCases(kSets[1], &HardCase::English);
    ExpectHardCases(kSets[2], &HardCase::English);
}

TEST(ShippedDataTest, HardCasesOfTheDefaultSet) {
    if (DefaultSetIsEnglish()) {
        ExpectHardCases(kSets[0], &HardCase::English);
        GTEST_SKIP() << "data/*.dic is still the English set: the Russian column is checked once it is Russian";
    }
    ExpectHardCases(kSets[0], &HardCase::Russian);
}

// Both languages ship the same further roots with the same marks in the same
// order, each file sorted as the loader merges it: no root twice, none of
// the main dictionary.
TEST(ShippedDataTest, FurtherDictionariesHoldTheSameRootsInOrder) {
    auto roots = [](const std::string& file) {
        std::vector<std::string> marked;
        for (const std::string& line : EntryLines(file)) marked.push_back(line.substr(0, line.find('\t')));
        return marked;
    };
    const std::vector<std::string> russian = roots("kroma.dic"), english = roots("en/kroma.dic");
    EXPECT_EQ(russian, english);
    // Sorted on the root, then on the mark in the order none, ".", ":".
    auto key = [](const std::string& marked) {
        const char last = marked.empty() ? '\0' : marked.back();
        const int usage = last == '.' ? 2 : last == ':' ? 3 : 1;
        return std::pair{usage == 1 ? marked : marked.substr(0, marked.size() - 1), usage};
    };
    std::vector<std::string> main;
    for (const std::string& marked : roots("en/cxefa.dic")) main.push_back(key(marked).first);
    std::sort(main.begin(), main.end());
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(key(english[i - 1]), key(english[i])) << english[i];
        }
        EXPECT_FALSE(std::binary_search(main.begin(), main.end(), key(english[i]).first)) << english[i];
    }
}

TEST(ShippedDataTest, EveryWordOfTheSamplesIsExplainedInBothSets) {
    for (const ShippedSet& set : kSets) {
        int samples = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(MORVELIN_SOURCE_DIR) + "/examples")) {
            RunResult r = RunShipped(set, {"/p"}, entry.path().string());
            ASSERT_EQ(r.ExitCode, 0) << set.Name << " " << entry.path();
            const std::string prefix = std::string(kBanner) + ShippedSizes(set.Folder);  // no warning while loading
            ASSERT_EQ(r.Err.substr(0, prefix.size()), prefix) << set.Name << " " << entry.path();
            EXPECT_NE(r.Err.find(" / 0 (0) / "), std::string::npos)
                << set.Name << " " << entry.path() << ": " << r.Err.substr(prefix.size());
            EXPECT_NE(r.Out.find("]-"), std::string::npos) << set.Name << " " << entry.path();
            ++samples;
        }
        EXPECT_GE(samples, 5) << set.Name;
    }
}

// Words whose own root was once missing, so that shorter roots made a wrong
// compound of them, words that stand alone only and take no ending, and the
// usage marks of the correlatives.
TEST(ShippedDataTest, LongerRootsWinOverWrongCompoundsAndLoneWordsTakeNoEnding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"geologo", "[geologist]-o"},
        {"geologio", "[geology]-o"},
        {"konfiguri", "[configure]-i"},
        {"reglamento", "[regulations, rules]-o"},
        {"implikacio", "[implication]-o"},
        {"teksturo", "[texture]-o"},
        {"Linukso", "[Linux]-o"},
        {"defauxlta", "[default]-a"},
        {"piediri", "[foot~go]-i"},
        {"poro", "[pore]-o"},
        {"por", "[for]"},
        {"kies", "[whose]"},
        {"kiesa", "kiesa#"},
        {"pria", "pria#"},
        {"tiama", "[then]-a"},
        // The correlatives whose derivatives are in use take endings; those
        // in -el, -es and ial do not (cxiela is cxiel, sky).
        {"kiama", "[when]-a"},
        {"neniama", "[never]-a"},
        {"nenioma", "[none, no amount]-a"},
        {"kialo", "[why]-o"},
        {"tialo", "[therefore]-o"},
        {"iala", "iala#"},
        {"tiela", "tiela#"},
        {"cxiela", "[sky, heaven]-a"},
        {"faktorialo", "[factorial]-o"},  // its own root, no faktor~ial
        {"malgrauxe", "[in spite of, despite]-e"},
        {"damagxojn", "[damage, harm]-o-j-n"},  // a root of the further dictionary
    };
    ScratchDir text;
    std::vector<std::string> words, analyses;
    for (const auto& [word, analysis] : cases) {
        words.push_back(word);
        analyses.push_back(analysis);
    }
    text.Write("words.txt", CrLf(words));
    RunResult r = RunShipped(kSets[1], {"/1/a/p/m#"}, text.File("words.txt"));
    ASSERT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, CrLf(analyses));
}
