// Error stop and warning display.
#include "platform/errors.h"

#include "util/cp866.h"

namespace morvelin::platform {

// Stops the run by throwing the message to whoever catches it, or shows a message line on the
// console and returns.
void FatalError(std::string_view message) { throw FatalStop{util::Text(message)}; }

void ShowFatalError(Console& console, std::string_view message) {
    static constexpr auto kError = util::Cp866("Ошибка");
    console.Write(kError);
    console.Write(": ");
    console.WriteLine(message);
    console.WaitForEnter();
}

void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail) {
    static constexpr auto kWarning = util::Cp866("Внимание");
    std::uint8_t saved = console.TextColour();
    console.SetTextColour(Console::WarningColour);
    console.Write(kWarning);
    console.Write(": ");
    console.Write(text);
    if (number >= 0) {
        console.WriteNumber(number);
        console.Write(tail);
    }
    // The line end flushes the coloured text. The escape that restores the saved colour comes
    // after it and stays in the buffer until the next flush.
    console.WriteLine();
    console.SetTextColour(saved);
}

}  // namespace morvelin::platform
