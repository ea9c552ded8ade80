// The console: the screen the user watches, which is standard error here.
// Every console text of the program (banner, messages, warnings, help,
// progress, statistics) goes through it, never to standard output. Texts are
// CP866 bytes; on a UTF-8 terminal they are transcoded for display only, and
// to a pipe or a file the bytes stay as they are. The console tracks the
// cursor column of the current row so that the progress indicator can step
// back over what it wrote (BS bytes) and erase its row (CR and blanks); it
// uses no escape sequences for that. Output is buffered and flushed at line
// ends, before keyboard input and on request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fd.h"

namespace morvelin::platform {

class Console {
public:
    static constexpr std::uint8_t DefaultColour = 7;   // light grey on black
    static constexpr std::uint8_t WarningColour = 12;  // light red on black

    // The process's console on standard error; transcoding and colour are
    // used only when standard error is a terminal.
    Console();
    // A console on any descriptor (tests); the console never closes it.
    Console(int fd, bool transcodeToUtf8, bool colourEscapes);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();

    // A console on standard output in this console's encoding, without
    // colours: where texts asked for on standard output (--help) go.
    Console OnStandardOutput() const { return Console(1, transcode_, false); }

    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});  // text, then CR LF
    // Decimal, right-aligned in a field of `width` characters (blank-padded).
    void WriteNumber(std::int64_t number, int width = 0);

    // The colour attribute that text is written with.
    std::uint8_t TextColour() const { return colour_; }
    void SetTextColour(std::uint8_t colour);

    int Column() const { return column_ + 1; }     // cursor column, from 1
    int RowLength() const { return rowLength_; }  // characters on the current row

    void Flush();

    // Reads one line typed at the keyboard (the terminal, whatever standard
    // input is). Without a controlling terminal there is nothing to wait for.
    void WaitForEnter();

private:
    void Track(std::string_view text);

    Fd fd_;
    bool transcode_;
    bool colourEscapes_;
    std::uint8_t colour_ = DefaultColour;
    int column_ = 0;
    int rowLength_ = 0;
    std::string pending_;
};

}  // namespace morvelin::platform
