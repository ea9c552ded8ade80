// SPDX-License-Identifier: GPL-3.0-or-later
// Buffered byte-exact text files over POSIX descriptors.
#include "platform/text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "platform/io_error.h"
#include "platform/process.h"
#include "util/byte_words.h"
#include "util/utf8.h"

namespace morvelin::platform {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1a';

// The bytes that stop a line: CR, LF and Ctrl-Z.
constexpr std::array<bool, 256> kEndsLine = [] {
    std::array<bool, 256> table{};
    for (char c : {CarriageReturn, LineFeed, CtrlZ}) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// The length of the run of bytes at the start that holds none of CR, LF and
// Ctrl-Z, at most `available`: eight bytes at a time while no word of them
// holds one (a byte below c makes w - c... borrow into its top bit, when the
// byte itself has none; a byte equal to c makes (w ^ c...) - 0x01... borrow).
std::size_t LineRunLength(const char* start, std::size_t available) {
    using util::BytesEqual;
    constexpr std::uint64_t kOnes = util::kByteOnes;
    constexpr std::uint64_t kTops = util::kByteTops;
    std::size_t length = 0;
    for (; length + 8 <= available; length += 8) {
        std::uint64_t word;
        std::memcpy(&word, start + length, 8);
        // CR, LF and Ctrl-Z are all below 20 hex: a word with no such byte
        // (nearly every one) is passed after a single test.
        if (((word - kOnes * 0x20) & ~word & kTops) == 0) continue;
        const std::uint64_t ends =
            BytesEqual(word, CarriageReturn) | BytesEqual(word, LineFeed) | BytesEqual(word, CtrlZ);
        if (ends == 0) continue;
        // In memory order the first byte is the lowest on a little-endian
        // machine; elsewhere the bytes of the word are looked at one by one.
        if constexpr (std::endian::native == std::endian::little)
            return length + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        break;
    }
    while (length < available && !kEndsLine[static_cast<unsigned char>(start[length])]) ++length;
    return length;
}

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

// Opens the file for writing without emptying it (so that a file the guard
// refuses keeps its contents); a missing file is created. `created` is the
// path of the file this call made, else empty.
int OpenWithoutEmptying(std::string_view name, Fd& fd, std::string& created) {
    constexpr int Flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    created.clear();
    fd = Fd::Open(name, Flags);
    if (!fd.Valid() && errno == EINTR) StopIfSignalled();  // a FIFO that waits for its reader
    if (!fd.Valid() && errno == ENOENT) {
        fd = Fd::Open(name, Flags | O_CREAT | O_EXCL, 0666);
        if (fd.Valid()) created = name;
        // A dangling link: the file it names is created, as the user asked.
        if (!fd.Valid() && errno == EEXIST) {
            fd = Fd::Open(name, Flags | O_CREAT, 0666);
            if (char* target = fd.Valid() ? ::realpath(std::string(name).c_str(), nullptr) : nullptr) {
                created = target;
                std::free(target);
            }
        }
    }
    return fd.Valid() ? 0 : OpenErrorFromErrno(errno);
}

}  // namespace

bool IsStandardStreamName(std::string_view name) { return name.empty() || name == "con" || name == "-"; }

TextFile::~TextFile() {
    if (mode_ == Mode::Output) WriteAll(fd_.Get(), {buffer_.get(), pos_});  // errors cannot be reported here
    if (!temporaryName_.empty()) AbandonReplacement();
}

int TextFile::OpenForReading(std::string_view name) {
    if (IsOpen()) Close();
    name_ = std::string(name);
    Fd fd = Fd::Borrow(0);
    if (!IsStandardStreamName(name)) {
        fd = Fd::Open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
        // A FIFO waits for its writer: Ctrl-C there stops the run, it is no
        // failure to open.
        if (!fd.Valid() && errno == EINTR) StopIfSignalled();
        if (!fd.Valid()) {
            failure_ = errno;
            return OpenErrorFromErrno(failure_);
        }
        struct stat info {};
        if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
            failure_ = EISDIR;
            return AccessDenied;
        }
    }
    Attach(std::move(fd), Mode::Input);
    return 0;
}

