// Fuzz target: the root dictionary loader, main and addition file (the input
// is split at its first form feed).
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
    config.AdditionDictName = addition.Path();
    NullConsole console;
    FileUtilities files(console.Get());
    RootDictionary dictionary;
    try {
        LoadRootDictionaries(dictionary, config, files, console.Get());
    } catch (const FatalStop&) {
        // "too long a dictionary" is an expected end
    }
    if (dictionary.RootCount() > RootDictionary::Capacity) __builtin_trap();
    return 0;
}
