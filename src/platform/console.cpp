// Console on standard error.
#include "platform/console.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include "platform/fd.h"
#include "util/cp866.h"

namespace morvelin::platform {

namespace {

bool TerminalSpeaksUtf8() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

Console::Console() : Console(2, false, false) {
    if (::isatty(fd_.Get())) {
        transcode_ = TerminalSpeaksUtf8();
        colourEscapes_ = true;
    }
}

Console::Console(int fd, bool transcodeToUtf8, bool colourEscapes)
    : fd_(Fd::Borrow(fd)), transcode_(transcodeToUtf8), colourEscapes_(colourEscapes) {}

Console::~Console() { Flush(); }

void Console::Write(std::string_view text) {
    Track(text);
    if (transcode_) util::Cp866ToUtf8(text, pending_);
    else pending_.append(text);
    if (text.find('\n') != std::string_view::npos) Flush();
}

void Console::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void Console::WriteNumber(std::int64_t number, int width) {
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    Write(digits);
}

void Console::SetTextColour(std::uint8_t colour) {
    if (colour == colour_) return;
    colour_ = colour;
    if (colourEscapes_) pending_.append(colour == WarningColour ? "\x1b[1;31m" : "\x1b[0m");
}

void Console::Track(std::string_view text) {
    for (char c : text) {
        switch (c) {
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
    WriteAll(fd_.Get(), pending_);  // a console that cannot be written to loses the text
    pending_.clear();
}

void Console::WaitForEnter() {
    Flush();
    const Fd tty = Fd::Open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (!tty.Valid()) return;
    char c = 0;
    for (;;) {
        ssize_t n = ::read(tty.Get(), &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
    }
}

}  // namespace morvelin::platform
