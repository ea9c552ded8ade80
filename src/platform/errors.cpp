// SPDX-License-Identifier: GPL-3.0-or-later
// Error stop and warning display.
#include "platform/errors.h"

#include <algorithm>

namespace morvelin::platform {

namespace {

void WritePieces(Console& console, std::initializer_list<MessagePiece> text) {
    for (const MessagePiece& piece : text) {
        if (piece.Verbatim) console.WriteVerbatim(piece.Text);
        else console.Write(piece.Text);
    }
}

}  // namespace

void FatalError(Msg message) { throw FatalStop{message, {}, Msg::None}; }

void FatalError(Msg before, std::string_view verbatim, Msg after) {
    throw FatalStop{before, std::string(verbatim), after};
}

util::Text FatalStop::Text(Language language) const {
    util::Text text(MessageText(Before, language));
    text.Append(Verbatim);
    text.Append(MessageText(After, language));
    return text;
}

void ShowFatalError(Console& console, const FatalStop& stop) {
    const util::Text text = stop.Text(console.Lang());
    const std::string_view message = text;
    const std::size_t start = std::min(MessageText(stop.Before, console.Lang()).size(), message.size());
    const std::size_t length = std::min(stop.Verbatim.size(), message.size() - start);
    console.Write(console.Text(Msg::Error));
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
    console.Write(console.Text(Msg::Warning));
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
