// Error stop and warning display.
#include "platform/errors.h"

#include <algorithm>

#include "util/cp866.h"

namespace morvelin::platform {

namespace {

constexpr auto kError = util::Cp866("Ошибка");
constexpr auto kWarning = util::Cp866("Внимание");

void WritePieces(Console& console, std::initializer_list<MessagePiece> text) {
    for (const MessagePiece& piece : text) {
        if (piece.Verbatim) console.WriteVerbatim(piece.Text);
        else console.Write(piece.Text);
    }
}

}  // namespace

void FatalError(std::string_view message) { throw FatalStop{util::Text(message)}; }

void FatalError(std::string_view before, std::string_view verbatim, std::string_view after) {
    FatalStop stop{util::Text(before)};
    stop.VerbatimStart = stop.Message.Size();
    stop.Message.Append(verbatim);
    stop.VerbatimLength = stop.Message.Size() - stop.VerbatimStart;
    stop.Message.Append(after);
    throw stop;
}

void ShowFatalError(Console& console, std::string_view message) { ShowFatalError(console, FatalStop{message}); }

void ShowFatalError(Console& console, const FatalStop& stop) {
    const std::string_view message = stop.Message;
    const std::size_t start = std::min(stop.VerbatimStart, message.size());
    const std::size_t length = std::min(stop.VerbatimLength, message.size() - start);
    console.Write(kError);
    console.Write(": ");
    WritePieces(console, {{message.substr(0, start)}, {message.substr(start, length), true},
                          {message.substr(start + length)}});
    console.WriteLine();
}

void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail) {
    ShowWarning(console, {{text}}, number, tail);
}

void ShowWarning(Console& console, std::initializer_list<MessagePiece> text, std::int32_t number,
                 std::string_view tail) {
    std::uint8_t saved = console.TextColour();
    console.SetTextColour(Console::WarningColour);
    console.Write(kWarning);
    console.Write(": ");
    WritePieces(console, text);
    if (number >= 0) {
        console.WriteNumber(number);
        console.Write(tail);
    }
    console.WriteLine();
    console.SetTextColour(saved);
}

}  // namespace morvelin::platform
