// SPDX-License-Identifier: GPL-3.0-or-later
// Error stop and warning display.
#include "platform/errors.h"

#include <algorithm>
#include <cerrno>
#include <string>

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
    // The bytes are copied because the exception outlives the caller's frame, where the viewed
    // name may be stored.
    throw FatalStop{before, std::string(verbatim), after};
}

void FatalError(Msg before, std::string_view verbatim, Msg after, int reason) {
    throw FatalStop{before, std::string(verbatim), after, reason};
}

void UsageError(Msg before, std::string_view verbatim, Msg after) {
    // The reason -1 keeps ShowFatalError from adding a reason, and the true flag selects the
    // program-name prefix and the closing help line.
    throw FatalStop{before, std::string(verbatim), after, -1, true};
}

std::string ReasonText(int error, Language language) {
    Msg reason = Msg::ReasonOther;
    switch (error) {
        case 0: reason = Msg::ReasonGuarded; break;
        case ENOENT: reason = Msg::ReasonNoEntry; break;
        case EACCES:
        case EPERM: reason = Msg::ReasonAccess; break;
        case EISDIR: reason = Msg::ReasonIsDirectory; break;
        case ENOTDIR: reason = Msg::ReasonNotDirectory; break;
        case ENAMETOOLONG: reason = Msg::ReasonNameTooLong; break;
        case EROFS: reason = Msg::ReasonReadOnly; break;
        case ENOSPC: reason = Msg::ReasonNoSpace; break;
        case EMFILE:
        case ENFILE: reason = Msg::ReasonTooManyFiles; break;
        case ELOOP: reason = Msg::ReasonLoop; break;
        default: break;
    }
    std::string text(MessageText(reason, language));
    // Only the catch-all text is completed with the number, so an errno without a case of its own
    // can still be identified.
    if (reason == Msg::ReasonOther) text += std::to_string(error);
    return text;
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
    // The joined message is split again so that only its middle goes out unconverted. Both lengths
    // are clamped because the text may have been cut: with 20 bytes before and a name of 300, a
    // message of 255 bytes gives start 20, length 235 and an empty last piece.
    const std::size_t start = std::min(MessageText(stop.Before, console.Lang()).size(), message.size());
    const std::size_t length = std::min(stop.Verbatim.size(), message.size() - start);
    if (stop.Usage || !console.IsDosFace()) {
        console.Write("morvelin: ");
    } else {
        console.Write(console.Text(Msg::Error));
        console.Write(": ");
    }
    WritePieces(console, {{message.substr(0, start)}, {message.substr(start, length), true},
                          {message.substr(start + length)}});
    // Zero passes this test, as it has a reason text of its own; only negative values mean none.
    if (!console.IsDosFace() && stop.Reason >= 0) {
        console.Write(": ");
        console.Write(ReasonText(stop.Reason, console.Lang()));
    }
    console.WriteLine();
    if (stop.Usage) console.WriteLine(console.Text(Msg::TryHelp));
}

void ShowWarning(Console& console, std::string_view text, std::int32_t number, std::string_view tail) {
    ShowWarning(console, {{text}}, number, tail);
}

void ShowWarning(Console& console, std::initializer_list<MessagePiece> text, std::int32_t number,
                 std::string_view tail) {
    // The colour is saved rather than assumed to be the default, so a warning shown while another
    // colour is set gives that one back.
    std::uint8_t saved = console.TextColour();
    console.SetTextColour(Console::WarningColour);
    console.Write(console.Text(Msg::Warning));
    console.Write(": ");
    WritePieces(console, text);
    if (number >= 0) {
        console.WriteNumber(number);
        console.Write(tail);
    }
    // The line end flushes the warning while its colour is still set. The escape that restores the
    // old colour is then buffered and goes out with the next flush.
    console.WriteLine();
    console.SetTextColour(saved);
}

}  // namespace morvelin::platform
