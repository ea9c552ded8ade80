// SPDX-License-Identifier: GPL-3.0-or-later
// The I/O error stop and its message.
#include "platform/io_error.h"

#include <cstdio>

#include "platform/fd.h"

namespace morvelin::platform {

void IoErrorStop(int number, std::string location, bool onStandardOutput) {
    // The braces leave StandardOutputGuarded at its default false, so the throw itself knows
    // nothing of a guarded standard output.
    throw IoStop{number, std::move(location), onStandardOutput};
}

std::string IoStopMessage(const IoStop& stop) {
    char digits[16];
    // The width is a minimum: 5 gives "005" and 100 stays "100".
    std::snprintf(digits, sizeof digits, "%03d", stop.Number);
    return "Runtime error " + std::string(digits) + " at " + stop.Location + ".\r\n";
}

bool WriteIoStopMessage(const IoStop& stop) {
    // The guard is tested first, so a guarded standard output receives no byte and the caller gets
    // false, as after a failed write.
    return !stop.StandardOutputGuarded && WriteAll(1, IoStopMessage(stop));
}

}  // namespace morvelin::platform
