// SPDX-License-Identifier: GPL-3.0-or-later
// The console: the screen the user watches, which is standard error here.
// Every console text of the program (banner, messages, warnings, help,
// progress, statistics) goes through it, never to standard output. It has
// one of two faces, chosen by the locale that the environment names (no
// locale is set up for that, so it works whether or not the locale exists):
// - the DOS face, for a locale whose character set is CP866: the original's
//   console, Russian texts in CP866 with CR LF line ends;
// - the UTF-8 face for any other locale, none at all included: the texts in
//   UTF-8 with LF line ends, in Russian when the messages' locale is a
//   Russian one, else in English.
// The program's texts are CP866 bytes (the English ones plain ASCII); the
// UTF-8 face turns them into UTF-8 whether the console is a terminal, a file
// or a pipe. Bytes taken from the command line or from files (names, roots)
// are written verbatim on both faces. The console tracks the cursor column of the
// current row so that the progress indicator can step back over what it
// wrote (BS bytes) and erase its row (CR and blanks); it uses no escape
// sequences for that. Output is buffered and flushed at line ends and on
// request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fd.h"
#include "platform/messages.h"

namespace morvelin::platform {

// The face of a console: its encoding and line ends, and its language.
struct ConsoleFace {
    bool Utf8 = false;                    // UTF-8 and LF; else CP866 and CR LF
    Language Lang = Language::Russian;
    bool operator==(const ConsoleFace&) const = default;
};

// The face for the locale names: `ctype`, the first set and non-empty of
// LC_ALL, LC_CTYPE and LANG, gives the character set; `messages`, the first
// of LC_ALL, LC_MESSAGES and LANG, the language (Russian when it begins with
// "ru"). A CP866 character set gives the DOS face, always Russian.
ConsoleFace FaceOfLocales(std::string_view ctype, std::string_view messages);
// The face for the process environment.
ConsoleFace FaceOfEnvironment();

class Console {
public:
    static constexpr std::uint8_t DefaultColour = 7;   // light grey on black
    static constexpr std::uint8_t WarningColour = 12;  // light red on black

    // The process's console on standard error, with the face of the
    // locale; colour only when standard error is a terminal.
    Console();
    // A console on any descriptor (tests), in UTF-8 with LF line ends or in
    // CP866 with CR LF, in the language given; the console never closes the
    // descriptor.
    Console(int fd, bool utf8, bool colourEscapes, Language language = Language::Russian);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();

    // A console on standard output in this console's encoding, without
    // colours: where texts asked for on standard output (--help) go.
    Console OnStandardOutput() const { return Console(1, utf8_, false, language_); }

    // The console's face; the DOS face is the CP866 one.
    ConsoleFace Face() const { return {utf8_, language_}; }
    bool IsDosFace() const { return !utf8_; }
    Language Lang() const { return language_; }
    // A message in the console's language.
    std::string_view Text(Msg id) const { return MessageText(id, language_); }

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
    // True when a flush could not write all of its text.
    bool WriteFailed() const { return writeFailed_; }

private:
    void Track(std::string_view text);

    Fd fd_;
    bool utf8_;
    Language language_;
    bool terminal_;
    bool colourEscapes_;
    std::uint8_t colour_ = DefaultColour;
    int column_ = 0;
    int rowLength_ = 0;
    std::string pending_;
    bool writeFailed_ = false;
};

// Whether a locale name names the CP866 character set: its part after "."
// and before "@" reads CP866, IBM866 or 866, in any case.
bool LocaleNamesCp866(std::string_view locale);

// True when standard input is a terminal: the keyboard, as console input.
bool StandardInputIsTerminal();

// A piece of a console message: a text of the program (CP866), or bytes
// taken from the command line or a file (Verbatim), shown unchanged.
struct MessagePiece {
    std::string_view Text;
    bool Verbatim = false;
};

}  // namespace morvelin::platform
