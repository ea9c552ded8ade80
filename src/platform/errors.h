// SPDX-License-Identifier: GPL-3.0-or-later
// The error stop and the warning display of the run.
//
// FatalError unwinds to the program entry, which shows "Ошибка: MESSAGE" and
// exits with code 1 (the message stays on the screen; nothing waits).
// ShowWarning shows "Внимание: TEXT[NUMBER TAIL]" in light red and lets the
// run go on. Every layer may stop the run or warn, so both live at the
// bottom, beside the console they write to. A stop names its message, which
// the console shows in its own language; bytes taken from the command line
// or a file are passed as verbatim pieces, shown unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "util/short_string.h"

namespace morvelin::platform {

// A stop's message: the text of Before, the bytes Verbatim (taken from the
// command line or a file: a name, a switch) shown unchanged, the text of After.
struct FatalStop {
    Msg Before = Msg::None;
    std::string Verbatim;
    Msg After = Msg::None;

    // The message in the language, cut at 255 bytes as the program's texts are.
    util::Text Text(Language language) const;
};

// Stops the run with the message (throws FatalStop).
[[noreturn]] void FatalError(Msg message);
// Stops the run with the message `before` + `verbatim` + `after`, whose
// middle part is shown unchanged.
[[noreturn]] void FatalError(Msg before, std::string_view verbatim, Msg after);

// The console side of the error stop: the message line.
void ShowFatalError(Console& console, const FatalStop& stop);

// Shows the warning line; a negative number shows neither the number nor the tail.
void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail);
// The same with a text in pieces, some of them shown unchanged.
void ShowWarning(Console& console, std::initializer_list<MessagePiece> text, std::int32_t number,
                 std::string_view tail);

}  // namespace morvelin::platform
