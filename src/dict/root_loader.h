// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the root dictionary files: the main file is appended in file order
// (with a one-time order warning), the further file merged in one pass, the
// addition file inserted entry by entry at its sorted place. Entry lines are taken apart into root, usage mark and
// translation; over-long parts are reported before they are cut.
#pragma once

#include <string_view>

#include "dict/configuration.h"
#include "dict/root_dictionary.h"
#include "platform/console.h"
#include "platform/file_utils.h"

namespace morvelin::dict {

// Loads the main dictionary, then the further dictionary when one is
// configured, then the addition dictionary when one is configured and
// exists; relative names are looked for in the configuration's search
// folders. Warnings go to the console; a main or further dictionary that
// cannot be opened and an entry past the table's capacity stop the run.
void LoadRootDictionaries(RootDictionary& dictionary, const Configuration& config, platform::FileUtilities& files,
                          platform::Console& console);

// 1-based position of the first byte of text that is one of set; 0 if none.
int FirstPosOfAny(std::string_view set, std::string_view text);

}  // namespace morvelin::dict