int TextFile::CreateForWriting(std::string_view name, ProtectedFiles* guard) {
    if (IsOpen()) Close();
    name_ = std::string(name);
    Fd fd = Fd::Borrow(1);
    std::string created;
    const bool named = !IsStandardStreamName(name);
    if (named) {
        const int error = OpenWithoutEmptying(name, fd, created);
        if (error != 0) {
            failure_ = errno;
            return error;
        }
    }
    FileIdentity identity;
    const bool regular = IdentityOfOpenFile(fd.Get(), identity);
    if (guard != nullptr && regular && guard->Refuses(identity)) {
        if (!created.empty()) ::unlink(created.c_str());  // a refused file is not left behind
        failure_ = 0;
        return AccessDenied;
    }
    // Standard output is left as the shell opened it (emptied or appended to).
    // A file already empty (one just created) is not truncated: on ext4 a
    // truncation to zero makes the close write back everything written since,
    // which costs a large view a tenth of its run.
    struct stat info {};
    const bool empty = ::fstat(fd.Get(), &info) == 0 && info.st_size == 0;
    if (named && regular && !empty && ::ftruncate(fd.Get(), 0) != 0) {
        failure_ = errno;
        return AccessDenied;
    }
    Attach(std::move(fd), Mode::Output);
    return 0;
}

int TextFile::CreateReplacing(std::string_view name, bool keepOnStop) {
    if (IsStandardStreamName(name)) return CreateForWriting(name);
    if (IsOpen()) Close();
    name_ = std::string(name);
    const std::size_t slash = name_.rfind('/');
    const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string prefix = name_.substr(0, baseStart) + "." + name_.substr(baseStart) + "." +
                               std::to_string(::getpid()) + ".";
    // Only a regular file or a link is ever replaced: a directory could not
    // be, and a device, a FIFO or a socket under the name must not be.
    if (struct stat old {}; ::lstat(name_.c_str(), &old) == 0 && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        failure_ = S_ISDIR(old.st_mode) ? EISDIR : EACCES;
        return AccessDenied;
    }
    Fd fd;
    std::string temporary;
    // No signal may end the run between the creation of the temporary and
    // its record: it would be left behind.
    const EndingSignalsHeld held;
    // A temporary of a dead process with the same number may be in the way.
    for (int attempt = 0; attempt < 100 && !fd.Valid(); ++attempt) {
        temporary = prefix + std::to_string(attempt);
        fd = Fd::Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (!fd.Valid() && errno != EEXIST) {
            failure_ = errno;
            return OpenErrorFromErrno(failure_);
        }
    }
    if (!fd.Valid()) {
        failure_ = EEXIST;
        return AccessDenied;
    }
    temporaryName_ = temporary;
    keepOnStop_ = keepOnStop;
    pendingSlot_ = AddPendingFile(temporaryName_, name_, keepOnStop);
    Attach(std::move(fd), Mode::Output);
    return 0;
}

