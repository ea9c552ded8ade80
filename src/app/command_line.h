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
// runs after "/", the options of the Unix kind (long_options.h) after "-",
// file names, and every argument after "--" a file name. Stops the run on an
// unknown switch or a third file name, and with a usage error on an unknown
// option or a value an option does not take, before any file is opened.
// Nothing is shown.
RunSettings ParseCommandLine(const std::vector<std::string>& args, platform::Console& console);

// The line that says the text is to be typed at the keyboard.
void ShowConsoleInputMessage(platform::Console& console);

// The help text: one line for each switch on the DOS face; on the UTF-8 face
// a usage line and both forms of every switch.
void ShowHelp(platform::Console& console);

// The program's name and version, one line.
void ShowVersion(platform::Console& console);

}  // namespace morvelin::app
