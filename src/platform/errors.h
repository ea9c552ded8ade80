// The error stop and the warning display of the run.
//
// FatalError unwinds to the program entry, which shows "Ошибка: MESSAGE",
// waits for Enter on the keyboard and exits with code 1. ShowWarning shows
// "Внимание: TEXT[NUMBER TAIL]" in light red and lets the run go on. Every
// layer may stop the run or warn, so both live at the bottom, beside the
// console they write to.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "util/short_string.h"

namespace morvelin::platform {

struct FatalStop {
    util::Text Message;
};

// Stops the run with the message (throws FatalStop).
[[noreturn]] void FatalError(std::string_view message);

// The console side of the error stop: the message line, then the wait.
void ShowFatalError(Console& console, std::string_view message);

// Shows the warning line; a negative number shows neither the number nor the tail.
void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail);

}  // namespace morvelin::platform
