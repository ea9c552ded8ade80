// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: file names and switches become the RunSettings; the help
// text lists the switches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/run_settings.h"
#include "platform/console.h"

namespace morvelin::app {

// Fills the settings from the arguments (without the program name): switch
// runs after "/", the exact arguments --help, -h and --version, file names.
// Stops the run on an unknown switch or a third file name; shows the
// console-input message when the text is to come from the console.
RunSettings ParseCommandLine(const std::vector<std::string>& args, platform::Console& console);

// The help text: one line for each switch.
void ShowHelp(platform::Console& console);

// The program's name and version, one line.
void ShowVersion(platform::Console& console);

}  // namespace morvelin::app
