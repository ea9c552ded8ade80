// SPDX-License-Identifier: GPL-3.0-or-later
// The error stop and the warning display of the run.
//
// FatalError unwinds to the program entry, which shows "Ошибка: MESSAGE" on
// the DOS face and "morvelin: MESSAGE" on the UTF-8 face (there with the
// reason of a failed open: "morvelin: cannot open 'x': Permission denied"),
// and exits with code 1 (the message stays on the screen; nothing waits). A
// usage error of the command line shows "morvelin: MESSAGE" and a line that
// points to --help, on both faces.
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
    // The errno of the failed open or creation that the message reports (0:
    // the file is one the run reads or writes), -1 for none; the UTF-8 face
    // shows its reason after the message.
    int Reason = -1;
    bool Usage = false;  // a usage error of the command line

    // The message in the language, cut at 255 bytes as the program's texts are.
    util::Text Text(Language language) const;
};

// Stops the run with the message (throws FatalStop).
[[noreturn]] void FatalError(Msg message);
// Stops the run with the message `before` + `verbatim` + `after`, whose
// middle part is shown unchanged.
[[noreturn]] void FatalError(Msg before, std::string_view verbatim, Msg after);

// The same for a failed open or creation, with its reason (errno).
[[noreturn]] void FatalError(Msg before, std::string_view verbatim, Msg after, int reason);
// Stops the run with a usage error of the command line.
[[noreturn]] void UsageError(Msg before, std::string_view verbatim, Msg after);

// The reason of a failed open or creation by its errno (0: a file the run
// reads or writes itself), in the language.
std::string ReasonText(int error, Language language);

// The console side of the error stop: the message line.
void ShowFatalError(Console& console, const FatalStop& stop);

// Shows the warning line; a negative number shows neither the number nor the tail.
void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail);
// The same with a text in pieces, some of them shown unchanged.
void ShowWarning(Console& console, std::initializer_list<MessagePiece> text, std::int32_t number,
                 std::string_view tail);

}  // namespace morvelin::platform
