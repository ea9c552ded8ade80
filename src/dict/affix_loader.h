// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the suffix and prefix files into the affix table: each line gives a
// description after "#", an optional level digit in front, an optional
// position mark at the end and the affix in between. A suffix file without
// any mark is of the old format, in which every affix may stand anywhere.
#pragma once

#include <cstdint>
#include <string_view>

#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "platform/console.h"
#include "platform/file_utils.h"

namespace morvelin::dict {

// Loads the suffix dictionary, then the prefix dictionary (relative names
// looked for in the configuration's search folders), into an emptied table
// and applies the old-format rule (no position mark in the suffix file: every
// mark becomes AffixAny, with a warning). A file that cannot be opened and a
// 101st affix stop the run.
void LoadAffixDictionaries(AffixTable& table, const Configuration& config, platform::FileUtilities& files,
                           platform::Console& console);

// What the loading steps work on. SuffixMarksSeen is set when a suffix line
// ends in a position mark.
struct AffixLoader {
    AffixTable& Table;
    platform::FileUtilities& Files;
    platform::Console& Screen;
    bool SuffixMarksSeen = false;
};

// Reads one affix file, storing each affix with the kind; returns how many it
// stored. A line that leaves an empty affix (only a level digit and/or a
// mark) is stored and counted like any other.
std::int16_t LoadAffixFile(AffixLoader& loader, std::string_view fileName, AffixKind kind);
// Without any mark in the suffix file: the old-format warning, then every
// stored affix, prefixes included, becomes AffixAny.
void CheckOldSuffixFormat(AffixLoader& loader);
// The weight written right after the first "#" of an affix line: up to three
// digits, no blank between; 0 when the line has none.
std::int16_t ReadAffixWeight(std::string_view line);
// True when every byte is a digit 0 to 9 (also for the empty text).
bool IsAllDigits(std::string_view text);

}  // namespace morvelin::dict
