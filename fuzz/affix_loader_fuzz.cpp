// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the affix dictionary loader, suffix and prefix file (the
// input is split at its first form feed).
#include "platform/errors.h"
#include "dict/affix_loader.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [first, second] = SplitAtFormFeed(AsText(data, size));
    MemoryFile suffixes(first);
    MemoryFile prefixes(second);
    Configuration config;
    config.SuffixDictName = suffixes.Path();
    config.PrefixDictName = prefixes.Path();
    NullConsole console;
    FileUtilities files(console.Get());
    AffixTable table;
    try {
        LoadAffixDictionaries(table, config, files, console.Get());
    } catch (const FatalStop&) {
        return 0;  // "too many affixes" is an expected end
    }
    if (table.Count() != table.SuffixCount() + table.PrefixCount() || table.Count() > AffixTable::Capacity)
        __builtin_trap();
    return 0;
}
