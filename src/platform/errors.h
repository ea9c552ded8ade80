// The error stop and the warning display of the run.
//
// FatalError unwinds to the program entry, which shows "Ошибка: MESSAGE" and
// exits with code 1 (the message stays on the screen; nothing waits).
// ShowWarning shows "Внимание: TEXT[NUMBER TAIL]" in light red and lets the
// run go on. Every layer may stop the run or warn, so both live at the
// bottom, beside the console they write to. Bytes taken from the command line
// or a file are passed as verbatim pieces, shown unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/console.h"
#include "util/short_string.h"

namespace morvelin::platform {

struct FatalStop {
    util::Text Message;
    // The bytes of the message taken from the command line or a file (a
    // name, a switch), shown unchanged: VerbatimLength bytes from VerbatimStart.
    std::size_t VerbatimStart = 0;
    std::size_t VerbatimLength = 0;
};

// Stops the run with the message (throws FatalStop).
[[noreturn]] void FatalError(std::string_view message);
// Stops the run with the message `before` + `verbatim` + `after`, whose
// middle part is shown unchanged.
[[noreturn]] void FatalError(std::string_view before, std::string_view verbatim, std::string_view after);

// The console side of the error stop: the message line.
void ShowFatalError(Console& console, std::string_view message);
void ShowFatalError(Console& console, const FatalStop& stop);

// Shows the warning line; a negative number shows neither the number nor the tail.
void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail);
// The same with a text in pieces, some of them shown unchanged.
void ShowWarning(Console& console, std::initializer_list<MessagePiece> text, std::int32_t number,
                 std::string_view tail);

}  // namespace morvelin::platform
