// SPDX-License-Identifier: GPL-3.0-or-later
// The listing, nekonata.dic and debug.log of the sample texts, a slice of the
// bench text and a file of hard words, for both dictionary sets and both
// analysis modes, byte for byte as tests/fixtures/listing/record wrote them.
// Each case runs twice: traced (/d, the plain search of every word) and
// untraced (the remembering search and the caches), and both runs must give
// the recorded listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// Runs the real program over nine texts and compares the files it leaves with recorded ones. All
// runs share one scratch directory: the dictionaries are copied in once, mode.ini is rewritten for
// each language and mode, and input.txt for each text. The output names stay the same from run to
// run, so each run's files are read back before the next one starts.
const std::string kFixtures = std::string(MORVELIN_SOURCE_DIR) + "/tests/fixtures/listing/";

// A recorded file; the bench slice's are gzip-compressed.
std::string Recorded(const std::string& path, bool compressed) {
    if (!compressed) return ReadFileBytes(path);
    std::string command = "gzip -dc '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // An ASSERT macro cannot stand in a function that returns a string, so the failure is recorded
    // here and the next line leaves by hand.
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr) return {};
    std::string bytes;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, got);
    // pclose gives the exit status of gzip, so an absent or damaged recording fails here with its
    // command, not only as a difference later.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return bytes;
}

// The first line that differs, to say where a listing went wrong.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    // The search starts one byte before the difference, so that a differing line end shows the
    // line it closes. With "ab\ncd" expected and "ab\ncx" got, at is 4, the line end is found at
    // 2, and both excerpts start at 3.
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    return "at byte " + std::to_string(at) + "\nexpected: " + expected.substr(from, 160) +
           "\nactual:   " + actual.substr(from, 160);
}

void CopyData(const ScratchDir& dir) {
    const std::string data = std::string(MORVELIN_SOURCE_DIR) + "/data/";
    std::filesystem::create_directory(dir.File("en"));
    for (const char* file : {"cxefa.dic", "sufikso.dic", "prefikso.dic"}) {
        dir.Write(file, ReadFileBytes(data + file));
        dir.Write(std::string("en/") + file, ReadFileBytes(data + "en/" + file));
    }
}

struct Input {
    std::string Name;
    std::string Path;
};

// The test compares the names bench-slice and hard-words to choose unpacking and the /m* switch,
// and its last check counts these nine entries.
std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    for (const char* name : {"cxapelo", "fablo", "letero", "novajho", "printempo", "vojagxo", "w-literoj"})
        inputs.push_back({name, std::string(MORVELIN_SOURCE_DIR) + "/examples/" + name + ".txt"});
    inputs.push_back({"bench-slice", kFixtures + "bench-slice.txt"});
    inputs.push_back({"hard-words", kFixtures + "hard-words.txt"});
    return inputs;
}

}  // namespace

TEST(ListingFixtureTest, TodaysBytesInBothModesAndBothLanguages) {
    ScratchDir dir;
    CopyData(dir);
    int compared = 0;
    for (const std::string lang : {"ru", "en"}) {
        const std::string prefix = lang == "en" ? "en/" : "";
        for (const std::string mode : {"reguloj", "gramatiko"}) {
            dir.Write("mode.ini", "cxefa=" + prefix + "cxefa.dic\r\nsufiksoj=" + prefix + "sufikso.dic\r\nprefiksoj=" +
                                      prefix + "prefikso.dic\r\nanalizo=" + mode + "\r\n");
            for (const Input& input : Inputs()) {
                const bool compressed = input.Name == "bench-slice";
                // English, gramatiko and fablo give "en-gramatiko/fablo.", to which each recorded
                // file's own ending is added.
                const std::string recorded = kFixtures + lang + "-" + mode + "/" + input.Name + ".";
                const std::string suffix = compressed ? ".gz" : "";
                const std::string listing = Recorded(recorded + "listing.txt" + suffix, compressed);
                const std::string unknown = Recorded(recorded + "nekonata.dic" + suffix, compressed);
                const std::string trace = Recorded(recorded + "debug.log" + suffix, compressed);
                dir.Write("input.txt", ReadFileBytes(input.Path));
                for (const bool traced : {true, false}) {
                    std::vector<std::string> args = {"/p", "/u", "/imode.ini", "input.txt", "listing.txt"};
                    if (traced) args.insert(args.begin(), "/d");
                    if (input.Name == "hard-words") args.insert(args.begin(), "/m*");
                    const std::string what = lang + " " + mode + " " + input.Name + (traced ? " /d" : "");
                    const RunResult r = RunMorvelin(dir.Path(), args);
                    ASSERT_EQ(r.ExitCode, 0) << what << ": " << r.Err;
                    const std::string gotListing = dir.Read("listing.txt");
                    // Comparing inside EXPECT_TRUE keeps whole files out of the failure message;
                    // FirstDifference is evaluated only when the check fails.
                    EXPECT_TRUE(gotListing == listing) << what << " listing " << FirstDifference(listing, gotListing);
                    EXPECT_TRUE(dir.Read("nekonata.dic") == unknown) << what << " nekonata.dic";
                    // The untraced run follows in the same directory, where the debug.log of the
                    // traced run may still lie, so it is not compared again.
                    if (traced) {
                        const std::string gotTrace = dir.Read("debug.log");
                        EXPECT_TRUE(gotTrace == trace) << what << " debug.log " << FirstDifference(trace, gotTrace);
                    }
                    ++compared;
                }
            }
        }
    }
    // Two languages, two modes, nine texts and two runs make 72; a loop that silently skipped a
    // case would show here.
    EXPECT_EQ(compared, 2 * 2 * 9 * 2);
}
