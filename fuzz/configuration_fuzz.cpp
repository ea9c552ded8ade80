// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the configuration reader and the substitution rules it feeds.
#include "analysis/substitutions.h"
#include "dict/configuration.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

// Passes the input bytes through an in-memory file to the reader, builds the table from the
// resulting rules, and traps if its rule count exceeds the capacity.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The path names this object's open descriptor, so it must outlive the read.
    MemoryFile file(AsText(data, size));
    NullConsole console;
    FileUtilities files(console.Get());
    Configuration config = ReadConfiguration(file.Path(), files);
    SubstitutionTable table = BuildSubstitutionTable(config.SubstitutionRules);
    if (table.RuleCount > SubstitutionTable::Capacity) __builtin_trap();
    return 0;
}
