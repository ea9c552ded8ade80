// The console: the screen the user watches, which is standard error here.
// Every console text of the program (banner, messages, warnings, help,
// progress, statistics) goes through it, never to standard output. The
// program's texts are CP866 bytes; in a UTF-8 locale (read from LC_ALL,
// LC_CTYPE and LANG) they are shown in UTF-8 with LF line ends, whether the
// console is a terminal, a file or a pipe; otherwise they stay CP866 with CR
// LF. Bytes taken from the command line or from files (names, roots) are
// written verbatim in both. The console tracks the cursor column of the
// current row so that the progress indicator can step back over what it
// wrote (BS bytes) and erase its row (CR and blanks); it uses no escape
// sequences for that. Output is buffered and flushed at line ends and on
// request.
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

    // The process's console on standard error, in the encoding of the
    // locale; colour only when standard error is a terminal.
    Console();
    // A console on any descriptor (tests), in UTF-8 with LF line ends or in
    // CP866 with CR LF; the console never closes the descriptor.
    Console(int fd, bool utf8, bool colourEscapes);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();

    // A console on standard output in this console's encoding, without
    // colours: where texts asked for on standard output (--help) go.
    Console OnStandardOutput() const { return Console(1, utf8_, false); }

    // A text of the program, in CP866 (its CR LF pairs are line ends).
    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});  // text, then the line end
    // Bytes taken from the command line or from a file, shown unchanged.
    void WriteVerbatim(std::string_view bytes);
    // Decimal, right-aligned in a field of `width` characters (blank-padded).
    void WriteNumber(std::int64_t number, int width = 0);

    // The colour attribute that text is written with.
    std::uint8_t TextColour() const { return colour_; }
    void SetTextColour(std::uint8_t colour);

    int Column() const { return column_ + 1; }     // cursor column, from 1
    int RowLength() const { return rowLength_; }  // characters on the current row

    // True when the console is a terminal (the progress indicator is drawn
    // only there).
    bool IsTerminal() const { return terminal_; }

    void Flush();

private:
    void Track(std::string_view text);

    Fd fd_;
    bool utf8_;
    bool terminal_;
    bool colourEscapes_;
    std::uint8_t colour_ = DefaultColour;
    int column_ = 0;
    int rowLength_ = 0;
    std::string pending_;
};

// Whether a locale name (the value of the first of LC_ALL, LC_CTYPE and LANG
// that is set and not empty) names UTF-8: its character-set part, after "."
// and before "@", reads UTF-8 or utf8 in any case.
bool LocaleNamesUtf8(std::string_view locale);

// True when standard input is a terminal: the keyboard, as console input.
bool StandardInputIsTerminal();

// A piece of a console message: a text of the program (CP866), or bytes
// taken from the command line or a file (Verbatim), shown unchanged.
struct MessagePiece {
    std::string_view Text;
    bool Verbatim = false;
};

}  // namespace morvelin::platform
