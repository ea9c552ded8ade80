// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the root dictionary loader, main file and a second file that
// is loaded both as the further (merged) and as the addition (inserted)
// dictionary (the input is split at its first form feed), into a table of a
// small capacity so that the stop when full is met too.
#include "platform/errors.h"
#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "dict/root_loader.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [first, second] = SplitAtFormFeed(AsText(data, size));
    MemoryFile main(first);
    MemoryFile addition(second);
    Configuration config;
    config.MainDictName = main.Path();
    config.FurtherDictName = addition.Path();
    config.AdditionDictName = addition.Path();
    NullConsole console;
    FileUtilities files(console.Get());
    RootDictionary dictionary(64);
    try {
        LoadRootDictionaries(dictionary, config, files, console.Get());
    } catch (const FatalStop&) {
        // "too long a dictionary" is an expected end
    }
    if (static_cast<std::size_t>(dictionary.RootCount()) > dictionary.Capacity()) __builtin_trap();
    return 0;
}