std::int64_t TextFile::Size() const {
    struct stat info {};
    if (!IsOpen() || ::fstat(fd_.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return info.st_size;
}

void TextFile::DropOnStop() {
    keepOnStop_ = false;
    if (pendingSlot_ >= 0) KeepPendingFileOnStop(pendingSlot_, false);
}

bool TextFile::Identity(FileIdentity& identity) const { return IsOpen() && IdentityOfOpenFile(fd_.Get(), identity); }

void TextFile::AbandonReplacement() {
    fd_.Close();
    if (keepOnStop_) ::rename(temporaryName_.c_str(), name_.c_str());
    else ::unlink(temporaryName_.c_str());
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
    temporaryName_.clear();
}

void TextFile::GiveBackUnread() {
    if (pos_ < end_ && buffer_[pos_] == CtrlZ) ++pos_;
    if (pos_ < end_) ::lseek(fd_.Get(), -static_cast<off_t>(end_ - pos_), SEEK_CUR);
    sharedInput_ = false;
}

void TextFile::Attach(Fd fd, Mode mode) {
    fd_ = std::move(fd);
    mode_ = mode;
    const std::size_t capacity = mode == Mode::Output ? OutputBufferSize : BufferSize;
    if (capacity_ != capacity) {
        buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
        capacity_ = capacity;
    }
    pos_ = end_ = 0;
    bytesRead_ = 0;
    lastLineEnd_ = {};
    sharedInput_ = false;
}

bool TextFile::Fill() {
    if (pos_ < end_) return true;
    for (;;) {
        // A pipe shared with the next reader gives one byte at a time, so
        // that the end mark is never read past.
        const bool byteByByte = sharedInput_ && ::lseek(fd_.Get(), 0, SEEK_CUR) < 0;
        ssize_t n = ::read(fd_.Get(), buffer_.get(), byteByByte ? 1 : BufferSize);
        if (n < 0 && errno == EINTR) {
            StopIfSignalled();  // a read that waits for more text is where Ctrl-C mostly comes
            continue;
        }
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
        ++bytesRead_;
    }
}

void TextFile::ReadLine(util::Text& line) {
    // Three bytes beyond the 255 tell whether the 255th ends a character.
    constexpr std::size_t kHeadLimit = util::Text::Capacity + 3;
    if (mode_ != Mode::Input) IoErrorStop(NotOpenForInput, "reading \"" + name_ + "\"");
    // The common case: the whole line, and the byte that ends it, are in the
    // buffer. It is taken from there, with no copy in between.
    if (pos_ < end_) {
        const char* start = buffer_.get() + pos_;
        const std::size_t available = std::min(end_ - pos_, kHeadLimit);
        const std::size_t length = LineRunLength(start, available);
        if (length < available) {
            line.Assign({start, length});
            pos_ += length;
            bytesRead_ += static_cast<std::int64_t>(length);
            if (buffer_[pos_] == CtrlZ) lastLineEnd_ = {};
            else ConsumeLineEnd();
            return;
        }
    }
    std::string head;
    if (!ReadLinePart(head, kHeadLimit)) {
        std::string rest;
        while (!ReadLinePart(rest, BufferSize)) rest.clear();
        head = std::string(util::DropIncompleteTail(head));
    }
    line = head;  // the short string keeps what fits
}

bool TextFile::ReadLinePart(std::string& text, std::size_t limit) {
    if (mode_ != Mode::Input) IoErrorStop(NotOpenForInput, "reading \"" + name_ + "\"");
    while (text.size() < limit && Fill()) {
        const char* start = buffer_.get() + pos_;
        const std::size_t available = std::min(end_ - pos_, limit - text.size());
        const std::size_t length = LineRunLength(start, available);
        text.append(start, length);
        pos_ += length;
        bytesRead_ += static_cast<std::int64_t>(length);
        if (length < available) break;
    }
    // The line ends at a line end, at the end mark (left unread) or at the
    // physical end, also when the limit is reached right before them.
    const int next = Peek();
    if (next == CarriageReturn || next == LineFeed) {
        ConsumeLineEnd();
        return true;
    }
    lastLineEnd_ = {};
    return next < 0 || next == CtrlZ;
}

void TextFile::ConsumeLineEnd() {
    const bool carriageReturn = buffer_[pos_] == CarriageReturn;
    ++pos_;
    ++bytesRead_;
    lastLineEnd_ = "\n";
    if (!carriageReturn) return;
    lastLineEnd_ = "\r";
    if (Peek() != LineFeed) return;
    ++pos_;
    ++bytesRead_;
    lastLineEnd_ = "\r\n";
}

void TextFile::Write(std::string_view text) {
    if (mode_ != Mode::Output) IoErrorStop(NotOpenForOutput, "writing \"" + name_ + "\"");
    StopIfSignalled();  // between two lines of the trace or of the listing
    while (!text.empty()) {
        if (pos_ == OutputBufferSize) FlushBuffer();
        std::size_t taken = std::min(text.size(), OutputBufferSize - pos_);
        std::memcpy(buffer_.get() + pos_, text.data(), taken);
        pos_ += taken;
        text.remove_prefix(taken);
    }
}

// A line that fits in the buffer goes in with its line end in one step, the
// stop asked for once: a line is never written without its end.
void TextFile::WriteLine(std::string_view text) {
    static constexpr std::string_view kLf = "\n";
    static constexpr std::string_view kCrLf = "\r\n";
    const std::string_view end = lineEnd_ == LineEnd::Lf ? kLf : kCrLf;
    if (mode_ != Mode::Output || text.size() + end.size() > OutputBufferSize - pos_) {
        Write(text);
        Write(end);
        return;
    }
    StopIfSignalled();
    if (!text.empty()) std::memcpy(buffer_.get() + pos_, text.data(), text.size());
    pos_ += text.size();
    if (lineEnd_ == LineEnd::CrLf) buffer_[pos_++] = CarriageReturn;
    buffer_[pos_++] = LineFeed;
}

void TextFile::FlushBuffer() {
    const bool written = WriteAll(fd_.Get(), {buffer_.get(), pos_});
    pos_ = 0;  // what could not be written is gone; do not try again
    if (!written) IoErrorStop(WriteError, "writing \"" + name_ + "\"", fd_.Get() == 1);
}

// A replacement whose writing or closing failed is abandoned (the destructor
// does that while the stop unwinds): renamed in place or removed.
void TextFile::Close() {
    if (mode_ == Mode::Closed) IoErrorStop(FileNotOpen, "closing \"" + name_ + "\"");
    const bool output = mode_ == Mode::Output;
    if (output) FlushBuffer();
    if (mode_ == Mode::Input && sharedInput_) GiveBackUnread();
    const bool closed = fd_.Close();
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
    if (output && !closed) IoErrorStop(WriteError, "closing \"" + name_ + "\"");
    if (temporaryName_.empty()) return;
    if (::rename(temporaryName_.c_str(), name_.c_str()) != 0) {
        keepOnStop_ = false;
        IoErrorStop(WriteError, "renaming \"" + temporaryName_ + "\" to \"" + name_ + "\"");
    }
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
    temporaryName_.clear();
}

}  // namespace morvelin::platform
