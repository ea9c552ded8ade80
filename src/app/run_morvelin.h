// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run: the banner, the command line (or the help text or the
// version), the configuration found, then start-up, the annotation and
// shutdown. Returns the exit code of a run that was not stopped; stops arrive
// as FatalStop, IoStop or std::bad_alloc.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

namespace morvelin::app {

// The whole run with the arguments (without the program name).
int RunMorvelin(platform::Console& console, const std::vector<std::string>& args);

}  // namespace morvelin::app
