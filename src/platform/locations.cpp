// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the user's configuration folder and the data folder from the
// environment.
#include "platform/locations.h"

#include <cstdlib>
#include <string_view>

#ifndef MORVELIN_DATA_DIR
#define MORVELIN_DATA_DIR "/usr/local/share/morvelin"
#endif
#ifndef MORVELIN_SYSCONF_DIR
#define MORVELIN_SYSCONF_DIR "/usr/local/etc/morvelin"
#endif

namespace morvelin::platform {

namespace {

// The variable's value; empty when it is not set.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view(value);
}

}  // namespace

Locations LocationsFromEnvironment() {
    Locations where;
    // A relative XDG_CONFIG_HOME is invalid and is ignored like an unset one.
    const std::string_view configHome = Variable("XDG_CONFIG_HOME");
    const std::string_view home = Variable("HOME");
    if (configHome.starts_with('/')) where.UserConfigFolder = std::string(configHome) + "/morvelin";
    else if (home.starts_with('/')) where.UserConfigFolder = std::string(home) + "/.config/morvelin";

    where.SystemConfigFolder = MORVELIN_SYSCONF_DIR;
    const std::string_view data = Variable("MORVELIN_DATA");
    where.DataFolder = data.empty() ? std::string(MORVELIN_DATA_DIR) : std::string(data);
    return where;
}

}  // namespace morvelin::platform
