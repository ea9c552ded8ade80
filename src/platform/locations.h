// SPDX-License-Identifier: GPL-3.0-or-later
// The folders outside the current directory where a run looks for its
// configuration and dictionaries: the user's configuration folder (after the
// XDG base directory rules), the system's configuration folder and the data folder of the installation. Read
// once from the environment at start-up and passed on from there.
#pragma once

#include <string>

namespace morvelin::platform {

struct Locations {
    // $XDG_CONFIG_HOME/morvelin, else $HOME/.config/morvelin; empty when
    // neither variable gives an absolute folder.
    std::string UserConfigFolder;
    // The system's configuration folder fixed when the program was built
    // (/etc/morvelin for the prefix /usr).
    std::string SystemConfigFolder;
    // $MORVELIN_DATA when set and not empty, else the data folder fixed when
    // the program was built (the install prefix's share/morvelin).
    std::string DataFolder;
};

// The locations as the process environment gives them.
Locations LocationsFromEnvironment();

}  // namespace morvelin::platform
