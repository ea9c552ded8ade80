// SPDX-License-Identifier: GPL-3.0-or-later
// The I/O error stop. Any failing file operation that has no handling of its
// own ends the run here: the stop unwinds to the program entry (so open files
// are flushed on the way), which prints "Runtime error NNN at LOCATION." on
// standard output and exits with the number. The line goes to the console
// instead when standard output is a file the run guards (it must keep its
// bytes), and to the console too when standard output itself failed or the
// line could not be written there.
#pragma once

#include <string>

namespace morvelin::platform {

// Error numbers of the stop.
enum IoErrorNumber : int {
    ReadError = 100,
    WriteError = 101,       // a short write, a full disk included
    FileNotOpen = 103,      // closing a file that is not open
    NotOpenForInput = 104,
    NotOpenForOutput = 105,
};

struct IoStop {
    int Number;
    std::string Location;
    bool OnStandardOutput = false;  // the failing file was standard output
    bool StandardOutputGuarded = false;  // standard output is a file of the run
};

// Stops the run (throws IoStop); onStandardOutput tells that the failing file
// is standard output, so that the message goes to the console too.
[[noreturn]] void IoErrorStop(int number, std::string location, bool onStandardOutput = false);

// The stop's message: "Runtime error " + three digits + " at " + location + "." + CR LF.
std::string IoStopMessage(const IoStop& stop);
// Writes the stop's message to standard output, unless it is guarded; false
// when it was not written there whole (the console is flushed first by the
// caller, so the lines keep their order).
bool WriteIoStopMessage(const IoStop& stop);

}  // namespace morvelin::platform
