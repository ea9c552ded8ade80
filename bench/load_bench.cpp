// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the start-up's root loading (Google Benchmark): 6000 main
// roots alone, as a run without a configuration loads them, and with 9000
// further roots, merged as the further dictionary is or inserted one by one
// as an addition dictionary would be. The files are written once into a
// temporary folder; each iteration loads them into a new table. Then the
// root index built over the 15000 roots, as start-up builds it after them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "dict/root_index.h"
#include "dict/root_loader.h"
#include "platform/console.h"
#include "platform/file_utils.h"

using namespace morvelin;

namespace {

// Roots "a" and four letters, the number i written in base 26, in sorted
// order, each with a translation of an ordinary length.
std::string SortedRoots(int from, int count, int step) {
    std::string lines;
    for (int i = from; i < from + count * step; i += step) {
        std::string root = "a";
        for (int n = i; n > 0; n /= 26) root += static_cast<char>('a' + n % 26);
        std::reverse(root.begin() + 1, root.end());
        lines += root + "\ttranslation of a root\r\n";
    }
    return lines;
}

struct LoadFiles {
    std::filesystem::path Folder;
    LoadFiles() : Folder(std::filesystem::temp_directory_path() / ("morvelin-load-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Folder);
        // Main roots on even numbers, further roots on odd ones: they
        // interleave all through the table, as real ones do.
        std::ofstream(Folder / "main.dic", std::ios::binary) << SortedRoots(26 * 26 * 26, 6000, 2);
        std::ofstream(Folder / "further.dic", std::ios::binary) << SortedRoots(26 * 26 * 26 + 1, 9000, 2);
    }
    ~LoadFiles() { std::filesystem::remove_all(Folder); }
};

const LoadFiles& Files() {
    static const LoadFiles files;
    return files;
}

void Load(benchmark::State& state, bool further, bool asAddition) {
    platform::Console console(::open("/dev/null", O_WRONLY | O_CLOEXEC), false, false);
    platform::FileUtilities files(console);
    dict::Configuration config;
    config.MainDictName = (Files().Folder / "main.dic").string();
    if (further && asAddition) config.AdditionDictName = (Files().Folder / "further.dic").string();
    else if (further) config.FurtherDictName = (Files().Folder / "further.dic").string();
    for (auto _ : state) {
        dict::RootDictionary roots(20000);
        dict::LoadRootDictionaries(roots, config, files, console);
        benchmark::DoNotOptimize(roots.RootCount());
    }
}

void BM_LoadMainRoots(benchmark::State& state) { Load(state, false, false); }
void BM_LoadMainAndFurtherRoots(benchmark::State& state) { Load(state, true, false); }
void BM_LoadMainAndAdditionRoots(benchmark::State& state) { Load(state, true, true); }

}  // namespace

void BM_IndexRoots(benchmark::State& state) {
    platform::Console console(::open("/dev/null", O_WRONLY | O_CLOEXEC), false, false);
    platform::FileUtilities files(console);
    dict::Configuration config;
    config.MainDictName = (Files().Folder / "main.dic").string();
    config.FurtherDictName = (Files().Folder / "further.dic").string();
    dict::RootDictionary roots(20000);
    dict::LoadRootDictionaries(roots, config, files, console);
    for (auto _ : state) {
        const dict::RootIndex index(roots);
        benchmark::DoNotOptimize(index.Active());
    }
}

BENCHMARK(BM_LoadMainRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMainAndFurtherRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMainAndAdditionRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRoots)->Unit(benchmark::kMillisecond);
