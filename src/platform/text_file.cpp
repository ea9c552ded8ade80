// Buffered byte-exact text files over POSIX descriptors.
#include "platform/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/io_error.h"

namespace morvelin::platform {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1a';

int OpenErrorFromErrno(int error) {
    switch (error) {
        case ENOENT: return FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG: return PathNotFound;
        case EMFILE:
        case ENFILE: return TooManyOpenFiles;
        default: return AccessDenied;  // EACCES, EPERM, EROFS, EISDIR and the rest
    }
}

}  // namespace

bool IsStandardStreamName(std::string_view name) { return name.empty() || name == "con" || name == "-"; }

TextFile::~TextFile() {
    if (mode_ == Mode::Output) WriteAll(fd_.Get(), {buffer_.get(), pos_});  // errors cannot be reported here
}

int TextFile::OpenForReading(std::string_view name) {
    if (IsOpen()) Close();
    name_ = std::string(name);
    Fd fd = Fd::Borrow(0);
    if (!IsStandardStreamName(name)) {
        fd = Fd::Open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (!fd.Valid()) return OpenErrorFromErrno(errno);
        struct stat info {};
        if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) return AccessDenied;
    }
    Attach(std::move(fd), Mode::Input);
    return 0;
}

int TextFile::CreateForWriting(std::string_view name) {
    if (IsOpen()) Close();
    name_ = std::string(name);
    Fd fd = Fd::Borrow(1);
    if (!IsStandardStreamName(name)) {
        fd = Fd::Open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
        if (!fd.Valid()) return OpenErrorFromErrno(errno);
    }
    Attach(std::move(fd), Mode::Output);
    return 0;
}

void TextFile::Attach(Fd fd, Mode mode) {
    fd_ = std::move(fd);
    mode_ = mode;
    if (!buffer_) buffer_ = std::make_unique<char[]>(BufferSize);
    pos_ = end_ = 0;
}

bool TextFile::Fill() {
    if (pos_ < end_) return true;
    for (;;) {
        ssize_t n = ::read(fd_.Get(), buffer_.get(), BufferSize);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) IoErrorStop(ReadError, "reading \"" + name_ + "\"");
        pos_ = 0;
        end_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

int TextFile::Peek() {
    if (!Fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFile::AtEnd() {
    if (mode_ != Mode::Input) IoErrorStop(NotOpenForInput, "end test of \"" + name_ + "\"");
    int c = Peek();
    return c < 0 || c == CtrlZ;
}

bool TextFile::SkipBlanksAndTestEnd() {
    if (mode_ != Mode::Input) IoErrorStop(NotOpenForInput, "end test of \"" + name_ + "\"");
    for (;;) {
        int c = Peek();
        if (c < 0 || c == CtrlZ) return true;
        if (c > 0x20) return false;
        ++pos_;
    }
}

void TextFile::ReadLine(util::Text& line) {
    if (mode_ != Mode::Input) IoErrorStop(NotOpenForInput, "reading \"" + name_ + "\"");
    line.Clear();
    while (Fill()) {
        const char* start = buffer_.get() + pos_;
        std::size_t available = end_ - pos_;
        std::size_t length = 0;
        while (length < available && start[length] != CarriageReturn && start[length] != CtrlZ) ++length;
        line.Append(std::string_view(start, length));  // keeps the first 255 bytes
        pos_ += length;
        if (length == available) continue;
        if (buffer_[pos_] == CtrlZ) return;  // the end mark stays unread
        ++pos_;                              // the CR
        if (Peek() == LineFeed) ++pos_;
        return;
    }
}

void TextFile::Write(std::string_view text) {
    if (mode_ != Mode::Output) IoErrorStop(NotOpenForOutput, "writing \"" + name_ + "\"");
    while (!text.empty()) {
        if (pos_ == BufferSize) FlushBuffer();
        std::size_t taken = std::min(text.size(), BufferSize - pos_);
        std::memcpy(buffer_.get() + pos_, text.data(), taken);
        pos_ += taken;
        text.remove_prefix(taken);
    }
}

void TextFile::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void TextFile::FlushBuffer() {
    const bool written = WriteAll(fd_.Get(), {buffer_.get(), pos_});
    pos_ = 0;  // what could not be written is gone; do not try again
    if (!written) IoErrorStop(WriteError, "writing \"" + name_ + "\"");
}

void TextFile::Close() {
    if (mode_ == Mode::Closed) IoErrorStop(FileNotOpen, "closing \"" + name_ + "\"");
    if (mode_ == Mode::Output) FlushBuffer();
    fd_.Close();
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
}

bool TextFile::IsSameFileAs(std::string_view outputName) const {
    if (mode_ != Mode::Input) return false;
    struct stat mine {};
    if (::fstat(fd_.Get(), &mine) != 0 || !S_ISREG(mine.st_mode)) return false;
    struct stat theirs {};
    if (IsStandardStreamName(outputName)) {
        if (::fstat(1, &theirs) != 0) return false;
    } else {
        if (outputName.find('\0') != std::string_view::npos) return false;
        if (::stat(std::string(outputName).c_str(), &theirs) != 0) return false;
    }
    return S_ISREG(theirs.st_mode) && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

}  // namespace morvelin::platform
