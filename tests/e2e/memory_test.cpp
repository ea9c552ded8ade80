// A run streams its input: the peak resident memory of a 200 MB run stays
// within a small margin of a 4 MB run's (measured by the kernel, not timed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/e2e_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

namespace {

// Lines of known words and of made-up words from a cycle of 30000 lines,
// long enough to fill the unknown-word list and to grow the word cache to the
// same size in both runs.
void WriteText(const std::string& path, long megabytes) {
    std::ofstream out(path, std::ios::binary);
    std::string block;
    long counter = 0;
    for (long written = 0; written < megabytes * 1024 * 1024;) {
        block.clear();
        for (int i = 0; i < 1000; ++i) {
            std::string made;
            for (long n = ++counter % 30000 + 1; n > 0; n /= 26) made += static_cast<char>('a' + n % 26);
            block += "Mi vidas malbonajn hundetojn, " + made + "o kaj " + made + "ajn.\r\n";
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        written += static_cast<long>(block.size());
    }
}

}  // namespace

TEST(MemoryTest, PeakMemoryDoesNotGrowWithTheInput) {
    // Freed memory that a sanitizer keeps aside would look like growth.
    ::setenv("ASAN_OPTIONS", "quarantine_size_mb=1:detect_leaks=0", 1);
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    WriteText(dir.File("small.txt"), 4);
    WriteText(dir.File("large.txt"), 200);
    RunResult small = RunMorvelin(dir.Path(), {"/p/u", "small.txt", "small.out"});
    RunResult large = RunMorvelin(dir.Path(), {"/p/u", "large.txt", "/dev/null"});
    ASSERT_EQ(small.ExitCode, 0);
    ASSERT_EQ(large.ExitCode, 0);
    EXPECT_LT(large.PeakKilobytes - small.PeakKilobytes, 4 * 1024)
        << "small " << small.PeakKilobytes << " kB, large " << large.PeakKilobytes << " kB";
    std::remove(dir.File("large.txt").c_str());
}
