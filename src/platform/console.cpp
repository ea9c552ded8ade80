// SPDX-License-Identifier: GPL-3.0-or-later
// The console, its face by the locale and the terminal test of standard
// input.
#include "platform/console.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/fd.h"
#include "util/ascii_case.h"
#include "util/cp866.h"

namespace morvelin::platform {

namespace {

// The value of the first of the three variables that is set and not empty.
std::string_view FirstSet(const char* first, const char* second, const char* third) {
    for (const char* name : {first, second, third}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so LC_ALL="" with LANG=ru_RU.UTF-8 gives the LANG
        // value. The view points into the environment itself and holds only while that stays
        // unchanged.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

bool LocaleNamesCp866(std::string_view locale) {
    const std::size_t dot = locale.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view charset = locale.substr(dot + 1);
    // With no "@", find gives npos and substr keeps the whole rest. "ru_RU.CP866@x" is cut to
    // "CP866@x", then to "CP866".
    charset = charset.substr(0, charset.find('@'));
    const util::Text lowered = util::LowerString(charset);
    return lowered == "cp866" || lowered == "ibm866" || lowered == "866";
}

ConsoleFace FaceOfLocales(std::string_view ctype, std::string_view messages) {
    if (LocaleNamesCp866(ctype)) return {false, Language::Russian};
    return {true, messages.starts_with("ru") ? Language::Russian : Language::English};
}

ConsoleFace FaceOfEnvironment() {
    return FaceOfLocales(FirstSet("LC_ALL", "LC_CTYPE", "LANG"), FirstSet("LC_ALL", "LC_MESSAGES", "LANG"));
}

bool StandardInputIsTerminal() { return ::isatty(0) == 1; }

Console::Console() : Console(2, FaceOfEnvironment().Utf8, ::isatty(2) == 1, FaceOfEnvironment().Lang) {}

Console::Console(int fd, bool utf8, bool colourEscapes, Language language)
    : fd_(Fd::Borrow(fd)),
      utf8_(utf8),
      language_(language),
      terminal_(::isatty(fd) == 1),
      colourEscapes_(colourEscapes) {}

// Text written since the last line end is still in pending_ and would be lost without this flush.
Console::~Console() { Flush(); }

void Console::Write(std::string_view text) {
    // Columns are counted on the CP866 bytes, before conversion, because there one byte is one
    // character; the UTF-8 form can be longer.
    Track(text);
    if (!utf8_) {
        pending_.append(text);
    } else {
        // CR LF becomes LF; every other byte its UTF-8 form.
        std::size_t start = 0;
        // For "a\r\nb" the pair is at 1: "a" is converted, LF added, and start moves to 3, which
        // leaves "b" for the call after the loop. A pair is recognised only within one call, so CR
        // and LF must be passed together.
        for (std::size_t crlf = text.find("\r\n"); crlf != std::string_view::npos; crlf = text.find("\r\n", start)) {
            util::Cp866ToUtf8(text.substr(start, crlf - start), pending_);
            pending_ += '\n';
            start = crlf + 2;
        }
        util::Cp866ToUtf8(text.substr(start), pending_);
    }
    if (text.find('\n') != std::string_view::npos) Flush();
}

void Console::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void Console::WriteVerbatim(std::string_view bytes) {
    Track(bytes);
    pending_.append(bytes);
    if (bytes.find('\n') != std::string_view::npos) Flush();
}

void Console::WriteNumber(std::int64_t number, int width) {
    std::string digits = std::to_string(number);
    // The number 42 in width 5 gets three blanks in front; a number wider than its field is never
    // cut.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    Write(digits);
}

void Console::SetTextColour(std::uint8_t colour) {
    if (colour == colour_) return;
    colour_ = colour;
    // The escape goes straight into the buffer, past Track, because it takes no column on the
    // screen.
    if (colourEscapes_) pending_.append(colour == WarningColour ? "\x1b[1;31m" : "\x1b[0m");
}

void Console::Track(std::string_view text) {
    for (char c : text) {
        switch (c) {
            // CR keeps rowLength_, since the characters stay visible: after "abc\r" the column is
            // 0 and the row length still 3. Only LF clears both.
            case '\r': column_ = 0; break;
            case '\n': column_ = 0; rowLength_ = 0; break;
            case '\b': if (column_ > 0) --column_; break;
            default:
                ++column_;
                if (column_ > rowLength_) rowLength_ = column_;
        }
    }
}

void Console::Flush() {
    // A console that cannot be written to loses the text; standard output
    // used as one (--help, --version) reports it.
    if (!WriteAll(fd_.Get(), pending_)) writeFailed_ = true;
    // The buffer is emptied after a failure too, so lost text is not tried again; writeFailed_
    // stays set.
    pending_.clear();
}

}  // namespace morvelin::platform
