// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the suffix and prefix files into the affix table: each line gives a
// description after "#", an optional level digit in front, an optional
// position mark at the end and the affix in between. A suffix file without
// any mark is of the old format, in which every affix may stand anywhere.
#pragma once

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

}  // namespace morvelin::dict
