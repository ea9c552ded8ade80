// SPDX-License-Identifier: GPL-3.0-or-later
// Where a run finds its configuration and its dictionaries when it is not in
// the folder that holds them: the current directory first (so a directory
// with its own files behaves as it always did), then the user's
// configuration folder, the system's configuration folder, or the folder of
// the configuration that was read, then the installed data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/run_settings.h"
#include "platform/locations.h"
#include "util/file_name.h"

namespace morvelin::app {

// The configuration file to read: the /i name as given; otherwise the first
// morvelin.ini that exists in the current directory and the user's
// configuration folder; otherwise the system's morvelin.ini when it sets a
// key; otherwise the data folder's own configuration of the
// gloss language (--lang, else the console's): its en.ini for English when
// it has one, its morvelin.ini; morvelin.ini in the current directory when
// there is none (the defaults then stand).
util::FileName FindConfiguration(const RunSettings& settings, const platform::Locations& where,
                                 platform::Language consoleLanguage);

// The folders for the dictionaries' relative names, in order: the current
// directory, the folder of the configuration file when it exists as a file,
// the data folder.
std::vector<std::string> DictionaryFolders(std::string_view configName, const platform::Locations& where);

}  // namespace morvelin::app
