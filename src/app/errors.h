// The error stop and the warning display of the run.
//
// FatalError unwinds to the program entry, which shows "Ошибка: MESSAGE",
// waits for Enter on the keyboard and exits with code 1. ShowWarning shows
// "Внимание: TEXT[NUMBER TAIL]" in light red and lets the run go on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "util/short_string.h"

struct FatalStop {
    Text Message;
};

[[noreturn]] void FatalError(std::string_view message);

// The console side of the error stop: the message line, then the wait.
void ShowFatalError(Console& console, std::string_view message);

// A negative number shows neither the number nor the tail.
void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail);

// Memory exhaustion: installed with std::set_new_handler; the stop it causes
// shows "Не хватает памяти" through the error stop.
void OnHeapExhausted();
