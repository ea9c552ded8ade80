// The shipped dictionaries and sample texts: they load without a warning and
// with their true sizes, every word of the samples is explained, and the hard
// cases of Esperanto word building come out right.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

namespace {

const std::string kData = std::string(MORVELIN_SOURCE_DIR) + "/data/";

// Entry lines of a dictionary: neither blank nor comments.
int EntryCount(const std::string& file) {
    std::string bytes = ReadFileBytes(kData + file);
    int count = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\r', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        std::size_t first = line.find_first_not_of(" \t\n");
        if (first != std::string::npos && line[first] != '#') ++count;
        start = end + 1;
    }
    return count;
}

void CopyShippedData(const ScratchDir& dir) {
    for (const char* file : {"cxefa.dic", "sufikso.dic", "prefikso.dic"}) dir.Write(file, ReadFileBytes(kData + file));
}

std::string ShippedSizes() {
    return SizesLine(std::to_string(EntryCount("cxefa.dic")) + "/" + std::to_string(EntryCount("prefikso.dic")) +
                     "/" + std::to_string(EntryCount("sufikso.dic")));
}

}  // namespace

TEST(ShippedDataTest, HardCasesAreAnalysedRight) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"malsanulejo", "mal-[healthy]-ul-ej-o"},
        {"lernejo", "[learn]-ej-o"},
        {"vortaro", "[word]-ar-o"},
        {"instruisto", "[teach]-ist-o"},
        {"registaro", "[rule, govern]-ist-ar-o"},
        {"kolego", "[colleague]-o"},
        {"elirejo", "el-[go]-ej-o"},
        {"cxiutage", "[every, everyone~day]-e"},
        {"hom'", "[human, person]-'"},
        {"l'", "[the]"},
        {"domon", "[house]-o-n"},
        {"belajn", "[beautiful]-a-j-n"},
        {"kurinte", "[run]-int-e"},
        {"estas", "[be]-as"},
        {"mi", "[I]"},
        {"min", "[I]-n"},
        {"miajn", "[I]-a-j-n"},
        {"kiujn", "[who, which]-j-n"},
        {"neniam", "[never]"},
        {"ankaux", "[also, too]"},
        {"hodiaux", "[today]"},
        {"Esperanto", "[Esperanto]-o"},
        {"malbonajn", "mal-[good]-a-j-n"},
        {"hundetojn", "[dog]-et-o-j-n"},
        {"vaporsxipo", "[steam~ship]-o"},
        {"c^evalo", "[horse]-o"},
        {"awto", "[car]-o"},
    };
    ScratchDir dir;
    CopyShippedData(dir);
    std::vector<std::string> words, analyses;
    for (const auto& [word, analysis] : cases) {
        words.push_back(word);
        analyses.push_back(analysis);
    }
    dir.Write("words.txt", CrLf(words));
    RunResult r = RunMorvelin(dir.Path(), {"/1/a/p", "words.txt", "out.txt"});
    ASSERT_EQ(r.ExitCode, 0);
    EXPECT_EQ(dir.Read("out.txt"), CrLf(analyses));
    const std::string count = std::to_string(cases.size());
    EXPECT_EQ(r.Err, std::string(kBanner) + ShippedSizes() + count + " / 0 (0) / " + count + "\r\n");
}

TEST(ShippedDataTest, EveryWordOfTheSamplesIsExplained) {
    ScratchDir dir;
    CopyShippedData(dir);
    int samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MORVELIN_SOURCE_DIR) + "/examples")) {
        dir.Write("sample.txt", ReadFileBytes(entry.path().string()));
        RunResult r = RunMorvelin(dir.Path(), {"/p", "sample.txt", "out.txt"});
        ASSERT_EQ(r.ExitCode, 0) << entry.path();
        const std::string prefix = std::string(kBanner) + ShippedSizes();  // no warning while loading
        ASSERT_EQ(r.Err.substr(0, prefix.size()), prefix) << entry.path();
        EXPECT_NE(r.Err.find(" / 0 (0) / "), std::string::npos) << entry.path() << ": " << r.Err.substr(prefix.size());
        ++samples;
    }
    EXPECT_GE(samples, 5);
}
